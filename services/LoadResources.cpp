/*
 * Fills one resource store from the asset folders at start-up, with one step per asset type. Each
 * step asks the store to load a folder with one loader and one list of extensions, and turns the
 * first failure into an exception. The steps run in a fixed order, and which audio steps run
 * depends on whether an audio device exists.
 */
#include "services/LoadResources.hpp"

#include "services/AudioOutput.hpp"
#include "services/GuiResourceLoaders.hpp"
#include "services/Playlist.hpp"
#include "services/ResourceLoaders.hpp"

#include <fmt/format.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Loads every file of `folder` with a listed extension through `loader`. On failure, the error's
// message goes into the single {} of `failure` and is thrown as std::runtime_error. fmt checks the
// format string at compile time against the one string argument.
template <typename T>
void loadStep(yiv::ResourceManager& resources, const std::filesystem::path& folder,
              yiv::ResourceLoader<T> loader, const std::vector<std::string>& extensions,
              fmt::format_string<const std::string&> failure)
{
    if (const auto loaded = resources.loadResourceDir<T>(folder, std::move(loader), extensions); !loaded)
    {
        throw std::runtime_error(fmt::format(failure, loaded.error().message));
    }
}

} // namespace

yiv::ResourceManager loadResources(const std::filesystem::path& assetRoot)
{
    // A failure leaves with the exception and takes everything stored so far
    // with it.
    yiv::ResourceManager resources;

    const std::filesystem::path fonts = assetRoot / "fonts";
    const std::filesystem::path themes = assetRoot / "ui-themes";
    const std::filesystem::path graphics = assetRoot / "graphics";
    const std::filesystem::path guiGraphics = assetRoot / "graphics-tgui";
    const std::filesystem::path sounds = assetRoot / "sounds";
    const std::filesystem::path music = assetRoot / "music";

    // The same .ttf files are loaded twice, once for each font type, so both SFML text and the GUI
    // can find every font under the same file name.
    loadStep<sf::Font>(resources, fonts, loadFontFromFile, {".ttf"}, "Could not load font: {}");
    loadStep<gui::Font>(resources, fonts, loadGuiFontFromFile, {".ttf"}, "Could not load font: {}");
    loadStep<gui::Theme::Ptr>(resources, themes, loadGuiThemeFromFile, {".txt"}, "Could not load theme: {}");
    loadStep<sf::Texture>(resources, graphics, loadTextureFromFile, {".png"}, "Could not load texture: {}");
    loadStep<yiv::AnimationStates>(resources, graphics, loadAnimationStatesFromFile, {".anim"},
                                   "Could not load animation states: {}");
    loadStep<yiv::Clip>(resources, graphics, loadClipFromFile, {".clip"}, "Could not load clip: {}");
    loadStep<gui::Texture>(resources, guiGraphics, loadGuiTextureFromFile, {".jpeg", ".png"},
                           "Could not load TGUI texture: {}");
    if (hasAudioOutput())
    {
        loadStep<sf::SoundBuffer>(resources, sounds, loadSoundFromFile, {".wav"}, "Could not load sound: {}");
        loadStep<sf::Music>(resources, music, loadMusicFromFile, {".ogg"}, "Could not load song: {}");
    }
    else
    {
        // Nothing will be played, and each audio object made would report
        // its failing calls: the files are still read, for their lengths.
        loadStep<SoundLength>(resources, sounds, loadSoundLengthFromFile, {".wav"},
                              "Could not load sound: {}");
        loadStep<SoundLength>(resources, music, loadSoundLengthFromFile, {".ogg"}, "Could not load song: {}");
    }
    // The playlist step runs in both branches and after the tracks. Its loader already puts the
    // path in front of the reason, so the message reads "Could not load playlist: <path>: ...".
    loadStep<Playlist>(resources, music, loadPlaylistFromFile, {".json"}, "Could not load playlist: {}");

    return resources;
}
