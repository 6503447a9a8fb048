// The gallery and the how-to-play pages are left the same two ways: the Back
// action and the back button in the corner both pop them with the empty
// message; without either they stay.

#include "screens/AppStateGallery.hpp"
#include "screens/AppStateTutorial.hpp"
#include "support/ScreenTestFixture.hpp"

#include <SFML/Window/Keyboard.hpp>
#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace
{

enum class Leave
{
    BackAction,
    BackButton,
    Stay
};

class BrowsingScreensBackTest : public hedtest::ScreenTestFixture
{
protected:
    template <typename Screen> void expectLeaving()
    {
        open({480, 640});
        for (const Leave leave : {Leave::BackAction, Leave::BackButton, Leave::Stay})
        {
            SCOPED_TRACE(static_cast<int>(leave));
            devices.keys.clear();
            if (leave == Leave::BackAction)
                devices.keys = {sf::Keyboard::Escape};
            runScreen<Screen>(
                3,
                [&](int frame)
                {
                    if (leave == Leave::BackButton && frame == 2)
                        click(findButton("back"));
                },
                container());
            if (leave == Leave::Stay)
            {
                EXPECT_EQ(poppedWith, std::nullopt);
            }
            else
            {
                EXPECT_EQ(poppedWith, "");
                EXPECT_EQ(framesRun, leave == Leave::BackAction ? 1 : 2);
            }
        }
    }
};

TEST_F(BrowsingScreensBackTest, Gallery)
{
    expectLeaving<AppStateGallery>();
}

TEST_F(BrowsingScreensBackTest, HowToPlayPages)
{
    expectLeaving<AppStateTutorial>();
}

} // namespace
