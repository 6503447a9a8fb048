/*
 * Loads the asset tree through loadResources, the program's own start-up function. It then asks
 * for every font, theme, picture, clip, sound and music id by the type the program uses for it. A
 * missing id or a wrong type shows up as an exception or a zero-length sound.
 */
#include "framework/Clip.hpp"
#include "gui/Font.hpp"
#include "gui/Texture.hpp"
#include "gui/Theme.hpp"
#include "services/LoadResources.hpp"
#include "services/Playlist.hpp"
#include "support/AssetNames.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Audio/SoundBuffer.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <gtest/gtest.h>

#include <string>
#include <string_view>

// The tree must load completely through the program's own start-up path, and
// hold every asset the program asks for by id with the type it asks for.
TEST(AssetTree, LoadsThroughTheStartUpPathWithEveryIdTheProgramAsksFor)
{
    // Loaded once; every check below reads from this one manager.
    const yiv::ResourceManager resources = loadResources(HED_ASSET_DIR);

    EXPECT_NO_THROW(resources.get<sf::Font>("pico-8.ttf"));
    EXPECT_NO_THROW(resources.get<gui::Font>("pico-8-fixed-line-spacing.ttf"));
    EXPECT_NO_THROW(resources.get<gui::Theme::Ptr>("Pico8.txt"));
    for (const std::string_view id : hedtest::pictureNames)
    {
        EXPECT_NO_THROW(resources.get<sf::Texture>(std::string(id))) << id;
    }
    for (const std::string_view id : hedtest::clipNames)
    {
        EXPECT_NO_THROW(resources.get<yiv::Clip>(std::string(id))) << id;
    }
    for (const std::string_view id : hedtest::guiPictureNames)
    {
        EXPECT_NO_THROW(resources.get<gui::Texture>(std::string(id))) << id;
    }
    for (const std::string_view id : hedtest::soundEffectNames)
    {
        // A length above zero shows the buffer actually decoded samples.
        EXPECT_GT(resources.get<sf::SoundBuffer>(std::string(id)).getDuration(), sf::Time::Zero) << id;
    }
    const auto& playlist = resources.get<Playlist>("playlist.json");
    // Pointers to the playlist's two lists, so they are walked without copying them.
    for (const auto* list : {&playlist.menu, &playlist.game})
    {
        for (const auto& track : *list)
        {
            // The same 40-second floor that the music test applies to decoded samples.
            EXPECT_GT(resources.get<sf::Music>(track).getDuration(), sf::seconds(40)) << track;
        }
    }
}
