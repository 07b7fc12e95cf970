#pragma once
// The obstacle kinds a written world may place, by colour theme: the kinds
// whose obstacle, in the form the theme gives it, has a template the content
// tools describe. The form is asked of the game's own danger configuration
// (a tile configured as the run configures it, with the world's theme under
// the ball and the theme whose rows are being built), so a kind that a
// theme turns into an undescribed template is left out of that theme.

#include <functional>
#include <optional>
#include <set>
#include <vector>

#include "level/TileVal.h"
#include "track/PrefabName.h"

namespace tools::world {

// A kind the writer can place: its tile value, the character the source
// draws it with and the cells it makes deadly around its own, at worst
// (columns to each side, rows before and after).
struct Kind {
    game::TileVal value;
    char key;
    const char* note;  // the source's comment on the character
    int left = 0;
    int right = 0;
    int rows = 0;
};

// The kinds the writer chooses from: obstacles that stay on their tile or
// strike a fixed reach beside it (no kind that crosses the track, slides or
// fires a beam across it), so that a lane kept clear of their reach is safe.
const std::vector<Kind>& Kinds();

// The kind of a character; none for ground, pickups and holes.
const Kind* KindOf(char key);

// The obstacle's template of a kind configured with the generating theme's
// switches `generatingSlot` of `world` while the ball is in theme slot
// `currentSlot`; every template its coins can give (small trees toss one).
// Empty for a kind that makes no obstacle there.
std::set<game::PrefabName> TemplatesOf(int world, int generatingSlot, int currentSlot, game::TileVal value);

// Whether the content tools describe a template of that name.
using DescribedQuery = std::function<bool(game::PrefabName)>;

// The kinds a row built in slot `generatingSlot` may take when the ball can
// be in any of `currentSlots`: those whose every template is described.
std::vector<const Kind*> KindsFor(int world, int generatingSlot, const std::vector<int>& currentSlots,
                                  const DescribedQuery& described);

}  // namespace tools::world
