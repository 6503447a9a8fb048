#pragma once

// Pixel checks shared by the pictures of the menu screens.

#include "gui/Button.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <gtest/gtest.h>

#include <vector>

namespace hedtest
{

// The theme's colours as the window shows them.
inline const sf::Color buttonGround(29, 43, 83);
inline const sf::Color lightText(255, 241, 232);

// Each button shows its ground just inside its top-left corner.
inline void expectButtonGrounds(const sf::Image& image, const std::vector<gui::Button::Ptr>& buttons)
{
    ASSERT_FALSE(buttons.empty());
    for (const gui::Button::Ptr& button : buttons)
    {
        const sf::Vector2f corner = button->getAbsolutePosition() + sf::Vector2f(4, 4);
        EXPECT_EQ(image.getPixel(static_cast<unsigned>(corner.x), static_cast<unsigned>(corner.y)),
                  buttonGround)
            << button->getText();
    }
}

} // namespace hedtest
