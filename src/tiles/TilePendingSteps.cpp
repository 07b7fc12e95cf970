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
