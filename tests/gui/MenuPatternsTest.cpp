// The ways the menus put the widgets together: a slider with a readout found
// by name, a carousel whose page is rebuilt from its own buttons, a centred
// check box and a picture panel sized from a sibling.

#include "GuiTestSupport.hpp"
#include "gui/Button.hpp"
#include "gui/CheckBox.hpp"
#include "gui/Group.hpp"
#include "gui/HorizontalLayout.hpp"
#include "gui/Label.hpp"
#include "gui/Panel.hpp"
#include "gui/Slider.hpp"

#include <gtest/gtest.h>

#include <string>

namespace
{

using MenuPatterns = guitest::WindowFixture;

TEST_F(MenuPatterns, SliderReadoutIsMeasuredThenFoundByNameOnEachChange)
{
    // Added just long enough to auto-size to the widest readout "100" at size 12; its width layout
    // is kept and, as the assertion checks, still gives a positive width after the label is
    // removed.
    auto measuring = gui::Label::create("100");
    measuring->setTextSize(12);
    measuring->setAutoSize(true);
    gui.add(measuring, "DummyLabel");
    const gui::Layout readoutWidth = measuring->getSizeLayout().x;
    gui.remove(gui.get("DummyLabel"));
    ASSERT_GT(readoutWidth.getValue(), 0);

    auto root = gui::Group::create();
    root->setSize(300, 31);
    auto readout = gui::Label::create("37");
    readout->setSize(readoutWidth, "100%");
    // Right-aligned at x = 300 - readoutWidth, filling the row's height.
    readout->setPosition(gui::Layout("parent.width") - readoutWidth, "0%");
    root->add(readout, "k3Jd8sQ0pLmZ2xYw");
    auto slider = gui::Slider::create(0, 100);
    slider->setPosition("2%", "25%");
    // Works out to 300 - 12 - readoutWidth, leaving 2% gaps on both sides of the slider; the
    // trailing minus in the text is ignored.
    slider->setSize(gui::Layout("parent.width - 4% - ") - readoutWidth, "50%");
    slider->setStep(1);
    // Set before the callback exists, so 37 is never reported.
    slider->setValue(37);
    std::vector<float> reported;
    slider->onValueChange(
        [&](float value)
        {
            // The readout is looked up by name through the gui on each change, and the lookup
            // reaches it inside root.
            gui.get<gui::Label>("k3Jd8sQ0pLmZ2xYw")->setText(std::to_string(static_cast<int>(value)));
            reported.push_back(value);
        });
    root->add(slider);
    gui.add(root);

    const float width = 300 - 12 - readoutWidth.getValue();
    EXPECT_FLOAT_EQ(slider->getSize().x, width);
    EXPECT_FLOAT_EQ(readout->getPosition().x, 300 - readoutWidth.getValue());

    // One change gives one call: the readout shows 80 and reported holds only 80.
    slider->setValue(80);
    EXPECT_EQ(readout->getText(), "80");
    EXPECT_EQ(reported, (std::vector<float>{80}));
}

TEST_F(MenuPatterns, CarouselRebuildsItsPageFromItsOwnButtons)
{
    auto root = gui::Group::create();
    auto bar = gui::HorizontalLayout::create({"100%", 31});
    bar->setAutoLayout(gui::AutoLayout::Bottom);
    auto page = gui::Group::create();
    auto pageLabel = gui::Label::create("x / x");
    std::size_t index = 0;
    const std::size_t count = 9;
    // page and pageLabel are copied into the lambda; index is shared by reference, so both buttons
    // step the same counter.
    auto show = [&, page, pageLabel](int step)
    {
        // step is converted to size_t, so -1 wraps; the unsigned sum still comes out right: from
        // index 0, 9 + (2^64 - 1) + 0 wraps to 8, and 8 % 9 = 8, shown as "9 / 9".
        index = (count + static_cast<std::size_t>(step) + index) % count;
        pageLabel->setText(std::to_string(index + 1) + " / " + std::to_string(count));
        // Clearing first keeps exactly one PageContent child, so the later name lookup finds the
        // current page.
        page->removeAllWidgets();
        page->add(gui::Label::create("page " + std::to_string(index)), "PageContent");
    };
    auto previous = gui::Button::create("<");
    previous->onPress([&] { show(-1); });
    auto next = gui::Button::create(">");
    next->onPress([&] { show(+1); });
    bar->add(previous);
    bar->add(pageLabel);
    bar->add(next);
    root->add(bar);
    page->setAutoLayout(gui::AutoLayout::Fill);
    root->add(page);
    // Fills the first page before the tree reaches the gui.
    show(0);
    gui.add(root);

    // The bar takes the bottom 31 pixels of the 400 by 300 window and the page fills the rest.
    EXPECT_EQ(page->getSize(), sf::Vector2f(400, 300 - 31));
    click(10, 290); // "<" from the first page shows the last
    EXPECT_EQ(pageLabel->getText(), "9 / 9");
    // ">" at the bar's right end steps from 9 round to 1.
    click(390, 290);
    EXPECT_EQ(pageLabel->getText(), "1 / 9");
    EXPECT_EQ(page->getWidgets().size(), 1u);
    EXPECT_EQ(gui.get<gui::Label>("PageContent")->getText(), "page 0");
}

TEST_F(MenuPatterns, CheckBoxCentresInItsCellAndPictureFollowsItsSibling)
{
    auto cell = gui::Group::create({"40%", 31});
    cell->setPosition("60%", 0);
    auto box = gui::CheckBox::create();
    box->setPosition((gui::Layout("100%") - box->getSizeLayout().x) / 2,
                     (gui::Layout("100%") - box->getSizeLayout().y) / 2);
    cell->add(box);
    gui.add(cell);
    const sf::Vector2f size = box->getSize();
    // The cell is 40% of 400 = 160 wide starting at 60% = 240, and the box sits in its middle
    // whatever size it has.
    EXPECT_EQ(box->getAbsolutePosition(), sf::Vector2f(240 + (160 - size.x) / 2, (31 - size.y) / 2));

    auto pageArea = gui::Group::create();
    auto description = gui::Label::create("how to play");
    description->setSize("100%", 4 * 31);
    // 124 high at 300 - 124 = 176, inside a group given no size, which the expected numbers show
    // spanning the 400 by 300 window.
    description->setPosition("0%", "parent.height - height");
    pageArea->add(description, "DescriptionLabel");
    auto picture = gui::Panel::create();
    // Height is what the description leaves, 176; the width keeps the 921 to 1416 ratio, and x
    // centres the panel at 200 - width / 2.
    picture->setSize("(parent.height - DescriptionLabel.height) * 921 / 1416",
                     "parent.height - DescriptionLabel.height");
    picture->setPosition("parent.width / 2 - width / 2", "0%");
    pageArea->add(picture, "ImagePanel");
    gui.add(pageArea);

    EXPECT_FLOAT_EQ(picture->getSize().y, 300 - 124);
    EXPECT_FLOAT_EQ(picture->getSize().x, 176.f * 921 / 1416);
    EXPECT_FLOAT_EQ(picture->getPosition().x, 200 - 176.f * 921 / 1416 / 2);
    EXPECT_FLOAT_EQ(description->getPosition().y, 176);
}

} // namespace
