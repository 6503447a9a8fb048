#pragma once

// The pictures of the game, each drawn from code in the palette.

#include "tools/assetgen/Canvas.hpp"
#include "tools/assetgen/Sheet.hpp"

#include <string>
#include <utility>
#include <vector>

namespace assetgen
{

// Board backgrounds: 14 hover states and the container-choice backdrop.
Sheet makePlayBackground();
// Card frames: unused 0 and 1, then the three faces and the back.
Sheet makeCardBackgrounds();
// Buttons, pips, hearts, diamonds, markers, impacts and the explosion.
Sheet makeIcons();
// One picture per illustration index of the card database.
Sheet makeIllustrations();

Canvas makeCursor();
Canvas makeMenuBackground();
Canvas makeLogo();
Canvas makeCheckmark();

struct Sheets
{
    Sheet playBackground;
    Sheet cardBackgrounds;
    Sheet icons;
    Sheet illustrations;
};

// The nine how-to-play pictures, in the 921 : 1416 proportion.
std::vector<std::pair<std::string, Canvas>> makeTutorialPages(const Sheets& sheets);

} // namespace assetgen
