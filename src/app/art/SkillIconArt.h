#pragma once
#include <string>

#include "app/art/ArtPalette.h"
#include "engine/gfx/Canvas.h"

namespace Tarvex::Art {

// The skills' icons: each skill's subject drawn large on its category's
// tile (a shield, a boot, a bullet, an eye...) and what the skill adds in a
// corner badge (another glyph small, a plus, an arrow up, a double chevron),
// so no two skills share an icon.
class SkillIconArt {
public:
    // Draws the icon of the skill named `skill` into a 128 x 128 canvas.
    static void Draw(Engine::Gfx::Canvas& c, const std::string& skill, Color tile);
};

}  // namespace Tarvex::Art
