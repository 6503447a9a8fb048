/*
 * Times loading a temporary folder of 100 or 300 identical small files through the resource
 * manager, once as raw text and once parsed as clips. The folder is written once per benchmark and
 * removed when its owner is destroyed. Each iteration builds a new manager, loads the folder
 * filtered to one extension and fetches the first asset, so only the loading is repeated.
 */
#include "framework/JsonLoader.hpp"
#include "framework/Readers.hpp"
#include "framework/ResourceManager.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace
{

// A folder of small files, removed when the benchmark ends.
class SmallFileFolder
{
public:
    SmallFileFolder(int count, const std::string& extension, const std::string& content)
    {
        std::random_device device;
        // The random suffix keeps this folder's name apart from other runs in the same temporary
        // directory.
        path = std::filesystem::temp_directory_path() / ("hed-bench-" + std::to_string(device()));
        std::filesystem::create_directories(path);
        // Files are named asset0 up to asset(count - 1), so the asset0 lookup in loadFolder finds
        // a file whenever count is positive.
        for (int i = 0; i < count; ++i)
            std::ofstream(path / ("asset" + std::to_string(i) + extension)) << content;
        // Files the filter skips, as a real folder has them.
        std::ofstream(path / "notes.TXT") << content;
    }
    ~SmallFileFolder()
    {
        // The error_code overload reports a failed removal in the ignored value rather than
        // throwing from the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    SmallFileFolder(const SmallFileFolder&) = delete;
    SmallFileFolder& operator=(const SmallFileFolder&) = delete;

    std::filesystem::path path;
};

std::expected<std::string, yiv::Error> loadBytes(const std::filesystem::path& path)
{
    return yiv::readFileToString(path);
}

std::expected<yiv::Clip, yiv::Error> loadClip(const std::filesystem::path& path)
{
    // Any exception from building or using the loader becomes an error value, the same result form
    // that readFileToString gives.
    try
    {
        yiv::JsonLoader loader;
        return loader.readClip(path);
    }
    catch (const std::exception& exception)
    {
        return std::unexpected(yiv::Error(exception.what()));
    }
}

template <typename T>
void loadFolder(benchmark::State& state, const std::string& extension, const std::string& content,
                yiv::ResourceLoader<T> loader)
{
    const int count = static_cast<int>(state.range(0));
    const SmallFileFolder folder(count, extension, content);
    for (auto _ : state)
    {
        yiv::ResourceManager manager;
        if (!manager.loadResourceDir<T>(folder.path, loader, {extension}))
            state.SkipWithError("loading failed");
        benchmark::DoNotOptimize(manager.get<T>("asset0" + extension));
    }
    // One item is one file: 300 files over 1000 iterations reports 300000 items.
    state.SetItemsProcessed(state.iterations() * count);
}

void BM_LoadFolderOfSmallFiles(benchmark::State& state)
{
    loadFolder<std::string>(state, ".json", std::string(256, 'x'), loadBytes);
}

void BM_LoadFolderOfClipFiles(benchmark::State& state)
{
    loadFolder<yiv::Clip>(
        state, ".clip",
        R"({"frame": {"width": 16, "height": 16}, "spacing": {"horizontal": 1, "vertical": 1},
                              "bounds": {"left": 0, "top": 0, "width": 135, "height": 67}, "nframes": 30})",
        loadClip);
}

} // namespace

BENCHMARK(BM_LoadFolderOfSmallFiles)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadFolderOfClipFiles)->Arg(100)->Arg(300)->Unit(benchmark::kMicrosecond);
