// The steps that the pickups and trigger tiles give the tile. Until that
// code lands, each step does nothing and says so once in the gated log; the
// code that builds a step replaces its definition here.

#include <string>
#include <string_view>

#include "framework/Debuger.h"
#include "tiles/Tile.h"

namespace game {

namespace {
void SayOnce(bool& said, std::string_view step, std::string_view meaning) {
    if (said || !Debuger::EnableLog) return;
    said = true;
    Debuger::Log("TILE: " + std::string(step) + " does nothing yet; " + std::string(meaning));
}
constexpr std::string_view kConfiguredWithout = "tiles are configured without it";
}  // namespace

void Tile::ConfigurePickup() {
    static bool said = false;
    SayOnce(said, "ConfigurePickup", kConfiguredWithout);
}

void Tile::ConfigureBean() {
    static bool said = false;
    SayOnce(said, "ConfigureBean", kConfiguredWithout);
}

void Tile::HideTile() {
    static bool said = false;
    SayOnce(said, "HideTile", "a smashed obstacle stays as it is");
}

bool Tile::TryPickup(bool /*ballIsRolling*/, bool /*ballIsJumping*/, engine::Ref<engine::Transform> /*target*/) {
    static bool said = false;
    SayOnce(said, "TryPickup", "the pickup stays on the tile");
    return false;
}

// The flag is the tile's own; a mobile trigger's addition frames come with
// the trigger tiles.
void Tile::Activate(bool on) { IsActivated = on; }

// A tile is set off once: the flags are set here so that the ball does not
// set it off again each frame; the motion comes with the moving and
// crumbling tiles.
void Tile::Fragment(float /*animOffset*/, bool /*instantFall*/) {
    IsActivated = true;
    static bool said = false;
    SayOnce(said, "Fragment", "a fragile tile does not break");
}

void Tile::Move(float /*animOffset*/) {
    IsActivated = true;
    IsMoved = true;
    static bool said = false;
    SayOnce(said, "Move", "a moving tile stays where it is");
}

void Tile::Jump() {
    static bool said = false;
    SayOnce(said, "Jump", "a jump tile plays no animation");
}

// The guard and the flags are the tile's own; applying the score and putting
// the addition away come with the pickups.
void Tile::ScorePickup() {
    if (IsScored) return;
    static bool said = false;
    if (!said && Debuger::EnableLog) {
        said = true;
        Debuger::Log("TILE: ScorePickup applies no score yet and leaves the pickup in place");
    }
    IsAdditionDisplayed = false;
    IsScored = true;
}

}  // namespace game
