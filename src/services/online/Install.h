#pragma once
// Hands the bridge what it needs of the game: the bodies of its answers
// (prizes, level jumps, the lottery page, share reports), the level table
// for notification jumps, premium ownership and the server user id for the
// publisher's SDK, and the stored quality choice for the device check. The
// launcher calls it at start; a test that wants the real answers calls it
// too.

namespace game {

void InstallServicesOnline();

}  // namespace game
