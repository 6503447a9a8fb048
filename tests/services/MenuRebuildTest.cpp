// Every menu screen builds its whole layout again from inside a callback of a
// widget that the rebuild throws away (a language change, a new resolution,
// a button that refreshes the screen). These run under the address
// sanitizer: a widget used after its tree let go of it fails them.

#include "MenuBuilderFixture.hpp"
#include "services/ButtonListBuilder.hpp"
#include "services/LayoutBuilder.hpp"
#include "services/WidgetBuilder.hpp"

#include <gtest/gtest.h>

#include <memory>

namespace
{

class MenuRebuildTest : public hedtest::MenuBuilderFixture
{
protected:
    // A screen-like layout: a button list, a combo box and a corner button,
    // each of which builds the whole layout anew.
    void buildLayout()
    {
        ++builds;
        ButtonListBuilder list(strings, sizer, resources);
        list.addButton(
            StringId::Play, [this] { buildLayout(); }, builds % 2 == 0, "Rebuild_Button");
        auto language = WidgetBuilder::createComboBox({"english", "cesky"}, "english",
                                                      [this](std::size_t) { buildLayout(); }, sizer,
                                                      {.name = "Rebuild_Combo"});
        auto row = WidgetBuilder::createRowGroup(sizer);
        row->setPosition(0, "parent.height - height");
        row->add(language);
        auto content = gui::Group::create();
        content->add(list.build(1, 1));
        content->add(row);
        auto back =
            WidgetBuilder::createButton("back", [this] { buildLayout(); }, sizer, {.name = "Rebuild_Back"});
        gui.replaceAllWidgets(LayoutBuilder(sizer)
                                  .withoutBackground()
                                  .withTitle("options", true)
                                  .withContent(content)
                                  .withCornerWidget(back)
                                  .root);
    }

    int builds = 0;
};

TEST_F(MenuRebuildTest, WidgetsOutliveTheirOwnCallbackThatReplacesTheLayout)
{
    buildLayout();
    for (const char* name : {"Rebuild_Button", "Rebuild_Back"})
    {
        SCOPED_TRACE(name);
        const int before = builds;
        std::weak_ptr<gui::Widget> clicked = gui.get<gui::Widget>(name);
        clickOn(*clicked.lock());
        EXPECT_EQ(builds, before + 1);
        EXPECT_TRUE(clicked.expired());
        EXPECT_TRUE(gui.get<gui::Widget>(name));
    }

    const int before = builds;
    std::weak_ptr<gui::ComboBox> combo = gui.get<gui::ComboBox>("Rebuild_Combo");
    clickOn(*combo.lock());
    const sf::FloatRect list = combo.lock()->getListRect();

    clickAt(gui, {list.left + list.width / 2, list.top + list.height * 3 / 4});
    EXPECT_EQ(builds, before + 1);
    EXPECT_TRUE(combo.expired());
    EXPECT_EQ(gui.get<gui::ComboBox>("Rebuild_Combo")->getSelectedItem(), "english");
}

} // namespace
