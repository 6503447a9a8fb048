// The start-up cost: building every shared service on the generated asset
// tree (the whole tree loaded, the players, settings, controls and cursor).
// Needs a display and the asset tree of the build.

#include "framework/Window.hpp"
#include "services/AppSettings_StorageModel.hpp"
#include "services/DependencyContainer.hpp"
#include "services/LoadResources.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace
{

void BM_BuildDependencyContainer(benchmark::State& state)
{
    const std::filesystem::path assetRoot = HED_ASSET_DIR;
    if (!std::filesystem::exists(assetRoot / "graphics" / "cursor.png"))
    {
        state.SkipWithError("no generated asset tree");
        return;
    }
    AppSettings_StorageModel stored;
    stored.video.resolution = {720, 1280};
    yiv::Window window({{720, 1280}, "container benchmark", false});
    for (auto _ : state)
    {
        const auto container = std::make_unique<DependencyContainer>(window, assetRoot, stored);
        benchmark::DoNotOptimize(container.get());
    }
}
BENCHMARK(BM_BuildDependencyContainer)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// The part of it that reads the asset tree, for the breakdown.
void BM_LoadAssetTree(benchmark::State& state)
{
    const std::filesystem::path assetRoot = HED_ASSET_DIR;
    if (!std::filesystem::exists(assetRoot / "graphics" / "cursor.png"))
    {
        state.SkipWithError("no generated asset tree");
        return;
    }
    yiv::Window window({{64, 64}, "asset benchmark", false});
    for (auto _ : state)
    {
        yiv::ResourceManager resources = loadResources(assetRoot);
        benchmark::DoNotOptimize(&resources);
    }
}
BENCHMARK(BM_LoadAssetTree)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

} // namespace
