#pragma once
// Work running on worker threads that the frames wait for: a piece of work
// is counted from Begin to End, and a frame loop that runs faster than real
// time (the headless one) waits in Await while any is counted, so the work
// takes as many frames as it would on a device, whatever the machine's load.
// Thread-safe.

namespace engine::BackgroundWork {

// A piece of work started (any thread).
void Begin();
// That piece ended (any thread); a waiting Await returns once none is left.
void End();
// Pieces started and not ended.
int running();
// Waits until no piece is running, `seconds` of real time at most; with
// none running it returns at once.
void Await(double seconds);

}  // namespace engine::BackgroundWork
