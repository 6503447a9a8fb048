#pragma once

// A font of the widget layer: loaded once, shared by every copy.

#include "gui/Basics.hpp"

#include <SFML/Graphics/Font.hpp>

#include <memory>

namespace gui
{

class Font
{
public:
    // No font: widgets then take the one of their GUI.
    Font() = default;

    // Loads the file; throws std::runtime_error naming the path when it cannot.
    explicit Font(const String& path);

    explicit Font(std::shared_ptr<const sf::Font> font);

    const sf::Font* get() const { return font_.get(); }
    explicit operator bool() const { return font_ != nullptr; }
    bool operator==(const Font& other) const { return font_ == other.font_; }

private:
    std::shared_ptr<const sf::Font> font_;
};

} // namespace gui
