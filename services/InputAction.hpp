#pragma once

#include <cstdint>

// The program's input actions. One numbering serves both binding tables and is
// what the settings file stores; the file may hold numbers outside this list,
// which are kept but never asked for.
enum class InputAction : std::int32_t
{
    Back = 0,
    Confirm = 1,
    CursorUp = 2,
    CursorDown = 3,
    CursorLeft = 4,
    CursorRight = 5,
    MenuCycleLeft = 6,
    MenuCycleRight = 7,
    RunLeft = 8,
    RunRight = 9,
    Jump = 10,
};
