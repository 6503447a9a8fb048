#include "framework/Clip.hpp"
#include "gui/Font.hpp"
#include "gui/Texture.hpp"
#include "gui/Theme.hpp"
#include "services/LoadResources.hpp"
#include "services/Playlist.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

// The tree must load completely through the program's own start-up path, and
// hold every asset the program asks for by id with the type it asks for.
TEST(AssetTree, LoadsThroughTheStartUpPathWithEveryIdTheProgramAsksFor)
{
    const yiv::ResourceManager resources = loadResources(HED_ASSET_DIR);

    EXPECT_NO_THROW(resources.get<sf::Font>("pico-8.ttf"));
    EXPECT_NO_THROW(resources.get<gui::Font>("pico-8-fixed-line-spacing.ttf"));
    EXPECT_NO_THROW(resources.get<gui::Theme::Ptr>("Pico8.txt"));
    for (const char* id : {"cursor.png", "menubgr.png", "wraithdecks_logo.png", "playbgr.png", "cardbgr.png",
                           "wraith_decks_icons.png", "wraith_decks_illustrations.png"})
    {
        EXPECT_NO_THROW(resources.get<sf::Texture>(id)) << id;
    }
    for (const char* id : {"playbgr.png.clip", "cardbgr.png.clip", "wraith_decks_icons.png.clip",
                           "wraith_decks_illustrations.png.clip"})
    {
        EXPECT_NO_THROW(resources.get<yiv::Clip>(id)) << id;
    }
    for (const char* id : {"checkmark.png", "skip.png", "take.png", "attack.png", "combine.png", "heal.png",
                           "discard.png", "diamonds.png", "ammo.png", "vaccine.png"})
    {
        EXPECT_NO_THROW(resources.get<gui::Texture>(id)) << id;
    }
    for (const char* id : {"GUN01.wav",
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
                           "wraithdecks_paper_crumple.wav"})
    {
        EXPECT_GT(resources.get<sf::SoundBuffer>(id).getDuration(), sf::Time::Zero) << id;
    }
    const auto& playlist = resources.get<Playlist>("playlist.json");
    for (const auto* list : {&playlist.menu, &playlist.game})
    {
        for (const auto& track : *list)
        {
            EXPECT_GT(resources.get<sf::Music>(track).getDuration(), sf::seconds(40)) << track;
        }
    }
}
