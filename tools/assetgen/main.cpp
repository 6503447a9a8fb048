// Writes the game's whole asset tree: fonts, pictures, sprite sheets with their
// clips, sounds and music, plus the static text assets kept in the source
// tree, and a contact sheet of every picture for review.
//
// Usage: hed_asset_generator <asset dir> <static dir> <preview png>

#include "tools/assetgen/Art.hpp"
#include "tools/assetgen/Music.hpp"
#include "tools/assetgen/SoundEffects.hpp"
#include "tools/assetgen/TrueTypeWriter.hpp"

#include <SFML/Audio/OutputSoundFile.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <fstream>
#include <future>
#include <iostream>
#include <memory>

namespace fs = std::filesystem;
using namespace assetgen;

namespace
{

// Throws runtime_error naming the path when the open or the write fails, since either leaves the
// stream failed.
void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out)
    {
        throw std::runtime_error("could not write " + path.string());
    }
}

void writeText(const fs::path& path, const std::string& text)
{
    // Binary mode writes the text byte for byte, so newlines are not translated.
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out)
    {
        throw std::runtime_error("could not write " + path.string());
    }
}

// Lays the pictures out in rows on a dark sheet, each under its name.
Canvas contactSheet(const std::vector<std::pair<std::string, Canvas>>& pictures)
{
    // A first pass places the pictures left to right and wraps when one would cross the right
    // margin, so the sheet height is known before allocation. Each column is as wide as the wider
    // of picture and label, and each row as tall as its tallest picture plus 8 for the label.
    constexpr int width = 1400;
    constexpr int gap = 10;
    int x = gap;
    int y = gap;
    int rowHeight = 0;
    std::vector<std::pair<int, int>> places;
    for (const auto& [name, picture] : pictures)
    {
        if (x + picture.width() > width - gap)
        {
            x = gap;
            y += rowHeight + gap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += std::max(picture.width(), Canvas::textWidth(name)) + gap;
        rowHeight = std::max(rowHeight, picture.height() + 8);
    }
    Canvas sheet(width, y + rowHeight + gap, Night);
    for (std::size_t i = 0; i < pictures.size(); ++i)
    {
        const auto& [name, picture] = pictures[i];
        const auto [px, py] = places[i];
        // Each picture sits 8 pixels below its label, over a DarkBlue dither of its own size.
        sheet.dither(px, py + 8, picture.width(), picture.height(), DarkBlue, 8);
        sheet.text(px, py, name, White);
        sheet.blit(picture, px, py + 8);
    }
    return sheet;
}

void generate(const fs::path& root, const fs::path& staticDir, const fs::path& preview)
{
    for (const char* folder : {"fonts", "ui-themes", "graphics", "graphics-tgui", "sounds", "music"})
    {
        // Start from empty folders: a stray file there would be loaded.
        fs::remove_all(root / folder);
        fs::create_directories(root / folder);
    }

    // Sound and music take the longest: each track is rendered and encoded
    // on its own thread while the pictures are drawn.
    auto effects = std::async(std::launch::async, makeSoundEffects);
    // Every music file is opened here on the main thread before any track task starts; each task
    // then touches only its own index.
    const auto recipes = trackRecipes();
    std::vector<std::unique_ptr<sf::OutputSoundFile>> oggFiles;
    for (const auto& recipe : recipes)
    {
        oggFiles.push_back(std::make_unique<sf::OutputSoundFile>());
        openOgg(*oggFiles.back(), root / "music" / recipe.fileName);
    }
    // tracks is declared after recipes and oggFiles, so if anything below throws, its futures are
    // destroyed first and wait for the tasks that still refer to them.
    std::vector<std::future<void>> tracks;
    for (std::size_t i = 0; i < recipes.size(); ++i)
    {
        tracks.push_back(std::async(std::launch::async,
                                    [&recipes, &oggFiles, i]
                                    {
                                        const Track track = recipes[i].render();
                                        writeOgg(*oggFiles[i], track.left, track.right);
                                        oggFiles[i].reset(); // closing flushes the last pages
                                    }));
    }

    // The two fonts differ only in family name and a two-pixel line gap.
    writeBytes(root / "fonts" / "pico-8.ttf", buildTrueTypeFont({"HED Pixel", 5, 1, 0}));
    writeBytes(root / "fonts" / "pico-8-fixed-line-spacing.ttf",
               buildTrueTypeFont({"HED Pixel Fixed", 5, 1, 2}));

    const Sheets sheets{makePlayBackground(), makeCardBackgrounds(), makeIcons(), makeIllustrations()};
    sheets.playBackground.save(root / "graphics" / "playbgr.png");
    sheets.cardBackgrounds.save(root / "graphics" / "cardbgr.png");
    sheets.icons.save(root / "graphics" / "wraith_decks_icons.png");
    sheets.illustrations.save(root / "graphics" / "wraith_decks_illustrations.png");

    std::vector<std::pair<std::string, Canvas>> pictures{
        {"cursor.png", makeCursor()},
        {"menubgr.png", makeMenuBackground()},
        {"wraithdecks_logo.png", makeLogo()},
    };
    for (const auto& [name, picture] : pictures)
    {
        picture.savePng(root / "graphics" / name);
    }
    std::vector<std::pair<std::string, Canvas>> guiPictures{{"checkmark.png", makeCheckmark()}};
    // The tutorial pages follow the checkmark, and the review code below relies on that by
    // treating index 0 as the checkmark.
    for (auto& page : makeTutorialPages(sheets))
    {
        guiPictures.push_back(std::move(page));
    }
    for (const auto& [name, picture] : guiPictures)
    {
        picture.savePng(root / "graphics-tgui" / name);
    }

    // get waits for the sound effects and rethrows any exception thrown in their task.
    for (const auto& [name, samples] : effects.get())
    {
        writeWav(root / "sounds" / name, samples);
    }
    nlohmann::json playlist{{"menu", nlohmann::json::array()}, {"game", nlohmann::json::array()}};
    for (std::size_t i = 0; i < recipes.size(); ++i)
    {
        // Waits for each track in recipe order and rethrows its failure; the playlist keeps that
        // order within menu and game.
        tracks[i].get();
        playlist[recipes[i].menu ? "menu" : "game"].push_back(recipes[i].fileName);
    }
    writeText(root / "music" / "playlist.json", playlist.dump(4) + "\n");

    // Static files are copied last with overwrite, so they replace any generated file of the same
    // name. A missing static dir is skipped.
    if (fs::exists(staticDir))
    {
        fs::copy(staticDir, root, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }

    std::vector<std::pair<std::string, Canvas>> review{
        {"playbgr.png", sheets.playBackground.image()},
        {"cardbgr.png (x2)", sheets.cardBackgrounds.image().scaled(2)},
        {"wraith_decks_icons.png (x3)", sheets.icons.image().scaled(3)},
        {"wraith_decks_illustrations.png (x2)", sheets.illustrations.image().scaled(2)},
    };
    for (auto& p : pictures)
    {
        review.emplace_back(p.first == "menubgr.png" ? "menubgr.png (x2)" : p.first,
                            p.first == "menubgr.png" ? p.second.scaled(2) : p.second);
    }
    review.emplace_back(guiPictures[0].first, guiPictures[0].second);
    // The how-to-play pages at a third of their size keep the sheet small.
    for (std::size_t i = 1; i < guiPictures.size(); ++i)
    {
        const Canvas& full = guiPictures[i].second;
        // Keeps every third pixel in each direction, so a page 614 wide becomes 204 wide.
        Canvas small(full.width() / 3, full.height() / 3);
        for (int y = 0; y < small.height(); ++y)
        {
            for (int x = 0; x < small.width(); ++x)
            {
                small.set(x, y, full.get(x * 3, y * 3));
            }
        }
        review.emplace_back(guiPictures[i].first, small);
    }
    contactSheet(review).savePng(preview);
}

} // namespace

int main(int argc, char** argv)
{
    // Exits with 2 on wrong arguments, 1 when generation throws, and 0 on success.
    if (argc != 4)
    {
        std::cerr << "usage: " << argv[0] << " <asset dir> <static dir> <preview png>\n";
        return 2;
    }
    try
    {
        generate(argv[1], argv[2], argv[3]);
    }
    catch (const std::exception& e)
    {
        std::cerr << "asset generation failed: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
