// Linked into every test program.
//
// SFML opens an X connection for each keyboard, mouse or joystick query when
// nothing else holds one, and closes it right after. A test that polls input
// every frame makes thousands of connections a second, and under a loaded
// display some are refused, which SFML answers by aborting. The game always
// has its window open and never hits this; tests hold one context for the
// whole program instead.

#include <SFML/Window/Context.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace
{

class DisplayConnection : public ::testing::Environment
{
public:
    void SetUp() override
    {
        // Suites that never touch the display also run where there is none.
        if (std::getenv("DISPLAY") != nullptr)
            context = std::make_unique<sf::Context>();
    }
    void TearDown() override { context.reset(); }

private:
    std::unique_ptr<sf::Context> context;
};

// GoogleTest owns registered environments.
[[maybe_unused]] ::testing::Environment* const displayConnection =
    ::testing::AddGlobalTestEnvironment(new DisplayConnection);

} // namespace
