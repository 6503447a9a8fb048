/*
 * Measures how long it takes to pack four generated single-colour sheets into a fresh 1024 x 1024
 * atlas. The sheets are built once before the timed loop, so each iteration times only building
 * the atlas, the four addClip calls and the read of its texture handle.
 */
#include "framework/Atlas.hpp"

#include <benchmark/benchmark.h>

#include <array>

namespace
{

struct Sheet
{
    sf::Texture texture;
    yiv::Clip clip;
};

// Four sheets of the sizes the board packs: the play background (15 frames
// of 128 x 228), the card backgrounds (76 x 114), the icons (20 x 20) and the
// illustrations (56 x 64).
std::array<Sheet, 4> makeSheets()
{
    struct Layout
    {
        sf::Vector2u frame;
        sf::Vector2u grid;
    };
    const std::array<Layout, 4> layouts = {
        {{{128, 228}, {5, 3}}, {{76, 114}, {3, 2}}, {{20, 20}, {13, 2}}, {{56, 64}, {6, 7}}}};
    std::array<Sheet, 4> sheets;
    for (std::size_t i = 0; i < sheets.size(); ++i)
    {
        // The sheet size is the frame size times the grid: the play background comes to 128 x 5 =
        // 640 by 228 x 3 = 684.
        const sf::Vector2u size(layouts[i].frame.x * layouts[i].grid.x,
                                layouts[i].frame.y * layouts[i].grid.y);
        sf::Image image;
        // The fill colour comes from the sheet's index, so sheet 3 is (120, 135, 128).
        image.create(size.x, size.y, sf::Color(40 * i, 255 - 40 * i, 128));
        sheets[i].texture.loadFromImage(image);
        // The clip's bounds cover the whole image from its top-left corner.
        sheets[i].clip.init(layouts[i].frame, {0, 0, static_cast<int>(size.x), static_cast<int>(size.y)}, 0,
                            {});
    }
    return sheets;
}

void BM_PackFourSheetsIntoAtlas(benchmark::State& state)
{
    const std::array<Sheet, 4> sheets = makeSheets();
    for (auto _ : state)
    {
        yiv::Atlas atlas(1024, 1024);
        for (const Sheet& sheet : sheets)
        {
            if (!atlas.addClip(sheet.texture, sheet.clip))
                state.SkipWithError("sheet did not fit");
        }
        benchmark::DoNotOptimize(atlas.getTexture().getNativeHandle());
    }
}

} // namespace

BENCHMARK(BM_PackFourSheetsIntoAtlas)->Unit(benchmark::kMillisecond);
