#pragma once
// One frame of the engine, in the order every subsystem relies on:
//   1 clock (Time), 2 Input hooks,
//   3 Services hooks (platform answers, web polling and callbacks, async loads),
//   4 pending Starts, then Update of every active, enabled behaviour in
//     creation order,
//   5 routines waiting on frames, time, conditions or operations, in start order,
//   6 Animation hooks, 7 LateUpdate (same order as 4),
//   8 Media hooks (particles, audio), then Render hooks (cameras, effects, UI),
//   9 end-of-frame routines,
//  10 destruction (OnDisable, OnDestroy, release), then a requested scene load
//     or quit, then EndOfFrame hooks.
// Backends call RunFrame once per frame with the raw interval they measured
// (headless: the fixed step or a scripted one).

namespace engine {

// Runs one frame whose raw interval is `raw` seconds. False once the
// application has quit (in this frame or earlier): nothing runs then.
bool RunFrame(double raw);

}  // namespace engine
