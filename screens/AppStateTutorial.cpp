/*
 * Builds the how-to-play screen as a carousel with one page per entry in the pages table, plus a
 * Back button that pops. The constructor copies the table into member lists of picture names and
 * text ids, and the carousel calls buildPage to fill a page by its index. Each page places its
 * text at the bottom, four rows high, and sizes the picture from the space left above it, keeping
 * the 921:1416 proportion.
 */
#include "screens/AppStateTutorial.hpp"

#include "framework/Application.hpp"
#include "gui/Label.hpp"
#include "gui/Outline.hpp"
#include "gui/Panel.hpp"
#include "gui/Texture.hpp"
#include "services/DependencyContainer.hpp"
#include "services/LayoutBuilder.hpp"
#include "services/MenuInput.hpp"
#include "services/StringId.hpp"
#include "services/WidgetBuilder.hpp"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace
{

// The pages in order. The diamonds and ammo pages come before the vaccine,
// which is where a run ends.
const std::array<std::pair<const char*, StringId>, 9> pages{{
    {"skip.png", StringId::TutorialSkip},
    {"take.png", StringId::TutorialTake},
    {"attack.png", StringId::TutorialAttack},
    {"combine.png", StringId::TutorialCombine},
    {"heal.png", StringId::TutorialHeal},
    {"discard.png", StringId::TutorialDiscard},
    {"diamonds.png", StringId::TutorialDiamonds},
    {"ammo.png", StringId::TutorialAmmo},
    {"vaccine.png", StringId::TutorialVaccine},
}};

// The pictures' proportion, width to height.
constexpr int pictureWidth = 921;
// These are used only as a ratio inside the layout expression, never as pixel sizes.
constexpr int pictureHeight = 1416;

// This is the description height in GUI rows: with a 30-pixel row height, the text takes 120
// pixels.
constexpr unsigned descriptionRows = 4;

} // namespace

AppStateTutorial::AppStateTutorial(yiv::Application& app, DependencyContainer& container)
    : AppState(app, sf::Color::Black), container(container)
{
    for (const auto& [image, text] : pages)
    {
        pageImages.emplace_back(image);
        // The text id is stored as an int and cast back to StringId in buildPage.
        pageTextIds.push_back(static_cast<int>(text));
    }
    buildLayout();
    // The touch controls are reset so that the touch that opened this screen does not stay
    // pressed.
    container.touchControls.reset();
}

void AppStateTutorial::buildLayout()
{
    // The carousel is given pageImages.size() pages, so buildPage receives indexes 0 through 8 and
    // indexes both lists without a check.
    auto layout =
        LayoutBuilder(container.sizer)
            .withoutBackground()
            .withTitle(container.strings.get(StringId::HowToPlay), true)
            .withContent(WidgetBuilder::createCarousel(
                pageImages.size(),
                [this](const gui::Container::Ptr& page, std::size_t index) { buildPage(page, index); },
                container.sizer))
            .withCornerWidget(WidgetBuilder::createButton(
                container.strings.get(StringId::Back), [this] { app.requestPop(""); }, container.sizer));
    guiLayout.show(container.gui, layout.root);
}

void AppStateTutorial::buildPage(const gui::Container::Ptr& page, std::size_t index)
{
    const char* text = container.strings.get(static_cast<StringId>(pageTextIds[index]));
    auto label = WidgetBuilder::createLabel(text, 1.f, container.sizer, gui::HorizontalAlignment::Center);
    // The label spans the full width and a fixed height that depends only on the row height.
    label->setSize("100%", descriptionRows * container.sizer.getRowHeight());
    // The label is anchored to the bottom edge, whatever the page height is.
    label->setPosition("0%", "parent.height - height");
    page->add(label, "DescriptionLabel");

    // The picture refers to the label by name, so the label goes in first.
    auto picture = gui::Panel::create({"100%", "100%"});
    picture->getRenderer()->setTextureBackground(
        container.resourceManager.get<gui::Texture>(pageImages[index]));
    // The height is what the label leaves, and the width follows the ratio: with a 700-pixel page
    // and a 120-pixel label, the picture is 580 high and 580 * 921 / 1416 ≈ 377 wide.
    picture->setSize(
        fmt::format("(parent.height - DescriptionLabel.height) * {} / {}", pictureWidth, pictureHeight),
        "parent.height - DescriptionLabel.height");
    // This expression centres the picture horizontally, since its width is usually narrower than
    // the page.
    picture->setPosition("parent.width / 2 - width / 2", "0%");
    picture->getRenderer()->setBorders(gui::Outline(1));
    page->add(picture, "ImagePanel");
}

void AppStateTutorial::handleInput()
{
    // The input settings come from the container, because this screen is not given an AppSettings
    // reference.
    handleMenuInput(app, container, container.settings.input, false);
}

void AppStateTutorial::render()
{
    container.gui.draw();
    container.cursor.draw();
}
