/*
 * Gives cards value equality: the numbers first, then the sound by content and each text within
 * its fixed width.
 */
#include "game/Card.hpp"

#include <cstring>

namespace
{

// Two null sounds are equal, and a null never equals a file name; otherwise the names are compared
// by their characters.
bool sameSound(const char* left, const char* right)
{
    if (left == nullptr || right == nullptr)
        return left == right;
    return std::strcmp(left, right) == 0;
}

// Bounded, so a record whose text lost its NUL is still compared safely.
bool sameText(const char (&left)[Card::textLength], const char (&right)[Card::textLength])
{
    return std::strncmp(left, right, Card::textLength) == 0;
}

} // namespace

bool operator==(const Card& left, const Card& right)
{
    // Scalar fields are checked first, so most unequal cards return before any string is read.
    if (left.illustrationIndex != right.illustrationIndex || left.typeFlags != right.typeFlags ||
        left.abilityFlags != right.abilityFlags || left.ammo != right.ammo || left.power != right.power ||
        left.pairingTag != right.pairingTag)
        return false;
    if (!sameSound(left.sound, right.sound) || !sameText(left.name, right.name))
        return false;
    for (int line = 0; line < Card::textLines; ++line)
        if (!sameText(left.text[line], right.text[line]))
            return false;
    return true;
}
