#pragma once
// Hands the run's answers to the libraries below that ask them: the kill of
// the ball that tiles ask for, the re-anchoring of the steering that the ball
// and the tiles ask for, the portal the board places at the end of a
// world, the world's small levels and the world the crown pool is told, the
// debug quality and the poor-device switch of the quality check; and clears
// the weekly mode when its run is left. The launcher calls it at start, after
// InstallTrack.

namespace game {

void InstallRun();

}  // namespace game
