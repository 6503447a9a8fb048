#pragma once

#include "game/Board.hpp"
#include "game/BoardAnimation.hpp"
#include "game/Card.hpp"

#include <SFML/Graphics/Color.hpp>
#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>

#include <array>
#include <cstddef>
#include <optional>

// What each kind of board animation shows at its current progress, as a short
// list of pieces in drawing order. Computing it is pure, so the motion of every
// kind is tested without a window; the game view only draws the pieces.

// 4u^3 below one half, else 1 - (2 - 2u)^3 / 2.
float easeInOutCubic(float u);

// (2t - 1)^2: the width factor of a card flipping over, 1 at both ends and 0
// (edge-on) at one half.
float flipFactor(float t);

// How far a monster has lunged toward the player: a wind-up back to -0.5, the
// strike to 1, a hold, and a smooth return to 0.
float monsterLunge(float t);

// One thing to draw, in board units.
struct AnimationPiece
{
    enum class Kind
    {
        CardFace,     // `card`
        CardBack,     //
        Icon,         // icons sheet frame `frame`, scale 1
        FloatingText, // `text` in `colour`, centred on `position`
        BoardFill,    // the whole 128 x 228 board in `colour`
    };

    Kind kind = Kind::CardBack;
    // The top-left corner, except for floating text.
    sf::Vector2f position;
    sf::Vector2f scale{1.f, 1.f};
    Card card{};
    int frame = 0;
    const char* text = "";
    sf::Color colour;
};

struct AnimationPlacement
{
    std::array<AnimationPiece, 3> pieces{};
    std::size_t count = 0;
    // Set while a monster attack holds its strike: the board camera should
    // shake for this long unless it is shaking already.
    std::optional<sf::Time> cameraShake;

    void add(const AnimationPiece& piece) { pieces.at(count++) = piece; }
};

// The pieces of `animation` over `board`. A card the animation needs but the
// board does not hold (a main card, a deck or pile card) is left out rather
// than read from nothing.
AnimationPlacement placeAnimation(const BoardAnimation& animation, const Board& board);
