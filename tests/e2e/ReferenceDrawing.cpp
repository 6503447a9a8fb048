#include "ReferenceDrawing.hpp"

#include "gui/TextMetrics.hpp"
#include "services/AppSettings_StorageModel.hpp"

#include <SFML/Graphics/Text.hpp>

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace e2e
{

namespace
{

// A window of the program's size, so that the board's view falls on the same
// pixels as in the program's.
yiv::WindowConfig referenceWindow(sf::Vector2u resolution)
{
    // SFML ends the process when it cannot open the display; a test says why.
    if (std::getenv("DISPLAY") == nullptr)
        throw std::runtime_error("drawing the reference pictures needs a display (run under xvfb-run)");
    return {resolution, "e2e reference drawing", false};
}

AppSettings_StorageModel storedFor(sf::Vector2u resolution)
{
    AppSettings_StorageModel stored;
    stored.video.resolution = resolution;
    stored.video.fullscreen = false;
    return stored;
}

} // namespace

ReferenceDrawing::ReferenceDrawing(sf::Vector2u resolution)
    : window(referenceWindow(resolution)), container(window, HED_ASSET_DIR, storedFor(resolution)),
      view(window, container.resourceManager, board, container.settings, container.touchControls)
{
}

InkMask ReferenceDrawing::captionInk(const std::string& text)
{
    const sf::Font& font = *container.gui.getRoot().getFont().get();
    sf::Text caption = gui::makeText(font, container.sizer.getTextSize(), text);
    constexpr float margin = 4.f;
    const sf::FloatRect bounds = caption.getLocalBounds();
    caption.setPosition(margin, margin);
    caption.setFillColor(sf::Color::White);
    sf::RenderTexture target;
    if (!target.create(static_cast<unsigned>(std::ceil(bounds.left + bounds.width + 2 * margin)),
                       static_cast<unsigned>(std::ceil(bounds.top + bounds.height + 2 * margin))))
        throw std::runtime_error("no render texture for a caption");
    target.clear(sf::Color::Black);
    target.draw(caption);
    target.display();
    const sf::Image picture = target.getTexture().copyToImage();
    return inkWithin(picture, {{0, 0}, sf::Vector2i(picture.getSize())}, sf::Color::Black);
}

sf::Image ReferenceDrawing::cardFace(const Card& card, sf::Vector2f position, sf::Vector2f scale,
                                     const sf::IntRect& area)
{
    auto& target = areaTargets[{area.width, area.height}];
    if (!target)
    {
        target = std::make_unique<sf::RenderTexture>();
        if (!target->create(static_cast<unsigned>(area.width), static_cast<unsigned>(area.height)))
            throw std::runtime_error("no render texture for a card");
    }
    // The board's view moved by whole pixels, so that the area's pixels are
    // drawn exactly as in the window.
    sf::View shifted = view.getBoardView().getView();
    const sf::IntRect onWindow = window.renderWindow.getViewport(shifted);
    const sf::IntRect onTarget(onWindow.left - area.left, onWindow.top - area.top, onWindow.width,
                               onWindow.height);
    // SFML turns a viewport's fractions into pixels as int(0.5 + size *
    // fraction), which truncates toward zero: an edge before the target's
    // start is asked for half a pixel further out to land on its pixel.
    const auto fraction = [](int pixel, unsigned size)
    {
        return static_cast<float>(pixel < 0 ? pixel - 1 : pixel) / static_cast<float>(size);
    };
    const sf::Vector2u targetSize = target->getSize();
    shifted.setViewport({fraction(onTarget.left, targetSize.x), fraction(onTarget.top, targetSize.y),
                         fraction(onTarget.width, targetSize.x), fraction(onTarget.height, targetSize.y)});
    if (target->getViewport(shifted) != onTarget)
        throw std::logic_error("the board's view cannot be moved onto the card's area by whole pixels");

    target->clear(sf::Color::Black);
    target->setView(shifted);
    view.drawCardDetails(*target, card, position, scale);
    target->display();
    return target->getTexture().copyToImage();
}

} // namespace e2e
