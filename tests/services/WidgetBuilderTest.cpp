/*
 * Builds each kind of widget that WidgetBuilder makes and checks its size, text size, placement
 * and callbacks once it sits in the fixture's GUI. Sizes follow the fixture's sizer and
 * video.uiScale: at scale 1 the menu text size is 12, a row is 31 high and the GUI area is 400 by
 * 600. Most widgets are put in a cell of known size and added to the GUI before they are measured,
 * and clicks go through the GUI's events via clickOn and clickAt. Callbacks are recorded in
 * vectors, so the tests can tell that an initial value reports nothing and only later changes are
 * reported.
 */
#include "services/WidgetBuilder.hpp"

#include "MenuBuilderFixture.hpp"
#include "gui/Slider.hpp"
#include "gui/TextMetrics.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

using WidgetBuilderTest = hedtest::MenuBuilderFixture;

// Truncates toward zero through the int cast, so 37.9 shows as 37. It formats the volume readout
// and the values the tests record.
std::string wholeNumber(float value)
{
    return std::to_string(static_cast<int>(value));
}

// Whole steps from 0 to 100; the readout width test measures the text of the maximum, 100.
const SliderProperties volume{.formatValue = wholeNumber, .minimum = 0, .maximum = 100, .step = 1};

// Gives the widget a parent of fixed size, so a widget that fills its parent ends up with a known
// size.
gui::Group::Ptr cell(float width, float height)
{
    return gui::Group::create({width, height});
}

// The carousel's parts: the bar along the bottom holds "<", the readout and ">".
struct CarouselParts
{
    // Reads the carousel's children by position. at() throws if a child is missing, and a child of
    // another type leaves its pointer null.
    explicit CarouselParts(const gui::Container::Ptr& carousel)
        : bar(std::dynamic_pointer_cast<gui::Container>(carousel->getWidgets().at(0))),
          page(std::dynamic_pointer_cast<gui::Container>(carousel->getWidgets().at(1))),
          previous(std::dynamic_pointer_cast<gui::Button>(bar->getWidgets().at(0))),
          readout(std::dynamic_pointer_cast<gui::Label>(bar->getWidgets().at(1))),
          next(std::dynamic_pointer_cast<gui::Button>(bar->getWidgets().at(2)))
    {
    }

    gui::Container::Ptr bar;
    gui::Container::Ptr page;
    gui::Button::Ptr previous;
    gui::Label::Ptr readout;
    gui::Button::Ptr next;
};

TEST_F(WidgetBuilderTest, ButtonFillsItsCellAtTheMenuTextSizeAndCallsOnClick)
{
    int clicks = 0;
    auto area = cell(200, 50);
    auto button = WidgetBuilder::createButton(
        "play", [&] { ++clicks; }, sizer);
    area->add(button);
    gui.add(area);

    EXPECT_EQ(button->getSize(), sf::Vector2f(200, 50));
    // 12 is the menu text size at the fixture's default scale.
    EXPECT_EQ(button->getTextSize(), 12u);
    EXPECT_EQ(button->getText(), "play");
    clickOn(*button);
    EXPECT_EQ(clicks, 1);
}

TEST_F(WidgetBuilderTest, OptionsNameTheWidgetAndTurnOffItsInput)
{
    const WidgetOptions options{.name = "Options_Row", .enabled = false};
    const std::vector<gui::Widget::Ptr> made = {
        WidgetBuilder::createButton(
            "back", [] {}, sizer, options),
        WidgetBuilder::createCheckBox(
            false, [](bool) {}, options),
        WidgetBuilder::createComboBox(
            {"english", "cesky"}, "cesky", [](std::size_t) {}, sizer, options),
    };
    for (const gui::Widget::Ptr& widget : made)
    {
        SCOPED_TRACE(widget->getWidgetType());
        EXPECT_EQ(widget->getWidgetName(), "Options_Row");
        EXPECT_FALSE(widget->isEnabled());
    }
    // A slider's options go to the slider itself, not to the group around it.
    auto slider = WidgetBuilder::createSlider(
        50, [](float) {}, gui, sizer, volume, options);
    gui.add(slider);
    // The inner slider is found by the name from the options. Its parent is the container that
    // createSlider returns, and that container keeps its input on.
    const auto inner = gui.get<gui::Slider>("Options_Row");
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->getParent(), slider.get());
    EXPECT_FALSE(inner->isEnabled());
    EXPECT_TRUE(slider->isEnabled());

    const auto plain = WidgetBuilder::createButton(
        "back", [] {}, sizer);
    // Without options the name is empty and the widget is enabled.
    EXPECT_EQ(plain->getWidgetName(), "");
    EXPECT_TRUE(plain->isEnabled());
}

TEST_F(WidgetBuilderTest, LabelTextSizeIsTheMenuTextSizeTimesTheFactorTruncated)
{
    struct Case
    {
        float uiScale; // 1 gives a text size of 12, 1.05 one of 13
        float factor;
        unsigned expected;
    };
    // At scale 1 the text size is 12, so a factor of 4 gives 48 and 2 gives 24. At 1.05 the text
    // size is 13, and 13 x 2.5 = 32.5 is truncated to 32.
    for (const Case& c : {Case{1.f, 4.f, 48}, Case{1.05f, 2.5f, 32}, Case{1.f, 2.f, 24}, Case{1.f, 1.f, 12}})
    {
        video.uiScale = c.uiScale;
        const auto label =
            WidgetBuilder::createLabel("title", c.factor, sizer, gui::HorizontalAlignment::Right);
        EXPECT_EQ(label->getTextSize(), c.expected) << c.uiScale << " x " << c.factor;
    }

    // Sets the scale back to 1 so the centered label below is measured at text size 12.
    video.uiScale = 1.f;
    auto area = cell(120, 31);
    const auto label = WidgetBuilder::createCenteredLabel("1 / 9", sizer, gui::HorizontalAlignment::Left);
    area->add(label);
    gui.add(area);
    EXPECT_EQ(label->getTextSize(), 12u);
    // The centered label fills its cell and is centered only vertically; its horizontal alignment
    // is the one passed in.
    EXPECT_EQ(label->getSize(), sf::Vector2f(120, 31));
    EXPECT_EQ(label->getHorizontalAlignment(), gui::HorizontalAlignment::Left);
    EXPECT_EQ(label->getVerticalAlignment(), gui::VerticalAlignment::Center);
}

TEST_F(WidgetBuilderTest, RowGroupIsOneRowHighAndSeparatorCrossesItsMiddle)
{
    video.uiScale = 2.f;
    auto row = WidgetBuilder::createRowGroup(sizer);
    auto separator = WidgetBuilder::createSeparator();
    row->add(separator);
    gui.add(row);
    // At scale 2 a row is 2 x 31 = 62 high and as wide as the GUI. The separator spans that width
    // at 1 pixel high, placed 49% of the way down, at 30.38.
    EXPECT_EQ(row->getSize(), sf::Vector2f(400, 62));
    EXPECT_EQ(separator->getSize(), sf::Vector2f(400, 1));
    EXPECT_FLOAT_EQ(separator->getPosition().y, 0.49f * 62);
}

TEST_F(WidgetBuilderTest, CheckBoxIsCentredInItsCellAndCallsOnlyWhenToggled)
{
    std::vector<bool> calls;
    auto area = cell(160, 31);
    // The cell is moved, so the expected (69, 4.5) shows that the box's position is taken within
    // its cell.
    area->setPosition(240, 0);
    auto box = WidgetBuilder::createCheckBox(true, [&](bool checked) { calls.push_back(checked); });
    area->add(box);
    gui.add(area);

    EXPECT_TRUE(box->isChecked());
    // Starting checked does not call onChange; the click below unchecks the box and reports false
    // once.
    EXPECT_TRUE(calls.empty());
    // The theme's size, in the middle of the cell.
    EXPECT_EQ(box->getSize(), sf::Vector2f(22, 22));
    EXPECT_EQ(box->getPosition(), sf::Vector2f((160 - 22) / 2.f, (31 - 22) / 2.f));

    clickOn(*box);
    EXPECT_EQ(calls, std::vector<bool>{false});
}

TEST_F(WidgetBuilderTest, ComboBoxShowsTheSelectedItemAndReportsOnlyLaterChoices)
{
    const std::vector<std::string> resolutions = {"800x600", "1280x720", "1920x1080"};
    std::vector<std::size_t> calls;
    auto row = WidgetBuilder::createRowGroup(sizer);
    auto box = WidgetBuilder::createComboBox(
        resolutions, "1280x720", [&](std::size_t index) { calls.push_back(index); }, sizer);
    row->add(box);
    gui.add(row);

    EXPECT_EQ(box->getSelectedItem(), "1280x720");
    EXPECT_EQ(box->getItemIds(), resolutions);
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(box->getTextSize(), 12u);
    // In a 31-high row the box starts 10% down, at 3.1, and is 80% of the row's height, 24.8.
    EXPECT_FLOAT_EQ(box->getPosition().y, 3.1f);
    EXPECT_FLOAT_EQ(box->getSize().y, 24.8f);

    clickOn(*box);
    ASSERT_TRUE(box->isListOpen());
    const sf::FloatRect list = box->getListRect();
    // Three equal rows inside the list's borders; the middle of the last one.
    clickAt(gui, {list.left + list.width / 2, list.top + list.height * 5 / 6});
    // The chosen index is reported once; the initial selection never was.
    EXPECT_EQ(calls, std::vector<std::size_t>{2});
    EXPECT_EQ(box->getSelectedItem(), "1920x1080");
}

TEST_F(WidgetBuilderTest, ComboBoxFallsBackToItsFirstItemAndWithoutItemsNeverOpens)
{
    int calls = 0;
    const auto unknown = WidgetBuilder::createComboBox(
        {"english", "cesky", "polski"}, "klingon", [&](std::size_t) { ++calls; }, sizer);
    // A selected item that is not in the list selects the first item, and nothing is reported.
    EXPECT_EQ(unknown->getSelectedItem(), "english");

    auto row = WidgetBuilder::createRowGroup(sizer);
    const auto empty = WidgetBuilder::createComboBox(
        {}, "english", [&](std::size_t) { ++calls; }, sizer);
    row->add(empty);
    gui.add(row);
    // With no items the selection index is -1, a click opens no list and nothing is reported.
    EXPECT_EQ(empty->getSelectedItemIndex(), -1);
    clickOn(*empty);
    EXPECT_FALSE(empty->isListOpen());
    EXPECT_EQ(calls, 0);
}

TEST_F(WidgetBuilderTest, SliderReadoutIsAsWideAsTheMaximumAndShowsAValueBeforeOnChange)
{
    std::vector<std::string> readoutAtChange;
    gui::Label::Ptr readout;
    auto area = cell(300, 31);
    // readout is filled in by the cast below before anything changes the value, so the callback
    // can read it.
    auto slider = WidgetBuilder::createSlider(
        50, [&](float value) { readoutAtChange.push_back(readout->getText() + "@" + wholeNumber(value)); },
        gui, sizer, volume);
    area->add(slider);
    gui.add(area);
    // No widget named DummyLabel is left in the GUI once the slider is built and added.
    EXPECT_FALSE(gui.get<gui::Widget>("DummyLabel"));

    readout = std::dynamic_pointer_cast<gui::Label>(slider->getWidgets().at(0));
    const auto track = std::dynamic_pointer_cast<gui::Slider>(slider->getWidgets().at(1));
    ASSERT_TRUE(readout && track);
    // The readout is as wide as the text of the maximum, 100, at size 12, rounded up, and it sits
    // against the cell's right edge.
    const float width = std::ceil(gui::textWidth(*guitest::testFont().get(), 12, "100"));
    EXPECT_EQ(readout->getSize(), sf::Vector2f(width, 31));
    EXPECT_FLOAT_EQ(readout->getPosition().x, 300 - width);
    EXPECT_EQ(readout->getText(), "50");
    EXPECT_EQ(readout->getTextSize(), 12u);
    // 2 % of the width on either side of the slider before the readout.
    EXPECT_FLOAT_EQ(track->getPosition().x, 6);
    // 6 is 2% of the 300-wide cell. The track loses 6 on each side plus the readout's width.
    EXPECT_FLOAT_EQ(track->getSize().x, 300 - 12 - width);
    EXPECT_FLOAT_EQ(track->getValue(), 50);
    EXPECT_TRUE(readoutAtChange.empty());

    track->setValue(37);
    // The readout already shows 37 when onChange runs, so it is updated before the callback.
    EXPECT_EQ(readoutAtChange, std::vector<std::string>{"37@37"});
}

TEST_F(WidgetBuilderTest, SliderNotYetInItsGuiStillReportsChanges)
{
    std::vector<float> changes;
    const auto slider = WidgetBuilder::createSlider(
        50, [&](float value) { changes.push_back(value); }, gui, sizer, volume);
    // Index 1 is the track. The change reaches onChange even though the slider has not been added
    // to any GUI.
    std::dynamic_pointer_cast<gui::Slider>(slider->getWidgets().at(1))->setValue(60);
    EXPECT_EQ(changes, std::vector<float>{60});
}

TEST_F(WidgetBuilderTest, TwoSlidersOnOneScreenKeepTheirOwnReadouts)
{
    auto rows = gui::Group::create();
    std::vector<gui::Container::Ptr> sliders;
    for (float value : {10.f, 90.f})
    {
        sliders.push_back(WidgetBuilder::createSlider(
            value, [](float) {}, gui, sizer, volume));
        auto row = WidgetBuilder::createRowGroup(sizer);
        // The rows sit at y 40 and 80, because the slider is pushed before the offset is computed.
        row->setPosition(0, 40 * sliders.size());
        row->add(sliders.back());
        rows->add(row);
    }
    gui.add(rows);

    const auto readoutOf = [](const gui::Container::Ptr& slider)
    {
        return std::dynamic_pointer_cast<gui::Label>(slider->getWidgets().at(0));
    };
    const std::string first = readoutOf(sliders[0])->getWidgetName();
    const std::string second = readoutOf(sliders[1])->getWidgetName();
    EXPECT_NE(first, second);
    for (const std::string& name : {first, second})
    {
        // Each readout gets its own 16-character alphanumeric name, so two sliders on one screen
        // do not share a readout.
        EXPECT_EQ(name.size(), 16u);
        EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"),
                  std::string::npos)
            << name;
    }

    std::dynamic_pointer_cast<gui::Slider>(sliders[1]->getWidgets().at(1))->setValue(42);
    // Moving the second slider changes only its own readout.
    EXPECT_EQ(readoutOf(sliders[0])->getText(), "10");
    EXPECT_EQ(readoutOf(sliders[1])->getText(), "42");
}

TEST_F(WidgetBuilderTest, CarouselWrapsBothWaysAndRefillsAnEmptiedPage)
{
    std::vector<std::size_t> built;
    bool emptiedFirst = true;
    auto carousel = WidgetBuilder::createCarousel(
        9,
        [&](const gui::Container::Ptr& page, std::size_t index)
        {
            // Stays true only if the page was empty every time the builder ran, which means the
            // old page's widgets are removed before each rebuild.
            emptiedFirst = emptiedFirst && page->getWidgets().empty();
            built.push_back(index);
            page->add(gui::Label::create("page"));
        },
        sizer);
    gui.add(carousel);
    const CarouselParts parts(carousel);

    EXPECT_EQ(parts.readout->getText(), "1 / 9");
    EXPECT_EQ(parts.readout->getTextSize(), 12u);
    // The bar is one row along the bottom; the page takes the rest.
    EXPECT_EQ(parts.bar->getAbsoluteRect(), sf::FloatRect(0, 600 - 31, 400, 31));
    EXPECT_EQ(parts.page->getAbsoluteRect(), sf::FloatRect(0, 0, 400, 600 - 31));

    // Previous from page 1 wraps to page 9, and next from page 9 wraps back to page 1. Together
    // with the first build, that makes the calls 0, 8, 0, 1.
    clickOn(*parts.previous);
    EXPECT_EQ(parts.readout->getText(), "9 / 9");
    clickOn(*parts.next);
    EXPECT_EQ(parts.readout->getText(), "1 / 9");
    clickOn(*parts.next);
    EXPECT_EQ(parts.readout->getText(), "2 / 9");
    EXPECT_EQ(built, (std::vector<std::size_t>{0, 8, 0, 1}));
    EXPECT_TRUE(emptiedFirst);
    EXPECT_EQ(parts.page->getWidgets().size(), 1u);
}

TEST_F(WidgetBuilderTest, CarouselOfOnePageRebuildsItAndOneOfNoPagesStaysEmpty)
{
    struct Case
    {
        std::size_t pageCount;
        const char* readout;
        std::vector<std::size_t> built;
    };
    // With one page, previous and next each rebuild page 0 after the first build, giving 0, 0, 0.
    // With no pages the builder is never called and the readout shows 0 / 0.
    for (const Case& c : {Case{1, "1 / 1", {0, 0, 0}}, Case{0, "0 / 0", {}}})
    {
        SCOPED_TRACE(c.pageCount);
        std::vector<std::size_t> built;
        auto carousel = WidgetBuilder::createCarousel(
            c.pageCount, [&](const gui::Container::Ptr&, std::size_t index) { built.push_back(index); },
            sizer);
        // Clears the previous case's carousel so the clicks land on this one.
        gui.removeAllWidgets();
        gui.add(carousel);
        const CarouselParts parts(carousel);
        clickOn(*parts.previous);
        clickOn(*parts.next);
        EXPECT_EQ(parts.readout->getText(), c.readout);
        EXPECT_EQ(built, c.built);
    }
}

} // namespace
