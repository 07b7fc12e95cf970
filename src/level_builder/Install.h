#pragma once
// Sets the hooks through which the libraries below the segment builder reach
// it: the board asks it for every new segment, the obstacles for a plain
// ground tile where a beam or a toppled pillar finds none. The launcher calls
// it at start, after the track's install; tests that build segments through
// the board call it too.

namespace game {

void InstallLevelBuilder();

}  // namespace game
