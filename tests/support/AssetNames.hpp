/*
 * Lists, as compile-time arrays of string views, the file names a test expects in each folder of
 * the asset tree: the pictures and their frame sheets under "graphics", the how-to-play pictures
 * under "graphics-tgui" and the sound effects under "sounds". Each array's length is fixed in its
 * type, so adding a name means raising that count. An initializer list longer than the count does
 * not compile, and a shorter one leaves empty views at the end. Being inline constexpr, each array
 * has one definition shared by every test file that includes the header.
 */
#pragma once

// The files of the generated asset tree that the program asks for by name.

#include <array>
#include <string_view>

namespace hedtest
{

// Pictures under "graphics", each with the frame sheet ".clip" where it has one.
inline constexpr std::array<std::string_view, 7> pictureNames{"cursor.png",
                                                              "menubgr.png",
                                                              "wraithdecks_logo.png",
                                                              "playbgr.png",
                                                              "cardbgr.png",
                                                              "wraith_decks_icons.png",
                                                              "wraith_decks_illustrations.png"};
// Each clip name is the name of a picture above with ".clip" appended. Four of the seven pictures
// have one; the cursor, the menu background and the logo have none. The views point at string
// literals, so they stay valid for the whole run.
inline constexpr std::array<std::string_view, 4> clipNames{"playbgr.png.clip", "cardbgr.png.clip",
                                                           "wraith_decks_icons.png.clip",
                                                           "wraith_decks_illustrations.png.clip"};

// The how-to-play pictures under "graphics-tgui".
inline constexpr std::array<std::string_view, 10> guiPictureNames{
    "checkmark.png", "skip.png",    "take.png",     "attack.png", "combine.png",
    "heal.png",      "discard.png", "diamonds.png", "ammo.png",   "vaccine.png"};

// Every effect under "sounds": the ones the rules play.
inline constexpr std::array<std::string_view, 21> soundEffectNames{"GUN01.wav",
                                                                   "wraith_decks_silenced_pistol.wav",
                                                                   "SHOT01.wav",
                                                                   "crossbow.wav",
                                                                   "rocket_explosion.wav",
                                                                   "wraith_decks_launcher.wav",
                                                                   "shotgun_reload.wav",
                                                                   "crafting.wav",
                                                                   "heal.wav",
                                                                   "buzzer.wav",
                                                                   "error.wav",
                                                                   "KEY_DOOR.wav",
                                                                   "crate.wav",
                                                                   "wraithdecks_zombie_growl.wav",
                                                                   "wraithdecks_zombie_growl2.wav",
                                                                   "HU_SMASH.wav",
                                                                   "wraithdecks_dog.wav",
                                                                   "TY_SLICE.wav",
                                                                   "wraithdeck_draw.wav",
                                                                   "wraithdeck_skip.wav",
                                                                   "wraithdecks_paper_crumple.wav"};

} // namespace hedtest
