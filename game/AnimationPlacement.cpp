/*
 * Turns the current board animation into the drawing pieces for one frame. placeAnimation visits
 * the animation variant with a Placer. Each Placer overload computes positions and scales from the
 * timer's progress, then adds card faces, card backs, icons, floating text or a board fill to the
 * placement in call order. The monster attack can also set a camera shake. The easing curves at
 * the top are plain functions of a progress from 0 to 1.
 */
#include "game/AnimationPlacement.hpp"

#include "game/BoardLayout.hpp"
#include "game/CardDatabase.hpp"

#include <cmath>
#include <cstdint>
#include <variant>

// The two halves meet at u = 0.5 with the value 0.5. For example, u = 0.25 gives 4 * 0.015625 =
// 0.0625, and u = 0.75 gives 1 - 0.125 / 2 = 0.9375.
float easeInOutCubic(float u)
{
    if (u < 0.5f)
        return 4.f * std::pow(u, 3.f);
    return 1.f - std::pow(2.f - 2.f * u, 3.f) / 2.f;
}

float flipFactor(float t)
{
    // This is (2t - 1)^2: 1 at both ends and 0 at t = 0.5. Used as a horizontal scale, it narrows
    // a card to an edge halfway through and widens it again.
    return 4.f * t * t - 4.f * t + 1.f;
}

float monsterLunge(float t)
{
    // The curve first dips to -0.5 at t = 0.2, is back to 0 at t = 0.4, then rises linearly to 1
    // at t = 0.6. It holds 1 until 0.7, and the cubic brings it back to about 0 at t = 1.
    if (t < 0.4f)
        return 12.5f * t * t - 5.f * t;
    if (t < 0.6f)
        return (t - 0.4f) * 5.f;
    if (t < 0.7f)
        return 1.f;
    return 193.333f * t * t * t - 491.f * t * t + 407.967f * t - 110.3f;
}

namespace
{

using Kind = AnimationPiece::Kind;

const sf::Color floatingTextColour{255, 236, 39, 255};

// Linear interpolation in single precision.
float mix(float a, float b, float u)
{
    return std::lerp(a, b, u);
}

sf::Vector2f mix(sf::Vector2f from, sf::Vector2f to, float u)
{
    return from + (to - from) * u;
}

// An alpha from a fraction, truncated and kept inside the channel's range.
sf::Uint8 alphaOf(float fraction)
{
    const float value = std::trunc(255.f * fraction);
    // NaN and values at or below zero fail this test and give 0. For example, 0.5 gives
    // trunc(127.5) = 127.
    if (!(value > 0.f))
        return 0;
    return value >= 255.f ? 255 : static_cast<sf::Uint8>(value);
}

// A visitor with one call overload per animation type. Each overload reads the board's main card
// area, main card, deck or incoming cards, and appends pieces to out in the order they are placed.
class Placer
{
public:
    Placer(const Board& board, AnimationPlacement& out) : board(board), out(out) {}

    void operator()(const SkipCardAnimation& a)
    {
        const float e = easeInOutCubic(a.timer.progress);
        // The main card glides to the discard pile with eased progress while shrinking toward
        // thirdScale.
        face(mix(a.position, discardPosition, e), uniform(mix(1.f, thirdScale, e)));
    }

    void operator()(const DiscardInventoryCardAnimation& a)
    {
        // The main card stays at rest underneath, and the discarded card, added after it, moves to
        // the discard pile at thirdScale.
        face(corner(), uniform(1.f));
        const float e = easeInOutCubic(a.timer.progress);
        face(a.card, mix(a.position, discardPosition, e), uniform(thirdScale));
    }

    void operator()(const TransformMainCardAnimation& a)
    {
        const float t = a.timer.progress;
        const sf::Vector2f at = flipPosition(t);
        const sf::Vector2f scale{flipFactor(t), 1.f};
        // Until t = 0.5, when flipFactor reaches 0 and the card is edge-on, the previous card is
        // shown; after that the current main card is shown, so the swap happens while the card is
        // edge-on.
        if (t <= 0.5f)
            face(getCardById(a.previousCardId), at, scale);
        else
            face(at, scale);
    }

    void operator()(const RecycleDiscardPileAnimation& a)
    {
        const float t = a.timer.progress;
        const float unflipped = 1.f - flipFactor(t);
        // unflipped is 0 at both ends and 1 mid-turn, shifting the card sideways and up while it
        // narrows. The vertical move from the discard pile to the main card's corner is linear in
        // t.
        const sf::Vector2f at{discardPosition.x + 12.666667f * unflipped,
                              discardPosition.y + (corner().y - discardPosition.y) * t - 6.f * unflipped};
        const sf::Vector2f scale{flipFactor(t) / 3.f, thirdScale};
        if (t <= 0.5f)
        {
            // The first half shows the face of the first incoming card, or nothing when none is
            // incoming. The second half shows a back.
            if (!board.incomingCards.empty())
                face(board.incomingCards.front(), at, scale);
        }
        else
            back(at, scale);
    }

    void operator()(const UnlockAnimation& a)
    {
        const float t = a.timer.progress;
        const sf::Vector2f scale{flipFactor(t), 1.f};
        if (t <= 0.5f)
            face(flipPosition(t), scale);
        else
            back(flipPosition(t), scale);
    }

    void operator()(const MonsterAttackAnimation& a)
    {
        const float t = a.timer.progress;
        const float c = monsterLunge(t);
        const sf::Vector2f x = corner();
        const sf::Vector2f size = board.mainCardArea.size;
        // The corner moves by c times the gap between the card's bottom-right corner and (95,
        // 160). At c = 1 that corner lands on the point, and the negative c early on moves it away
        // first.
        face({x.x + (95.f - (x.x + size.x)) * c, x.y + (160.f - (x.y + size.y)) * c}, uniform(1.f));
        if (t >= 0.6f)
        {
            // From the lunge's peak at t = 0.6, the shake is 40% of the timer's duration, counted
            // in microseconds. For example, 500000 gives 200000.
            const float seconds = static_cast<float>(a.timer.duration) / 1000000.f * 0.4f;
            out.cameraShake = sf::microseconds(static_cast<sf::Int64>(seconds * 1000000.f));
        }
    }

    void operator()(const ProjectileAnimation& a)
    {
        const float t = a.timer.progress;
        const sf::Vector2f x = corner();
        face(x, uniform(1.f));
        // The icon travels diagonally from 72 to 30 units past the card's corner on both axes.
        icon(20, {x.x + 72.f - 42.f * t, x.y + 72.f - 42.f * t});
    }

    void operator()(const ShotImpactAnimation& a)
    {
        const float t = a.timer.progress;
        const float seconds = static_cast<float>(a.timer.elapsed) / 1000000.f;
        // This uses elapsed time, not progress: u runs from 0 to 1 over the first quarter second
        // and is then 0, so d jitters only during that time, whatever the duration.
        const float u = seconds <= 0.25f ? 4.f * seconds : 0.f;
        const float d = 7.6f * std::sin(10.f * u);
        const sf::Vector2f x = corner();
        face({x.x + d, x.y + d}, uniform(1.f));
        // Drawing only while t < 1 also keeps the stepped frame at most 21 + 4 = 25. At t = 0.5
        // the frame is 21 + trunc(2.5) = 23.
        if (t < 1.f)
        {
            // The rocket's explosion steps through icons 21 to 25.
            const int frame =
                a.effectFrame == 21 ? 21 + static_cast<int>(std::trunc(5.f * t)) : a.effectFrame;
            icon(frame, {x.x + 30.f + d, x.y + 30.f + d});
        }
    }

    void operator()(const ShotMissedAnimation& a)
    {
        const float t = a.timer.progress;
        const sf::Vector2f x = corner();
        // 1 - 4(t - 0.5)^2 is 0 at both ends and 1 at t = 0.5, so the card sidesteps up to 15
        // units left and returns.
        face({x.x - 15.f * (1.f - 4.f * std::pow(t - 0.5f, 2.f)), x.y}, uniform(1.f));
        floatingText("dodged", t);
    }

    void operator()(const InvalidMoveAnimation& a) { wobble(a.timer.progress); }

    void operator()(const DealCardAnimation& a)
    {
        const float t = a.timer.progress;
        const sf::Vector2f x = corner();
        // A still back stays at the corner while more cards are incoming. The moving back eases
        // horizontally toward the deck while shrinking linearly to a quarter, and the deck's back
        // is added last if the deck is not empty.
        if (board.incomingCards.size() > 1)
            back(x, uniform(1.f));
        back({x.x + (deckPosition.x - x.x) * easeInOutCubic(t), x.y}, uniform(mix(1.f, 0.25f, t)));
        if (!board.deck.empty())
            back(deckPosition, uniform(thirdScale));
    }

    void operator()(const PickUpCardAnimation& a)
    {
        const float t = a.timer.progress;
        const sf::Vector2f slot = rowCardPosition(a.slot, inventoryRowY);
        // The position is eased, but the scale moves linearly toward thirdScale.
        face(mix(a.position, slot, easeInOutCubic(t)), uniform(mix(1.f, thirdScale, t)));
    }

    void operator()(const DestroyMainCardAnimation& a)
    {
        const float t = a.timer.progress;
        const sf::Vector2f x = corner();
        // The card rises 100 units with eased progress while its scale drops linearly from 1 to
        // 0.1.
        face({x.x, x.y - 100.f * easeInOutCubic(t)}, uniform(mix(1.f, 0.1f, t)));
    }

    void operator()(const HealAnimation& a)
    {
        face(corner(), uniform(1.f));
        // The marker runs to where the filled bar will end: all of it for a
        // cure, else the share of the lives after the heal.
        const float travel = a.curesInfection ? 63.f
                                              : static_cast<float>(board.lives + a.livesDelta) * 63.f /
                                                    static_cast<float>(board.maxLives);
        // Example: with 2 lives, livesDelta 1 and maxLives 4, the travel is 3 * 63 / 4 = 47.25
        // units, reached at progress 1.
        icon(16, {8.f + travel * a.timer.progress, 150.f});
    }

    void operator()(const ReturnCardAnimation& a)
    {
        const float t = a.timer.progress;
        const sf::Vector2f x = corner();
        // At t = 0 the card sits at a.position, and at t = 1 on the corner, while its scale eases
        // from 0.5 to 1.
        face(x + (a.position - x) * easeInOutCubic(1.f - t), uniform(mix(0.5f, 1.f, easeInOutCubic(t))));
    }

    void operator()(const DrawCardAnimation& a)
    {
        const float t = a.timer.progress;
        const float unflipped = 1.f - flipFactor(t);
        // k falls from 3 to 1, so the card grows from a third to full size on its way from the
        // deck to the corner. The flip's sideways shift, g / 2 * unflipped, grows with the card.
        const float k = mix(3.f, 1.f, t);
        const float g = mix(25.333334f, 76.f, t);
        const sf::Vector2f x = corner();
        const sf::Vector2f at{deckPosition.x + (x.x - deckPosition.x) * t + g / 2.f * unflipped,
                              x.y - 6.f * unflipped};
        const sf::Vector2f scale{flipFactor(t) / k, 1.f / k};
        // The first half shows a back. The second half shows the deck's front card, or nothing
        // once the deck is empty.
        if (t <= 0.5f)
            back(at, scale);
        else if (!board.deck.empty())
            face(board.deck.front(), at, scale);
    }

    void operator()(const OutOfAmmoAnimation& a)
    {
        wobble(a.timer.progress);
        floatingText("out of ammo", a.timer.progress);
    }

    // 255 - trunc(255 t), not trunc(255 (1 - t)): the two differ by one mid-fade.
    void operator()(const FadeInAnimation& a)
    {
        // The black cover is opaque at t = 0 and clear at t = 1.
        fill(sf::Color(0, 0, 0, static_cast<sf::Uint8>(255 - alphaOf(a.timer.progress))));
    }

    void operator()(const GameEndAnimation& a)
    {
        sf::Color colour = a.survived ? sf::Color(255, 241, 232) : sf::Color(255, 0, 77);
        // The end colour is transparent at the start and opaque at t = 1.
        colour.a = alphaOf(a.timer.progress);
        fill(colour);
    }

    void operator()(const CombineCardsAnimation&) { face(corner(), uniform(1.f)); }

private:
    static sf::Vector2f uniform(float s) { return {s, s}; }

    sf::Vector2f corner() const { return board.mainCardArea.position; }

    // A card turning over about its vertical middle, lifted a little mid-turn.
    sf::Vector2f flipPosition(float t) const
    {
        const float unflipped = 1.f - flipFactor(t);
        // At t = 0.5 the card is 38 units right and 3 up from the corner; at both ends it sits on
        // the corner.
        return {corner().x + 38.f * unflipped, corner().y - 3.f * unflipped};
    }

    void wobble(float t)
    {
        // Both axes move by the same d, so the card shakes along a diagonal by up to 4 units.
        const float d = 4.f * std::sin(10.f * t);
        face(corner() + sf::Vector2f(d, d), uniform(1.f));
    }

    void floatingText(const char* text, float t)
    {
        AnimationPiece piece;
        piece.kind = Kind::FloatingText;
        // The text rises 12 units from y = 91 over the animation.
        piece.position = {64.f, 91.f - 12.f * t};
        piece.text = text;
        piece.colour = floatingTextColour;
        out.add(piece);
    }

    // The main card; nothing when the board holds none.
    void face(sf::Vector2f at, sf::Vector2f scale)
    {
        if (board.mainCard)
            face(*board.mainCard, at, scale);
    }

    void face(const Card& card, sf::Vector2f at, sf::Vector2f scale)
    {
        AnimationPiece piece;
        piece.kind = Kind::CardFace;
        piece.card = card;
        piece.position = at;
        piece.scale = scale;
        out.add(piece);
    }

    void back(sf::Vector2f at, sf::Vector2f scale)
    {
        AnimationPiece piece;
        piece.kind = Kind::CardBack;
        piece.position = at;
        piece.scale = scale;
        out.add(piece);
    }

    void icon(int frame, sf::Vector2f at)
    {
        AnimationPiece piece;
        piece.kind = Kind::Icon;
        piece.frame = frame;
        piece.position = at;
        out.add(piece);
    }

    void fill(sf::Color colour)
    {
        AnimationPiece piece;
        piece.kind = Kind::BoardFill;
        piece.colour = colour;
        out.add(piece);
    }

    const Board& board;
    AnimationPlacement& out;
};

} // namespace

AnimationPlacement placeAnimation(const BoardAnimation& animation, const Board& board)
{
    // A fresh placement is made on every call, so no pieces carry over between frames.
    AnimationPlacement placement;
    std::visit(Placer(board, placement), animation);
    return placement;
}
