/*
 * Tests the JSON form of a `BindingMap` through `to_json` and `from_json`, and the checks that
 * every menu action has an input. `readMap` reads over the default menu bindings, so a one-entry
 * result shows that reading replaces the whole table rather than merging into it.
 */
#include "services/InputBindings.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

using nlohmann::json;

namespace
{

BindingMap readMap(const std::string& text)
{
    // Starting from the defaults, which have eight entries, exposes any merge: a merged result
    // would hold more than the one entry each case stores.
    BindingMap map = BindingSettings::defaultMenuBindings();
    from_json(json::parse(text), map);
    return map;
}

json write(const BindingMap& map)
{
    json out;
    to_json(out, map);
    return out;
}

TEST(InputBindings, DefaultTablesWriteInAscendingActionOrder)
{
    const BindingSettings defaults;
    // Each entry is [action number, [keyboard-or-mouse slot, gamepad slot]], written in ascending
    // action order. An empty slot writes as type "none".
    EXPECT_EQ(write(defaults.ingameBindings).dump(),
              R"([[8,[{"type":"key","value":0},{"type":"axis","value":[0,0]}]],)"
              R"([9,[{"type":"key","value":3},{"type":"axis","value":[0,1]}]],)"
              R"([10,[{"type":"key","value":57},{"type":"btn","value":0}]]])");
    EXPECT_EQ(write(defaults.menuBindings).dump(),
              R"([[0,[{"type":"key","value":36},{"type":"btn","value":6}]],)"
              R"([1,[{"type":"none"},{"type":"btn","value":0}]],)"
              R"([2,[{"type":"none"},{"type":"axis","value":[1,0]}]],)"
              R"([3,[{"type":"none"},{"type":"axis","value":[1,1]}]],)"
              R"([4,[{"type":"none"},{"type":"axis","value":[0,0]}]],)"
              R"([5,[{"type":"none"},{"type":"axis","value":[0,1]}]],)"
              R"([6,[{"type":"none"},{"type":"btn","value":4}]],)"
              R"([7,[{"type":"none"},{"type":"btn","value":5}]]])");
    // An empty table writes as an empty array.
    EXPECT_EQ(write(BindingMap{}).dump(), "[]");
}

TEST(InputBindings, EveryKindSurvivesARoundTrip)
{
    // Action values outside the named ones, −1 and 11, are kept as plain numbers and survive the
    // round trip.
    const BindingMap map{
        {InputAction::Back, {MouseButton{2}, std::monostate{}}},
        {InputAction::Confirm, {KeyboardKey{58}, GamepadAxisBinding{7, 1}}},
        {static_cast<InputAction>(-1), {std::monostate{}, JoystickButton{31}}},
        {static_cast<InputAction>(11), {KeyboardKey{0}, JoystickButton{0}}},
    };
    BindingMap read;
    from_json(write(map), read);
    EXPECT_EQ(read, map);
}

TEST(InputBindings, ReadingFollowsTheStoredKinds)
{
    struct Case
    {
        const char* name;
        const char* json;
        ActionBinding expected;
    };
    // Cases show the reading rules: an unknown type or a missing "type" key yields the default key
    // 0 or button 0, fractions are truncated, and `true` reads as 1. A fractional action of 0.7
    // becomes 0.
    const Case cases[] = {
        {"both none", R"([[0,[{"type":"none"},{"type":"none"}]]])", {std::monostate{}, std::monostate{}}},
        {"capital Key is unknown: default key A",
         R"([[0,[{"type":"Key","value":36},{"type":"none"}]]])",
         {KeyboardKey{0}, std::monostate{}}},
        {"axis with two numbers",
         R"([[0,[{"type":"none"},{"type":"axis","value":[1,1]}]]])",
         {std::monostate{}, GamepadAxisBinding{1, 1}}},
        {"objects without type keep the defaults",
         R"([[0,[{"value":5},7]]])",
         {KeyboardKey{0}, JoystickButton{0}}},
        {"fractions are cut, booleans read as numbers",
         R"([[0,[{"type":"mouse","value":1.9},{"type":"btn","value":true}]]])",
         {MouseButton{1}, JoystickButton{1}}},
        {"fractional action",
         R"([[0.7,[{"type":"key","value":4},{"type":"btn","value":2}]]])",
         {KeyboardKey{4}, JoystickButton{2}}},
    };
    for (const Case& c : cases)
    {
        const BindingMap map = readMap(c.json);
        ASSERT_EQ(map.size(), 1u) << c.name;
        // Every case stores action 0, which reads back as `Back`.
        EXPECT_EQ(map.begin()->first, InputAction::Back) << c.name;
        EXPECT_EQ(map.begin()->second, c.expected) << c.name;
    }
}

TEST(InputBindings, FirstEntryOfAnActionWinsAndAnEmptyArrayClearsTheTable)
{
    // Action 1 appears twice. The first entry, key 5, is kept and the second is ignored.
    const BindingMap map = readMap(R"([[1,[{"type":"key","value":5},{"type":"none"}]],)"
                                   R"([1,[{"type":"key","value":6},{"type":"none"}]]])");
    ASSERT_EQ(map.size(), 1u);
    EXPECT_EQ(map.at(InputAction::Confirm).keyboardMouse, KeyboardMouseBinding{KeyboardKey{5}});
    EXPECT_TRUE(readMap("[]").empty());
}

TEST(InputBindings, MalformedTablesThrow)
{
    // Each of these shapes throws: a top level that is not an array, an entry that is not a pair,
    // a missing slot, a non-string type, a missing or non-numeric value, an axis that is not two
    // numbers, and a value too large for an integer.
    const char* cases[] = {
        R"({})",
        R"([5])",
        R"([[0]])",
        R"([[0,{}]])",
        R"([[true,[{"type":"none"},{"type":"none"}]]])",
        R"([[0,[{"type":"none"}]]])",
        R"([[0,[{"type":5},{"type":"none"}]]])",
        R"([[0,[{"type":"key"},{"type":"none"}]]])",
        R"([[0,[{"type":"key","value":"a"},{"type":"none"}]]])",
        R"([[0,[{"type":"none"},{"type":"axis","value":[1]}]]])",
        R"([[0,[{"type":"none"},{"type":"axis","value":1}]]])",
        R"([[0,[{"type":"none"},{"type":"axis","value":[true,1]}]]])",
        R"([[0,[{"type":"key","value":1e30},{"type":"none"}]]])",
    };
    for (const char* text : cases)
        EXPECT_THROW(readMap(text), json::exception) << text;
}

TEST(InputBindings, MenuActionsMustHaveAnInputInEitherTable)
{
    BindingSettings bindings;
    // The defaults give every menu action an input.
    EXPECT_EQ(findUnboundMenuAction(bindings), std::nullopt);

    bindings.menuBindings.erase(InputAction::CursorDown);
    EXPECT_EQ(findUnboundMenuAction(bindings), InputAction::CursorDown);

    // A binding in the in-game table counts for a menu action too.
    bindings.ingameBindings[InputAction::CursorDown] = {KeyboardKey{18}, std::monostate{}};
    EXPECT_EQ(findUnboundMenuAction(bindings), std::nullopt);

    // An entry whose two slots are both empty counts as unbound, just like a missing entry.
    bindings.menuBindings[InputAction::MenuCycleRight] = {std::monostate{}, std::monostate{}};
    EXPECT_EQ(findUnboundMenuAction(bindings), InputAction::MenuCycleRight);

    bindings.ingameBindings.clear();
    EXPECT_FALSE(isBound(bindings, InputAction::Jump));
}

} // namespace
