// The gallery and the how-to-play pages are left the same two ways: the Back
// action and the back button in the corner both pop them with the empty
// message; without either they stay.

#include "gui/Button.hpp"
#include "screens/AppStateGallery.hpp"
#include "screens/AppStateTutorial.hpp"
#include "support/ScreenFixture.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

class BrowsingScreensBackTest : public hedtest::ScreenFixture
{
protected:
    void clickBackButton()
    {
        const auto found =
            findWidgets<gui::Button>([](const gui::Button& button) { return button.getText() == "back"; });
        ASSERT_EQ(found.size(), 1u);
        clickOn(*found.front());
    }
};

TEST_F(BrowsingScreensBackTest, BackActionAndBackButtonPopWithTheEmptyMessage)
{
    const std::function<void(yiv::Application&, DependencyContainer&)> screens[] = {
        [](yiv::Application& app, DependencyContainer& services)
        { app.pushState<AppStateGallery>(services); },
        [](yiv::Application& app, DependencyContainer& services)
        { app.pushState<AppStateTutorial>(services); },
    };
    enum class Leave
    {
        BackAction,
        BackButton,
        Not
    };
    for (const auto& push : screens)
    {
        for (const Leave leave : {Leave::BackAction, Leave::BackButton, Leave::Not})
        {
            SCOPED_TRACE(static_cast<int>(leave));
            devices.keys.clear();
            if (leave == Leave::BackAction)
                devices.keys = {hedtest::keyBack};
            const auto uncoveredWith = runAbove(
                [&]
                {
                    push(*app, *container);
                    if (leave == Leave::BackButton)
                        clickBackButton();
                },
                10);
            if (leave == Leave::Not)
                EXPECT_EQ(uncoveredWith, std::nullopt);
            else
                EXPECT_EQ(uncoveredWith, "");
        }
    }
}

} // namespace
