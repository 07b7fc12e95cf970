/*
 * Runs one frame as a fixed series of stages and tells whether the game goes on; after a quit it
 * does nothing.
 */
#include "engine/Frame.h"

#include "engine/Application.h"
#include "engine/FrameHooks.h"
#include "engine/RoutineScheduler.h"
#include "engine/SceneGraph.h"
#include "engine/SceneManager.h"
#include "engine/Time.h"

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
    // Objects are freed after drawing and the end-of-frame routines, and before a requested scene
    // is loaded.
    SceneGraph::ProcessDestruction();
    // A quit request wins: a scene requested in the same frame is not loaded.
    if (detail::ApplicationState::quitRequested())
        detail::ApplicationState::FinishQuit();
    else
        detail::SceneLoading::RunRequested();
    FrameHooks::Run(FrameStage::EndOfFrame);
    return !detail::ApplicationState::hasQuit();
}

}  // namespace engine
