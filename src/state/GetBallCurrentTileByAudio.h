#pragma once
// The beat recorder of the level-authoring tools: while it is enabled it
// notes the ball's row at each beat of the world's music. Nothing in the app
// enables it, so it records nothing in play; the recording and the export
// join with the authoring tools. The ball hands it the tile it is on at every
// move, the run starts it with every run.

#include "engine/Object.h"
#include "state/Tile.h"

namespace game {

class GetBallCurrentTileByAudio {
public:
    static inline bool m_IsEnable = false;

    // Loads the recorded rows of the world; nothing while it is disabled.
    static void LoadMap() {}
    static void StartPlay() {}
    static void UpdateGetRowByTime(const engine::Ref<shared::Tile>& /*currentTile*/) {}
    // Writes the recorded rows to the world's tile file; nothing while it is
    // disabled.
    static void ExportTileNumTxt() {}
};

}  // namespace game
