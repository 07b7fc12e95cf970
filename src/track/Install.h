#pragma once
// Sets the hooks through which libraries below the track reach it: the
// board's row count for the layout code. The launcher calls it at start,
// after the lower libraries' installs; tests that want the real answers call
// it too.

namespace game {

void InstallTrack();

}  // namespace game
