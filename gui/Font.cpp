/*
 * Loads a font from a file or wraps an existing one; either way, copies share one font through a
 * shared pointer.
 */
#include "gui/Font.hpp"

#include <fmt/format.h>

#include <stdexcept>

namespace gui
{

Font::Font(const String& path)
{
    auto font = std::make_shared<sf::Font>();
    if (!font->loadFromFile(path))
    {
        throw std::runtime_error(fmt::format("Failed to load font '{}'", path));
    }
    font_ = std::move(font);
}

Font::Font(std::shared_ptr<const sf::Font> font) : font_(std::move(font))
{
}

} // namespace gui
