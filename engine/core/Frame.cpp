/*
 * Drives one frame by calling the clock, hooks, scene graph and routines in a fixed order, each
 * stage seeing what earlier ones did. Once the application has quit, a call returns before the
 * clock moves.
 */
#include "engine/core/Frame.h"

#include "engine/core/Application.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneGraph.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace engine {

bool RunFrame(double raw) {
    if (detail::ApplicationState::hasQuit()) return false;
    TimeControl::BeginFrame(raw);
    FrameHooks::Run(FrameStage::Input);
    FrameHooks::Run(FrameStage::Services);
    SceneGraph::RunStartsAndUpdates();
    RoutineScheduler::RunStage(RoutineStage::Frame);
    FrameHooks::Run(FrameStage::Animation);
    SceneGraph::RunLateUpdates();
    FrameHooks::Run(FrameStage::Media);
    FrameHooks::Run(FrameStage::Render);
    RoutineScheduler::RunStage(RoutineStage::EndOfFrame);
    SceneGraph::ProcessDestruction();
    // A requested quit takes the place of a scene load in this frame; either comes after
    // destruction has been processed.
    if (detail::ApplicationState::quitRequested())
        detail::ApplicationState::FinishQuit();
    else
        detail::SceneLoading::RunRequested();
    FrameHooks::Run(FrameStage::EndOfFrame);
    return !detail::ApplicationState::hasQuit();
}

}  // namespace engine
