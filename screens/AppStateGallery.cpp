/*
 * The carousel's page callback loads the card for the page index into currentCard and adds the
 * single canvas to that page. So one canvas serves every page, and render always draws the card
 * built last. The view is refit after each page is built and again once the layout is shown,
 * because the canvas's resolved size depends on where it sits in the shown tree. The board is
 * passed to the view only so that the view can be constructed.
 */
#include "screens/AppStateGallery.hpp"

#include "framework/Application.hpp"
#include "game/BoardLayout.hpp"
#include "game/CardDatabase.hpp"
#include "game/CardId.hpp"
#include "services/DependencyContainer.hpp"
#include "services/LayoutBuilder.hpp"
#include "services/MenuInput.hpp"
#include "services/WidgetBuilder.hpp"

#include <cstddef>

namespace
{

// One page per playable kind, from the pistol (1) to the crate (35).
constexpr std::size_t pageCount = static_cast<std::size_t>(CardId::Crate);

// What the canvas shows until the first page is built.
constexpr Card blankCard{.illustrationIndex = 0,
                         .typeFlags = 0,
                         .abilityFlags = 0,
                         .sound = "buzzer.wav",
                         .ammo = 0,
                         .power = 0,
                         .pairingTag = 0,
                         .name = {},
                         .text = {}};

} // namespace

AppStateGallery::AppStateGallery(yiv::Application& app, DependencyContainer& container)
    : AppState(app, sf::Color::Black), container(container),
      view(app.window, container.resourceManager, board, container.settings, container.touchControls),
      canvas(gui::CanvasSFML::create({"100%", "100%"})), currentCard(blankCard)
{
    buildLayout();
    // The touch controls are reset when the gallery opens.
    container.touchControls.reset();
}

void AppStateGallery::buildLayout()
{
    auto layout =
        LayoutBuilder(container.sizer)
            .withoutBackground()
            .withTitle(container.strings.get(StringId::CardGallery), true)
            .withContent(WidgetBuilder::createCarousel(
                pageCount,
                [this](const gui::Container::Ptr& page, std::size_t index)
                {
                    // Page index 0 shows card id 1, and index 34 shows id 35, the last page.
                    currentCard = getCardById(static_cast<CardId>(index + 1));
                    page->add(canvas, "");
                    updateCanvasView();
                },
                container.sizer))
            .withCornerWidget(WidgetBuilder::createButton(
                container.strings.get(StringId::Back), [this] { app.requestPop(""); }, container.sizer));
    guiLayout.show(container.gui, layout.root);
    // Refit after show, when the canvas's size resolves against the tree it now belongs to.
    updateCanvasView();
}

void AppStateGallery::updateCanvasView()
{
    canvas->setView(createLetterboxedView(canvas->getSize(), CARD_SIZE).getView());
}

void AppStateGallery::handleInput()
{
    handleMenuInput(app, container, container.settings.input, false);
}

void AppStateGallery::render()
{
    // Not cleared: every card covers the same opaque area of the canvas, and
    // the letterbox bands are never drawn on.
    view.drawCardDetails(*canvas, currentCard, {0.f, 0.f}, {1.f, 1.f});
    canvas->display();
    container.gui.draw();
    container.cursor.draw();
}
