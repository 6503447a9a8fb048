#pragma once

#include <SFML/Graphics/Font.hpp>

// SFML 2.5 rasterises glyphs into a texture per character size and samples it
// with bilinear filtering, which smears a pixel font as soon as the view
// magnifies it. Rasterises the printable ASCII glyphs of `characterSize` now
// and turns that texture's filtering off. The texture keeps the setting when it
// grows for later glyphs, so every text of that font and size stays crisp.
void makeGlyphsCrisp(const sf::Font& font, unsigned characterSize);
