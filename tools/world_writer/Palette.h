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
#include <string>
#include <vector>

#include "level/TileVal.h"
#include "track/PrefabID.h"
#include "track/PrefabName.h"

namespace tools::world {

// A kind the writer can place: its tile value, the character the source
// draws it with and the cells it makes deadly around its own, at worst
// (columns to each side, rows before and after).
struct Kind {
    game::TileVal value;
    char key;          // 0 for a kind that takes a character of the world's own
    std::string note;  // the source's comment on the character
    int left = 0;
    int right = 0;
    int rows = 0;
    int world = 0;  // the world whose set piece it is (its name carries the number); 0 for any
    // The column a piece takes its tile to on the board as the ball comes
    // (world 60's end grounds: the ground of that column leaves the board
    // and the piece's own cell is left without ground); -1 for a piece that
    // keeps its cell. Its reach spans every column from its own to that one.
    int toColumn = -1;
};

// The kinds with a character of their own: obstacles that stay on their
// tile or strike a fixed reach beside it, so that a lane kept clear of
// their reach is safe.
const std::vector<Kind>& Kinds();

// Every kind a layout can hold beyond ground, holes, jumps and pickups: the
// kinds above first, then each further tile value of the table, its reach
// taken from the game's own configuration of the tile (its danger spread,
// a slider's or roller's run, a laser's strip) and at least two tiles to
// each side and two rows each way for a piece whose motion the
// configuration does not tell (a closing door, a coiling snake).
const std::vector<Kind>& AllKinds();

// The kind of a tile value; none for a value that is no kind here.
const Kind* KindOfValue(game::TileVal value);

// Whether a world may give the character to a kind without one of its own.
bool IsFreeKey(char key);

// The kind of a character with a character of its own; none for ground,
// pickups, holes and the kinds whose characters each world chooses.
const Kind* KindOf(char key);

// The obstacle's template of a kind configured with the generating theme's
// switches `generatingSlot` of `world` while the ball is in theme slot
// `currentSlot`; every template its coins can give (small trees toss one).
// Empty for a kind that makes no obstacle there. A random-variant value
// gives the templates of all its variants.
std::set<game::PrefabName> TemplatesOf(int world, int generatingSlot, int currentSlot, game::TileVal value);

// The pool kind of a kind's addition (an obstacle's, a trigger tile's,
// a laser trigger's), and whether its tile turns on a ground of its own.
struct AdditionKind {
    game::PrefabType type = game::PrefabType::Enemy;
    bool turningGround = false;
    // A jump's ground template (the game's own rule), which its pool holds.
    std::optional<game::PrefabName> jump;
};
AdditionKind AdditionKindOf(game::TileVal value);

// Whether the content tools describe a template of that name.
using DescribedQuery = std::function<bool(game::PrefabName)>;

// The kinds a row built in slot `generatingSlot` may take when the ball can
// be in any of `currentSlots`: those of AllKinds that are the world's own or
// no world's whose every template is described (a kind that places no
// addition, a ground or trigger tile, is taken as it stands).
std::vector<const Kind*> KindsFor(int world, int generatingSlot, const std::vector<int>& currentSlots,
                                  const DescribedQuery& described);

}  // namespace tools::world
