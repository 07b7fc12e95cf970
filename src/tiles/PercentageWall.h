#pragma once
// The steps shared by the walls across the track built from
// "Base/World/Explosions/PercentageWall" (the level-fragment walls and the
// climbing tower's): the two lines' scale tweens and the pass effect.

#include "engine/core/GameObject.h"

namespace game::PercentageWall {

// The walls stand across the track, on its centre line.
inline constexpr float kCentreX = 2.5f;

// Rewinds the scale tweens of "line (1)" and "line (2)", and plays them
// forward when asked.
void RewindLines(const engine::Ref<engine::GameObject>& wall, bool play);
// The pass: "tx_chenkpoint_after" at the ball's whole column less 2, the
// sparks "lizi", and the "sound" while sounds play in a started run.
void PlayPass(const engine::Ref<engine::GameObject>& wall);

}  // namespace game::PercentageWall
