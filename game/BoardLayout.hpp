#pragma once

#include "framework/AnimatedView.hpp"
#include "game/Board.hpp"
#include "game/Card.hpp"

#include <SFML/Graphics/Rect.hpp>
#include <SFML/System/Vector2.hpp>

#include <cstddef>
#include <cstdint>

// Where the game view puts things on the 128 x 228 board, and which sheet
// frames it picks: pure functions of the board, tested without a window.

// Fixed places on the board, in board units.
inline constexpr float thirdScale = 1.f / 3.f;
inline const sf::Vector2f deckPosition{94.f, 27.f};
inline const sf::Vector2f discardPosition{94.f, 102.f};
inline constexpr float inventoryRowY = 182.f;
inline constexpr float choiceRowY = 109.f;

// The k-th card of a row of three thirds that starts at x 8.
sf::Vector2f rowCardPosition(std::size_t k, float y);

// A camera of `logicalSize` letterboxed into a target of `targetSize` pixels:
// the board in the window, or a card in the gallery's canvas.
yiv::AnimatedView createLetterboxedView(sf::Vector2f targetSize, sf::Vector2f logicalSize);

// Play background frames: 0 when nothing is dragged or nothing would happen,
// otherwise the frame that highlights where the dragged card would land and
// whether that drop does something.
int getHoverBackgroundFrame(const Board& board);

// Card background frame: 2 without power, 4 for a weapon with power, else 3.
int getCardBackgroundFrame(const Card& card);

// Icon of a power diamond: monster 7, healing 8, weapon 9, anything else 10.
int getPowerIconFrame(const Card& card);

// How many hearts the HUD shows: the lives, growing one by one while a heal
// animates the health bar.
std::int32_t visibleHearts(const Board& board);

// Heart i of a bar of `maxLives` cells sharing the 71 units from x 8.
sf::Vector2f heartPosition(std::int32_t index, std::int32_t maxLives);

// The infection as a whole percentage of the turn limit; negative once cured.
// A limit of zero, which no scenario has, reads 0.
std::int32_t infectionPercent(std::int32_t infection, std::int32_t turnLimit);
