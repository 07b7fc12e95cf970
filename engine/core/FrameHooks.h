#pragma once
// Services that the frame loop steps at fixed points of the frame: input
// gathering, platform answers, web polling, async loads, animation, particles
// and audio, drawing. Each service registers a hook once; the frame loop runs
// the hooks of a stage in registration order.
//
// Frame order (the loop in engine/core/Frame.cpp is the one owner of it):
//   1 clock, 2 Input hooks, 3 Services hooks (platform answers, web, loads),
//   4 Start and Update, 5 routines, 6 Animation hooks, 7 LateUpdate,
//   8 Media then Render hooks, 9 end-of-frame routines, 10 destruction,
//   then a requested scene load or quit, then EndOfFrame hooks.

#include <functional>
#include <string>

namespace engine {

enum class FrameStage { Input, Services, Animation, Media, Render, EndOfFrame };

namespace FrameHooks {
using HookId = int;
// Adds a hook; the name shows in the log if it throws.
HookId Add(FrameStage stage, std::string name, std::function<void()> hook);
void Remove(HookId id);
// Runs every hook of the stage; an escaping exception is logged and the
// remaining hooks still run.
void Run(FrameStage stage);
}  // namespace FrameHooks

}  // namespace engine
