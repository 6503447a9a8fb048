#pragma once

#include "framework/Error.hpp"
#include "gui/Font.hpp"
#include "gui/Texture.hpp"
#include "gui/Theme.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <expected>
#include <filesystem>

// The loaders of the widget layer's assets: its fonts (the same ".ttf" files
// that text drawing uses), its theme files and its pictures. Any exception of
// the widget layer becomes an error with the exception's text.

std::expected<gui::Font, yiv::Error> loadGuiFontFromFile(const std::filesystem::path& path);
std::expected<gui::Theme::Ptr, yiv::Error> loadGuiThemeFromFile(const std::filesystem::path& path);

// A GUI picture of the whole of `picture`, with the widget layer's default
// smoothing as it stands now. Throws std::runtime_error for an empty picture.
gui::Texture makeGuiTexture(const sf::Image& picture);
gui::Texture makeGuiTexture(const sf::Texture& picture);

// The picture keeps the widget layer's
// default smoothing as it stands when it is loaded.
std::expected<gui::Texture, yiv::Error> loadGuiTextureFromFile(const std::filesystem::path& path);
