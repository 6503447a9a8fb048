#pragma once

#include "gui/Basics.hpp"
#include "gui/Button.hpp"
#include "gui/CheckBox.hpp"
#include "gui/ComboBox.hpp"
#include "gui/Container.hpp"
#include "gui/Group.hpp"
#include "gui/Label.hpp"
#include "gui/SeparatorLine.hpp"

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class Gui;
class Sizer;

// What every factory that makes an interactive widget may be told besides its content.
struct WidgetOptions
{
    // The widget's name in the GUI, for screens and callbacks that look it up.
    std::optional<std::string> name;
    // Whether the widget takes input.
    bool enabled = true;
};

// The range of a slider and how its readout writes a value.
struct SliderProperties
{
    // Also measures the readout: it is as wide as the text of `maximum`.
    std::function<std::string(float)> formatValue;
    float minimum = 0.f;
    float maximum = 100.f;
    float step = 1.f;
};

// The factories of every menu widget. They give all widgets the same build:
// sizes and text sizes from the Sizer, colours from the theme alone, a widget
// filling the cell it is put into unless said otherwise, and callbacks that
// are plain functions. Building a widget never calls its callback; the caller
// adds the result to a container.
class WidgetBuilder
{
public:
    using PageBuilder = std::function<void(const gui::Container::Ptr& page, std::size_t index)>;

    WidgetBuilder() = delete;

    static gui::Button::Ptr createButton(const std::string& text, std::function<void()> onClick,
                                         const Sizer& sizer, const WidgetOptions& options = {});

    // Pages with "<" and ">" buttons and an "n / count" readout in a bar along
    // the bottom; paging wraps around at both ends and rebuilds the page area
    // through `buildPage`, which fills page 0 at once. With no pages the area
    // stays empty, the readout shows "0 / 0" and the arrows do nothing.
    static gui::Container::Ptr createCarousel(std::size_t pageCount, PageBuilder buildPage,
                                              const Sizer& sizer);

    // A box centred in its cell at the theme's size; `onChange` gets the new
    // state on each toggle.
    static gui::CheckBox::Ptr createCheckBox(bool checked, std::function<void(bool)> onChange,
                                             const WidgetOptions& options = {});

    // Shows `selected`, or the first item when `selected` is not one of them;
    // `onSelect` gets the index of each later choice. Without items the box
    // shows nothing and never opens.
    static gui::ComboBox::Ptr createComboBox(const std::vector<std::string>& items,
                                             const std::string& selected,
                                             std::function<void(std::size_t)> onSelect, const Sizer& sizer,
                                             const WidgetOptions& options = {});

    // Text filling its cell, centred vertically, at the menu text size times
    // `sizeFactor` (truncated).
    static gui::Label::Ptr createLabel(const std::string& text, float sizeFactor, const Sizer& sizer,
                                       gui::HorizontalAlignment alignment);
    // The same at the menu text size.
    static gui::Label::Ptr createCenteredLabel(const std::string& text, const Sizer& sizer,
                                               gui::HorizontalAlignment alignment);

    // One menu row: the full width, one row height.
    static gui::Group::Ptr createRowGroup(const Sizer& sizer);

    // A hair line across the middle of its cell.
    static gui::SeparatorLine::Ptr createSeparator();

    // A slider with a readout of its value at its right end. The readout is
    // found again by a random name of its own through `gui` at every change,
    // so the returned widget must be added to that GUI; it shows the new
    // value before `onChange` is called.
    static gui::Container::Ptr createSlider(float value, std::function<void(float)> onChange, Gui& gui,
                                            const Sizer& sizer, const SliderProperties& properties,
                                            const WidgetOptions& options = {});

    static void applyWidgetOptions(const WidgetOptions& options, gui::Widget& widget);
};
