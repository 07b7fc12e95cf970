#pragma once
// The steps that the pickups and the stage keys share: what a pickup
// without its part says, and the flight of a touched pickup into the ball.

#include <algorithm>
#include <string_view>

#include "engine/core/Transform.h"
#include "obstacles/RoutineSteps.h"
#include "obstacles/TileAnimator.h"
#include "tiles/Tile.h"

namespace game::PickupSteps {

// Spin rate of a gem and a key, in degrees a second.
inline constexpr float gemSpin = 20;
// A flying pickup is caught within this distance of the point half a unit
// below the ball's centre.
inline constexpr float catchDistance = 0.375f;

// "TLAN: DEBUG: Unable to find Pickup to {doing} on tile {0} (anim tile
// index {1} with animation {2}, {tileWord} {3})".
void SayPickupMissing(std::string_view doing, std::string_view tileWord, const Tile& tile,
                      const TileAnimator::AnimatedTile& entry);

// Where a flying pickup goes: the ball, half a unit lower.
inline engine::Vector3 CatchPoint() {
    return TileAnimator::BallPos + engine::Vector3(0, 0, 0.5f);
}
inline float GapToBall(const engine::Transform& pickup) {
    return engine::Vector3::Distance(CatchPoint(), pickup.position());
}

// One frame of the flight: the pickup spins and covers at least a tenth of
// the gap, more the further it has been carried past the middle of its row;
// frame time plays no part in the share.
inline void FlyTowardBall(engine::Transform& pickup, float rowPosMid) {
    RoutineSteps::Spin(pickup, gemSpin);
    engine::Vector3 place = pickup.position();
    float share = std::max((place.y - rowPosMid) / 3, 0.1f);
    pickup.SetPosition(engine::Vector3::Lerp(place, CatchPoint(), share));
}

}  // namespace game::PickupSteps
