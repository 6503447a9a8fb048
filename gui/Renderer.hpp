#pragma once

// The look of one widget: named properties ("BackgroundColor", "Borders",
// "Opacity", ...) that start as the theme's and may be changed per widget.
// A state may have its own variant of a colour ("BackgroundColorHover",
// "...Down", "...Disabled", "...Checked"); without one the plain colour is used.

#include "gui/Basics.hpp"
#include "gui/Outline.hpp"
#include "gui/Texture.hpp"

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace gui
{

using PropertyValue = std::variant<float, Color, Outline, Texture>;

class Renderer
{
public:
    void setProperty(const std::string& name, float value);
    void setProperty(const std::string& name, double value) { setProperty(name, static_cast<float>(value)); }
    void setProperty(const std::string& name, int value) { setProperty(name, static_cast<float>(value)); }
    void setProperty(const std::string& name, Color value);
    void setProperty(const std::string& name, Outline value);
    void setProperty(const std::string& name, Texture value);

    const PropertyValue* getProperty(std::string_view name) const;
    const std::map<std::string, PropertyValue, std::less<>>& getProperties() const { return properties_; }

    float getNumber(std::string_view name, float fallback = 0) const;
    Color getColor(std::string_view name, Color fallback = Color::Transparent) const;
    // The colour for a state: `name` + `state` when the theme has it, else `name`.
    Color getColor(std::string_view name, std::string_view state, Color fallback) const;
    Outline getOutline(std::string_view name, Outline fallback = {}) const;
    Texture getTexture(std::string_view name) const;

    // Clamped to 0..1.
    void setOpacity(float opacity);
    float getOpacity() const;

    void setBackgroundColor(Color color) { setProperty("BackgroundColor", color); }
    void setBorderColor(Color color) { setProperty("BorderColor", color); }
    void setTextColor(Color color) { setProperty("TextColor", color); }
    void setBorders(Outline borders) { setProperty("Borders", borders); }
    void setPadding(Outline padding) { setProperty("Padding", padding); }
    void setSpaceBetweenWidgets(float space) { setProperty("SpaceBetweenWidgets", space); }
    void setTextureBackground(const Texture& texture) { setProperty("TextureBackground", texture); }

    Color getBackgroundColor() const { return getColor("BackgroundColor"); }
    Color getTextColor() const { return getColor("TextColor"); }
    Outline getBorders() const { return getOutline("Borders"); }
    Outline getPadding() const { return getOutline("Padding"); }
    float getSpaceBetweenWidgets() const { return getNumber("SpaceBetweenWidgets"); }
    Texture getTextureBackground() const { return getTexture("TextureBackground"); }

private:
    std::map<std::string, PropertyValue, std::less<>> properties_;
};

} // namespace gui
