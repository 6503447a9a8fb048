// Draws a menu frame and a few options rows made with the builders, in the
// game's own assets, into PNG files under test-output/ for review, and checks
// a few pixels of each: the theme's colours where the builders put widgets.

#include "framework/Window.hpp"
#include "gui/GrowVerticalLayout.hpp"
#include "gui/GuiTestSupport.hpp"
#include "services/ButtonListBuilder.hpp"
#include "services/DependencyContainer.hpp"
#include "services/LayoutBuilder.hpp"
#include "services/WidgetBuilder.hpp"

#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace
{

namespace fs = std::filesystem;

// The theme's colours the checks look for.
const sf::Color buttonGround(29, 43, 83);
const sf::Color text(255, 241, 232);
const sf::Color red(255, 0, 77);
const sf::Color grey(95, 87, 79);
const sf::Color checkmarkGreen(0, 228, 54);

class MenuPicturesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The test build always generates the tree first: its absence is a fault.
        ASSERT_TRUE(fs::exists(fs::path(HED_ASSET_DIR) / "graphics" / "cursor.png"))
            << "no generated asset tree in " << HED_ASSET_DIR;
    }

    void open(sf::Vector2u size)
    {
        window = std::make_unique<yiv::Window>(yiv::WindowConfig{size, "menu pictures", false});
        container = std::make_unique<DependencyContainer>(*window, HED_ASSET_DIR, AppSettings_StorageModel());
    }

    // Draws the GUI, saves the picture under `name` and returns it.
    sf::Image draw(const std::string& name)
    {
        const sf::Image image = guitest::drawGui(window->renderWindow, container->gui.getRoot());
        const fs::path output = fs::path(HED_TEST_OUTPUT_DIR) / name;
        fs::create_directories(output.parent_path());
        EXPECT_TRUE(image.saveToFile(output.string()));
        return image;
    }

    std::unique_ptr<yiv::Window> window;
    std::unique_ptr<DependencyContainer> container;
};

TEST_F(MenuPicturesTest, FrameWithTitleButtonListCheckMarkAndBackButton)
{
    open({480, 800});
    const Sizer& sizer = container->sizer;
    ButtonListBuilder list(container->strings, sizer, container->resourceManager);
    list.addButton(StringId::EasyScenario, [] {})
        .addButton(
            StringId::NormalScenario, [] {}, true)
        .addButton(StringId::HardScenario, [] {})
        .addButton(StringId::NightmareScenario, [] {})
        .addButton(StringId::OneRoomScenario, [] {});
    auto back = WidgetBuilder::createButton(
        container->strings.get(StringId::Back), [] {}, sizer);
    const sf::Texture& background = container->resourceManager.get<sf::Texture>("menubgr.png");
    const auto root = LayoutBuilder(sizer)
                          .withBackground(background)
                          .withTitle(container->strings.get(StringId::SelectScenario), true)
                          .withContent(list.build(1, 1))
                          .withCornerWidget(back)
                          .root;
    container->gui.replaceAllWidgets(root);
    const sf::Image image = draw("menu-frame.png");

    // The picture fills the window: its corner pixel is the window's.
    EXPECT_EQ(image.getPixel(0, 0), background.copyToImage().getPixel(0, 0));
    EXPECT_GT(guitest::countPixels(image, {0, 0, 480, 93}, text), 100);

    // Only the checked row carries the green mark, over its right end.
    const auto& rows = std::dynamic_pointer_cast<gui::Container>(
                           std::dynamic_pointer_cast<gui::Container>(
                               container->gui.get<gui::Widget>("DefaultLayoutContentPanel"))
                               ->getWidgets()
                               .at(0))
                           ->getWidgets();
    ASSERT_EQ(rows.size(), 5u);
    for (std::size_t i = 0; i < rows.size(); ++i)
    {
        const sf::FloatRect row = rows[i]->getAbsoluteRect();
        const sf::FloatRect rightEnd(row.left + row.width * 0.75f, row.top, row.width * 0.25f, row.height);
        EXPECT_EQ(guitest::countPixels(image, rightEnd, checkmarkGreen) > 0, i == 1) << "row " << i;
        EXPECT_EQ(image.getPixel(static_cast<unsigned>(row.left + 6), static_cast<unsigned>(row.top + 6)),
                  buttonGround);
    }

    const sf::FloatRect corner = back->getAbsoluteRect();
    EXPECT_EQ(image.getPixel(static_cast<unsigned>(corner.left + 5), static_cast<unsigned>(corner.top + 5)),
              buttonGround);
    EXPECT_GT(guitest::countPixels(image, corner, text), 20);
}

TEST_F(MenuPicturesTest, OptionsRowsWithSliderCheckBoxComboBoxAndSeparator)
{
    open({480, 360});
    const Sizer& sizer = container->sizer;
    const auto row = [&](const char* caption, const gui::Widget::Ptr& control)
    {
        auto group = WidgetBuilder::createRowGroup(sizer);
        group->add(WidgetBuilder::createLabel(caption, 1.f, sizer, gui::HorizontalAlignment::Left));
        auto box = gui::Group::create({"40%", "100%"});
        box->setPosition("60%", "0%");
        box->add(control);
        group->add(box);
        return group;
    };
    const SliderProperties volume{.formatValue = [](float value)
                                  { return std::to_string(static_cast<int>(value)); },
                                  .minimum = 0,
                                  .maximum = 100,
                                  .step = 1};
    auto slider = WidgetBuilder::createSlider(
        37, [](float) {}, container->gui, sizer, volume);
    auto checkBox = WidgetBuilder::createCheckBox(true, [](bool) {});
    auto comboBox = WidgetBuilder::createComboBox(
        {"800x600", "1280x720", "1920x1080"}, "1280x720", [](std::size_t) {}, sizer);
    auto separator = WidgetBuilder::createSeparator();

    auto rows = gui::GrowVerticalLayout::create();
    rows->getRenderer()->setPadding(10);
    rows->add(row("music volume", slider));
    rows->add(row("fullscreen", checkBox));
    auto separatorRow = WidgetBuilder::createRowGroup(sizer);
    separatorRow->add(separator);
    rows->add(separatorRow);
    rows->add(row("resolution", comboBox));
    container->gui.replaceAllWidgets(LayoutBuilder(sizer)
                                         .withoutBackground()
                                         .withTitle(container->strings.get(StringId::Options), true)
                                         .withContent(rows)
                                         .root);
    const sf::Image image = draw("menu-options-rows.png");

    // The track is filled in red left of the thumb; the readout shows 37.
    const auto track = slider->getWidgets().at(1);
    const sf::FloatRect trackRect = track->getAbsoluteRect();
    EXPECT_EQ(image.getPixel(static_cast<unsigned>(trackRect.left + 2),
                             static_cast<unsigned>(trackRect.top + trackRect.height / 2)),
              red);
    EXPECT_GT(guitest::countPixels(image, slider->getWidgets().at(0)->getAbsoluteRect(), text), 10);
    // The ticked box shows its red tick, the line its grey across the middle.
    EXPECT_GT(guitest::countPixels(image, checkBox->getAbsoluteRect(), red), 10);
    const sf::FloatRect line = separator->getAbsoluteRect();
    EXPECT_EQ(
        image.getPixel(static_cast<unsigned>(line.left + line.width / 2), static_cast<unsigned>(line.top)),
        grey);
    // The combo box's text and its arrow square at the right end.
    const sf::FloatRect combo = comboBox->getAbsoluteRect();
    EXPECT_GT(guitest::countPixels(image, combo, text), 20);
    EXPECT_EQ(image.getPixel(static_cast<unsigned>(combo.left + combo.width - 4),
                             static_cast<unsigned>(combo.top + 3)),
              buttonGround);
    // The captions at the left.
    EXPECT_GT(guitest::countPixels(image, {0, 93, 200, 4 * 31}, text), 100);
}

} // namespace
