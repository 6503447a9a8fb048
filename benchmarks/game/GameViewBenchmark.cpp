// One full board frame drawn into a 720 x 1280 render texture: a main card,
// a full inventory, the deck, the discard pile, the hearts and the infection,
// and a container's three choices on top. Needs a display and the asset tree
// of the build.

#include "framework/ResourceManager.hpp"
#include "framework/Window.hpp"
#include "game/Board.hpp"
#include "game/CardDatabase.hpp"
#include "game/CrispFont.hpp"
#include "game/GameView.hpp"
#include "services/AppSettings.hpp"
#include "services/LoadResources.hpp"
#include "services/TouchControls.hpp"
#include "services/VirtualScreenSize.hpp"

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace
{

const sf::Vector2u frameSize{720, 1280};

Board fullBoard(bool withChoices)
{
    Board board(Scenario::Normal);
    board.mainCard = getCardById(CardId::Tyrant);
    board.inventory = {getCardById(CardId::Shotgun), getCardById(CardId::MixedHerbs),
                       getCardById(CardId::SpadeKey)};
    board.discardPile = {getCardById(CardId::Ammo), getCardById(CardId::Crate)};
    board.infection = 20;
    if (withChoices)
        board.choices = std::array{CardId::Crossbow, CardId::RocketLauncher, CardId::FirstAidSpray};
    return board;
}

// Everything a view needs, built once outside the timed loop.
struct Scene
{
    explicit Scene(sf::Vector2u resolution, bool withChoices)
        : window({{64, 64}, "board benchmark", false}), resources(loadResources(HED_ASSET_DIR)),
          board(fullBoard(withChoices)), settings(
                                             stored(resolution), [](float) {}, [](float) {}),
          controls(settings.video), view(window, resources, board, settings, controls)
    {
    }

    static AppSettings_StorageModel stored(sf::Vector2u resolution)
    {
        AppSettings_StorageModel model;
        model.video.resolution = resolution;
        return model;
    }

    yiv::Window window;
    yiv::ResourceManager resources;
    Board board;
    AppSettings settings;
    TouchControls controls;
    GameView view;
};

bool haveAssets(benchmark::State& state)
{
    if (std::filesystem::exists(std::filesystem::path(HED_ASSET_DIR) / "graphics" / "playbgr.png"))
        return true;
    state.SkipWithError("no generated asset tree");
    return false;
}

// The view as built: the board drawn straight into the full-size target
// through the letterboxed board camera.
void BM_BoardFrame(benchmark::State& state)
{
    if (!haveAssets(state))
        return;
    Scene scene(frameSize, state.range(0) != 0);
    sf::RenderTexture target;
    target.create(frameSize.x, frameSize.y);
    for (auto _ : state)
    {
        target.clear();
        scene.view.render(target);
        target.display();
    }
}
BENCHMARK(BM_BoardFrame)->Arg(0)->Arg(1)->ArgName("choices")->Unit(benchmark::kMicrosecond);

// The alternative for crisp text: the board drawn at its own 128 x 228
// resolution and scaled up unfiltered; measured for comparison only.
void BM_BoardFrameThroughBoardSizedTexture(benchmark::State& state)
{
    if (!haveAssets(state))
        return;
    Scene scene(VIRTUAL_SCREEN_SIZE, state.range(0) != 0);
    sf::RenderTexture board;
    board.create(VIRTUAL_SCREEN_SIZE.x, VIRTUAL_SCREEN_SIZE.y);
    sf::RenderTexture target;
    target.create(frameSize.x, frameSize.y);
    sf::Sprite scaled(board.getTexture());
    const yiv::Letterbox box = fitVirtualScreen(frameSize);
    scaled.setScale(box.unit, box.unit);
    scaled.setPosition(box.offset);
    for (auto _ : state)
    {
        board.clear();
        scene.view.render(board);
        board.display();
        target.clear();
        target.draw(scaled);
        target.display();
    }
}
BENCHMARK(BM_BoardFrameThroughBoardSizedTexture)
    ->Arg(0)
    ->Arg(1)
    ->ArgName("choices")
    ->Unit(benchmark::kMicrosecond);

// The start-up cost of keeping text crisp: rasterising the printable glyphs
// at both sizes the view draws, on a font fresh from its file.
void BM_MakeGlyphsCrisp(benchmark::State& state)
{
    if (!haveAssets(state))
        return;
    const std::string path = (std::filesystem::path(HED_ASSET_DIR) / "fonts" / "pico-8.ttf").string();
    yiv::Window window({{64, 64}, "glyph benchmark", false});
    for (auto _ : state)
    {
        state.PauseTiming();
        sf::Font font;
        font.loadFromFile(path);
        state.ResumeTiming();
        makeGlyphsCrisp(font, 5);
        makeGlyphsCrisp(font, 30);
    }
}
BENCHMARK(BM_MakeGlyphsCrisp)->Unit(benchmark::kMicrosecond);

} // namespace
