/*
 * Stores a widget's look as a map from names to a number, colour, outline or texture, and reads
 * values back by type. A getter returns its fallback when the name is missing or holds another
 * type, so a mismatch never throws. Every setter calls Widget::invalidateLayouts, because a
 * changed property can move or resize children.
 */
#include "gui/Renderer.hpp"

#include "gui/Widget.hpp"

#include <algorithm>

namespace gui
{

void Renderer::setProperty(const std::string& name, float value)
{
    if (name == "Opacity")
    {
        // Clamped when stored, so getOpacity always reads 0..1. The double and int overloads pass
        // through here too.
        value = std::clamp(value, 0.f, 1.f);
    }
    properties_[name] = value;
    // Borders, padding and spacing move children.
    Widget::invalidateLayouts();
}

void Renderer::setProperty(const std::string& name, Color value)
{
    properties_[name] = value;
    // Borders, padding and spacing move children.
    Widget::invalidateLayouts();
}

void Renderer::setProperty(const std::string& name, Outline value)
{
    properties_[name] = value;
    // Borders, padding and spacing move children.
    Widget::invalidateLayouts();
}

void Renderer::setProperty(const std::string& name, Texture value)
{
    properties_[name] = std::move(value);
    Widget::invalidateLayouts();
}

const PropertyValue* Renderer::getProperty(std::string_view name) const
{
    const auto it = properties_.find(name);
    // Returns null for an unknown name. Otherwise the pointer refers to the map's own entry.
    return it == properties_.end() ? nullptr : &it->second;
}

float Renderer::getNumber(std::string_view name, float fallback) const
{
    const PropertyValue* value = getProperty(name);
    const float* number = value ? std::get_if<float>(value) : nullptr;
    return number ? *number : fallback;
}

Color Renderer::getColor(std::string_view name, Color fallback) const
{
    const PropertyValue* value = getProperty(name);
    const Color* color = value ? std::get_if<Color>(value) : nullptr;
    return color ? *color : fallback;
}

Color Renderer::getColor(std::string_view name, std::string_view state, Color fallback) const
{
    // For example, "BackgroundColor" with "Hover" looks up "BackgroundColorHover". If that is
    // missing or is not a colour, the plain name and then the fallback are used.
    if (!state.empty())
    {
        std::string stateName(name);
        stateName += state;
        if (const PropertyValue* value = getProperty(stateName))
        {
            if (const Color* color = std::get_if<Color>(value))
            {
                return *color;
            }
        }
    }
    return getColor(name, fallback);
}

Outline Renderer::getOutline(std::string_view name, Outline fallback) const
{
    const PropertyValue* value = getProperty(name);
    if (!value)
    {
        return fallback;
    }
    if (const Outline* outline = std::get_if<Outline>(value))
    {
        return *outline;
    }
    // A bare number is accepted as an outline, so "Borders" set to 2 still reads through
    // getOutline.
    if (const float* number = std::get_if<float>(value))
    {
        return Outline(*number);
    }
    return fallback;
}

Texture Renderer::getTexture(std::string_view name) const
{
    const PropertyValue* value = getProperty(name);
    const Texture* texture = value ? std::get_if<Texture>(value) : nullptr;
    // A missing or mistyped texture gives a default-constructed Texture.
    return texture ? *texture : Texture();
}

void Renderer::setOpacity(float opacity)
{
    setProperty("Opacity", opacity);
}

float Renderer::getOpacity() const
{
    // Opacity is 1 when never set.
    return getNumber("Opacity", 1.f);
}

} // namespace gui
