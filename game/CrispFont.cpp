#include "game/CrispFont.hpp"

#include <SFML/Graphics/Texture.hpp>

void makeGlyphsCrisp(const sf::Font& font, unsigned characterSize)
{
    for (sf::Uint32 c = 0x20; c <= 0x7e; ++c)
        font.getGlyph(c, characterSize, false);
    // The glyph pages are the font's own mutable cache: turning the filter off
    // changes how they are sampled, not the font itself.
    const_cast<sf::Texture&>(font.getTexture(characterSize)).setSmooth(false);
}
