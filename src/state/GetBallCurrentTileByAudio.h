#pragma once
// The beat recorder of the level-authoring tools: while it is enabled it
// notes the ball's row at each beat of a beat list (the text asset "line")
// as the beats fall due on the wall clock, and writes the rows out as text
// files and as a level layout template with the beats marked. Nothing in the
// app enables it, so in play every operation does nothing. The launcher
// loads the list, the run starts the recorder with every run, the ball hands
// it the tile it is on at every move, and the end of gameplay exports.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "state/AudioStageData.h"
#include "state/TileShared.h"

namespace game {

class GetBallCurrentTileByAudio {
public:
    // Rows of the layout template, and every how many rows it carries a
    // full row of blocks.
    static constexpr int TemplateRows = 1700;
    static constexpr int TemplateBlockEvery = 15;

    static inline bool m_IsEnable = false;
    static inline std::optional<AudioStageData> m_audioStageData;
    // Wall-clock ticks of 100 ns at the run's start.
    static inline int64_t StartTickets = 0;
    static inline int m_indexId = 0;
    static inline std::vector<int> m_rowNumList;

    // Reads the beat list "line"; a missing or malformed list leaves none.
    static void LoadMap();
    static void StartPlay();
    // Records the next beat when it is due: at most one per frame.
    static void UpdateGetRowByTime(const engine::Ref<shared::Tile>& currentTile);
    // Writes "rowNum.txt", "rowNum2.txt" (rows counted from the template's
    // end) and "level<world>.txt" (the template) to the app's data folder.
    static void ExportTileNumTxt();

    // The recorded rows, each followed by a carriage return and a line feed.
    static std::string RowsText(const std::vector<int>& rows);
    // The layout template with the recorded rows marked: line i stands for
    // row TemplateRows - 1 - i.
    static std::string TemplateText(const std::vector<int>& rows);
};

}  // namespace game
