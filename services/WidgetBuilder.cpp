#include "services/WidgetBuilder.hpp"

#include "gui/HorizontalLayout.hpp"
#include "gui/Slider.hpp"
#include "services/Gui.hpp"
#include "services/Sizer.hpp"

#include <fmt/format.h>

#include <cstdlib>
#include <memory>
#include <utility>

namespace
{

// What the two arrow buttons of one carousel share.
struct CarouselState
{
    std::shared_ptr<std::size_t> pageIndex;
    std::size_t pageCount = 0;
    gui::Label::Ptr pageLabel;
    WidgetBuilder::PageBuilder buildPage;
    gui::Group::Ptr page;
};

// Steps back (-1) or on (+1) with wrap-around, or shows the current page again (0).
void switchCarouselPage(const CarouselState& state, int step)
{
    if (state.pageCount == 0)
    {
        // Nothing to show and nothing to wrap around to.
        state.pageLabel->setText("0 / 0");
        state.page->removeAllWidgets();
        return;
    }
    std::size_t& index = *state.pageIndex;
    // Unsigned arithmetic: a step of -1 wraps to the size type's maximum,
    // which the modulo brings back into range.
    index = (state.pageCount + static_cast<std::size_t>(step) + index) % state.pageCount;
    state.pageLabel->setText(fmt::format("{} / {}", index + 1, state.pageCount));
    state.page->removeAllWidgets();
    state.buildPage(state.page, index);
}

// Sixteen characters of [a-z0-9A-Z] from the C library's generator.
std::string randomWidgetName()
{
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    static constexpr int alphabetSize = sizeof(alphabet) - 1;
    std::string name(16, ' ');
    for (char& c : name)
    {
        c = alphabet[std::rand() % alphabetSize];
    }
    return name;
}

// The width of `text` at `textSize` in the GUI's font, measured by a label
// that is in the GUI only for the measurement.
gui::Layout measuredTextWidth(Gui& gui, const std::string& text, unsigned textSize)
{
    auto measuring = gui::Label::create(text);
    measuring->setTextSize(textSize);
    measuring->setAutoSize(true);
    gui.add(measuring, "DummyLabel");
    gui::Layout width = measuring->getSizeLayout().x;
    gui.remove(measuring);
    return width;
}

} // namespace

void WidgetBuilder::applyWidgetOptions(const WidgetOptions& options, gui::Widget& widget)
{
    if (options.name)
    {
        widget.setWidgetName(*options.name);
    }
    widget.setEnabled(options.enabled);
}

gui::Button::Ptr WidgetBuilder::createButton(const std::string& text, std::function<void()> onClick,
                                             const Sizer& sizer, const WidgetOptions& options)
{
    auto button = gui::Button::create(text);
    button->onClick.connect(std::move(onClick));
    button->setTextSize(sizer.getTextSize());
    button->setSize("100%", "100%");
    applyWidgetOptions(options, *button);
    return button;
}

gui::Container::Ptr WidgetBuilder::createCarousel(std::size_t pageCount, PageBuilder buildPage,
                                                  const Sizer& sizer)
{
    CarouselState state;
    state.pageLabel = createCenteredLabel("x / x", sizer, gui::HorizontalAlignment::Center);
    state.page = gui::Group::create({"100%", "100%"});
    state.pageIndex = std::make_shared<std::size_t>(0);
    state.pageCount = pageCount;
    state.buildPage = std::move(buildPage);

    auto root = gui::Group::create({"100%", "100%"});
    auto bar = gui::HorizontalLayout::create({"100%", sizer.getRowHeight()});
    bar->setAutoLayout(gui::AutoLayout::Bottom);
    bar->add(createButton(
        "<", [state] { switchCarouselPage(state, -1); }, sizer));
    bar->add(state.pageLabel);
    bar->add(createButton(
        ">", [state] { switchCarouselPage(state, +1); }, sizer));
    root->add(bar);
    state.page->setAutoLayout(gui::AutoLayout::Fill);
    root->add(state.page);

    switchCarouselPage(state, 0);
    return root;
}

gui::CheckBox::Ptr WidgetBuilder::createCheckBox(bool checked, std::function<void(bool)> onChange,
                                                 const WidgetOptions& options)
{
    auto box = gui::CheckBox::create();
    // Centred in the cell at the theme's size, as the box has it now.
    const gui::Layout2d& size = box->getSizeLayout();
    box->setPosition((gui::Layout("100%") - size.x) / 2, (gui::Layout("100%") - size.y) / 2);
    box->setChecked(checked);
    // Connected last, so the initial state calls nothing.
    box->onChange.connect(std::move(onChange));
    applyWidgetOptions(options, *box);
    return box;
}

gui::ComboBox::Ptr WidgetBuilder::createComboBox(const std::vector<std::string>& items,
                                                 const std::string& selected,
                                                 std::function<void(std::size_t)> onSelect,
                                                 const Sizer& sizer, const WidgetOptions& options)
{
    auto box = gui::ComboBox::create();
    box->setSize("100%", "80%");
    box->setPosition("0%", "10%");
    box->setTextSize(sizer.getTextSize());
    box->removeAllItems();
    for (const std::string& item : items)
    {
        box->addItem(item, item);
    }
    box->setSelectedItemByIndex(0);
    box->setSelectedItem(selected);
    // Connected last, so filling the box calls nothing.
    box->onItemSelect.connect(std::move(onSelect));
    applyWidgetOptions(options, *box);
    return box;
}

gui::Label::Ptr WidgetBuilder::createLabel(const std::string& text, float sizeFactor, const Sizer& sizer,
                                           gui::HorizontalAlignment alignment)
{
    auto label = gui::Label::create(text);
    label->setVerticalAlignment(gui::VerticalAlignment::Center);
    label->setHorizontalAlignment(alignment);
    label->setTextSize(static_cast<unsigned>(static_cast<float>(sizer.getTextSize()) * sizeFactor));
    label->setSize("100%", "100%");
    return label;
}

gui::Label::Ptr WidgetBuilder::createCenteredLabel(const std::string& text, const Sizer& sizer,
                                                   gui::HorizontalAlignment alignment)
{
    return createLabel(text, 1.f, sizer, alignment);
}

gui::Group::Ptr WidgetBuilder::createRowGroup(const Sizer& sizer)
{
    return gui::Group::create({"100%", sizer.getRowHeight()});
}

gui::SeparatorLine::Ptr WidgetBuilder::createSeparator()
{
    auto line = gui::SeparatorLine::create({"100%", 1});
    line->setPosition("0%", "49%");
    return line;
}

gui::Container::Ptr WidgetBuilder::createSlider(float value, std::function<void(float)> onChange, Gui& gui,
                                                const Sizer& sizer, const SliderProperties& properties,
                                                const WidgetOptions& options)
{
    auto root = gui::Group::create({"100%", "100%"});
    const std::string readoutName = randomWidgetName();
    const gui::Layout readoutWidth =
        measuredTextWidth(gui, properties.formatValue(properties.maximum), sizer.getTextSize());

    auto readout =
        createCenteredLabel(properties.formatValue(value), sizer, gui::HorizontalAlignment::Center);
    readout->setSize(readoutWidth, "100%");
    readout->setPosition(gui::Layout("parent.width") - readoutWidth, "0%");
    root->add(readout, readoutName);

    auto slider = gui::Slider::create(properties.minimum, properties.maximum);
    slider->setPosition("2%", "25%");
    // The trailing minus reads as minus 0: a 2 % gap on either side of the
    // slider, then the readout.
    slider->setSize(gui::Layout("parent.width - 4% - ") - readoutWidth, "50%");
    slider->setStep(properties.step);
    slider->setValue(value);
    // Connected after the value is set, so building calls nothing.
    slider->onValueChange.connect(
        [screenGui = &gui, readoutName, formatValue = properties.formatValue,
         onChange = std::move(onChange)](float newValue)
        {
            // Looked up at every change: the readout is found once the screen
            // has put the slider into the GUI.
            if (const auto label = screenGui->get<gui::Label>(readoutName))
            {
                label->setText(formatValue(newValue));
            }
            onChange(newValue);
        });
    applyWidgetOptions(options, *slider);
    root->add(slider);
    return root;
}
