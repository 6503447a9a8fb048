/*
 * Constructs the container's services in member order, then does the wiring the initialiser list
 * leaves open: the input controller's touch-control pointer and the GUI globals.
 */
#include "services/DependencyContainer.hpp"

#include "framework/Window.hpp"
#include "gui/Font.hpp"
#include "gui/Texture.hpp"
#include "gui/Theme.hpp"
#include "services/AppSettings_StorageModel.hpp"
#include "services/LoadResources.hpp"

#include <SFML/Graphics/Texture.hpp>

// The volume lambdas run during the construction of settings and reach sound and musicPlayer,
// which are declared, and so built, before settings.
DependencyContainer::DependencyContainer(yiv::Window& window, const std::filesystem::path& assetRoot,
                                         const AppSettings_StorageModel& storage)
    : gui(window.renderWindow), resourceManager(loadResources(assetRoot)), strings(storage.audio.language),
      musicPlayer(resourceManager), sound(resourceManager),
      settings(
          storage, [this](float volume) { sound.setVolume(volume); },
          [this](float volume) { musicPlayer.setVolume(volume); }),
      touchControls(settings.video), inputController(settings.bindings),
      cursor(window.renderWindow, inputController, resourceManager.get<sf::Texture>("cursor.png")),
      sizer(&settings.video)
{
    // The controller is handed the touch controls only here, once both exist.
    inputController.touchControls = &touchControls;
    gui.setFont(resourceManager.get<gui::Font>("pico-8-fixed-line-spacing.ttf"));
    gui::Theme::setDefault(resourceManager.get<gui::Theme::Ptr>("Pico8.txt"));
    // Only GUI pictures made from now on; those of the asset tree were made
    // smoothed during the load above and stay so.
    gui::Texture::setDefaultSmooth(false);
}
