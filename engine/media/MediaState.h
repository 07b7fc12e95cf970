#pragma once
// Back to a fresh start for the process-wide media state: queued and held
// input, the screen's size, fog and ambient settings, the null drawing device
// and the fake audio device with no recorded calls. Registered shaders stay
// (they are the programs the backend installed once). Tests reset through
// test::ResetEngine.

namespace engine::MediaState {

void Reset();

}  // namespace engine::MediaState
