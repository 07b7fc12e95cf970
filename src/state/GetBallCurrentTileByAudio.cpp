/*
 * Turns the moments of a beat list into a record of where the ball was, then into text files.
 * Loading fills the static beat list, starting a run resets the clock origin, the beat index and
 * the recorded rows, and each update compares the elapsed time with the next beat. The start has
 * to come before the updates, since elapsed time is measured from the tick count it stores.
 * Exporting only reads the rows, so they stay until the next start.
 */
#include "state/GetBallCurrentTileByAudio.h"

#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/io/ApplicationInfo.h"
#include "framework/Debuger.h"
#include "state/GameManagerShared.h"

namespace game {

namespace {
constexpr const char* kGetBallCurrentTileByAudioLineEnd = "\r\n";
constexpr const char* kBlockRow = "182,182,182,182,182,";
constexpr const char* kPlainRow = "0,0,1,0,0,";
constexpr const char* kBeatOnBlocks = "182,182,2,182,182,";
constexpr const char* kBeatOnPlain = "0,0,2,0,0,";

void Write(const std::string& name, const std::string& text) {
    const std::string path = engine::Application::persistentDataPath() + "/" + name;
    if (auto written = engine::fs::WriteText(path, text); !written)
        engine::Log::Error("BEAT: ERROR: " + path + " could not be written: " + written.error().message);
}
}  // namespace

void GetBallCurrentTileByAudio::LoadMap() {
    if (!m_IsEnable) return;
    const auto asset = engine::Resources::Load<engine::TextAsset>("line");
    if (!asset) {
        engine::Log::Error("BEAT: ERROR: there is no beat list \"line\"");
        // Drops a list from an earlier load, so updates stop at their null check.
        m_audioStageData.reset();
        return;
    }
    m_audioStageData = AudioStageData::ReadTxt(asset->text());
}

void GetBallCurrentTileByAudio::StartPlay() {
    if (!m_IsEnable) return;
    StartTickets = engine::Clock::NowUtc().ticks;
    m_indexId = 0;
    m_rowNumList.clear();
}

void GetBallCurrentTileByAudio::UpdateGetRowByTime(const engine::Ref<shared::Tile>& currentTile) {
    if (!m_IsEnable || !currentTile || !m_audioStageData) return;
    const auto& data = *m_audioStageData;
    // The stored count and the vector's size are separate values, so the index must be below both
    // before it is used.
    if (data.m_indexs.empty() || m_indexId >= data.m_indexsCount ||
        static_cast<size_t>(m_indexId) >= data.m_indexs.size())
        return;
    // Ticks of 100 ns become milliseconds: 15,000,000 ticks give 1500.
    const double elapsedMs = static_cast<double>(engine::Clock::NowUtc().ticks - StartTickets) * 0.0001;
    // An overdue beat takes the row of the call that reaches it, not the row at its due time.
    if (elapsedMs < data.DueMilliseconds(data.m_indexs[static_cast<size_t>(m_indexId)])) return;
    m_rowNumList.push_back(shared::GameManager::BallRowNum());
    ++m_indexId;
}

std::string GetBallCurrentTileByAudio::RowsText(const std::vector<int>& rows) {
    std::string text;
    for (int row : rows) text += std::to_string(row) + kGetBallCurrentTileByAudioLineEnd;
    return text;
}

std::string GetBallCurrentTileByAudio::TemplateText(const std::vector<int>& rows) {
    std::vector<std::string> lines(TemplateRows);
    for (int i = 0; i < TemplateRows; ++i)
        lines[static_cast<size_t>(i)] = i % TemplateBlockEvery == 0 ? kBlockRow : kPlainRow;
    for (int row : rows) {
        const int line = TemplateRows - 1 - row;
        // A row outside the template has no line to mark.
        if (line < 0 || line >= TemplateRows) continue;
        auto& text = lines[static_cast<size_t>(line)];
        // Both block texts begin with 182, so a row recorded twice keeps its block marking.
        text = text.starts_with("182") ? kBeatOnBlocks : kBeatOnPlain;
    }
    std::string text;
    for (const auto& line : lines) text += line + kGetBallCurrentTileByAudioLineEnd;
    return text;
}

void GetBallCurrentTileByAudio::ExportTileNumTxt() {
    if (!m_IsEnable) return;
    const std::string rows = RowsText(m_rowNumList);
    Debuger::Log("rowNum\n" + rows);
    Write("rowNum.txt", rows);
    std::vector<int> fromTheEnd;
    // Unlike the template, this list has no range check: row 1700 is written as -1.
    for (int row : m_rowNumList) fromTheEnd.push_back(TemplateRows - 1 - row);
    Write("rowNum2.txt", RowsText(fromTheEnd));
    Write("level" + std::to_string(shared::GameManager::WorldNum()) + ".txt", TemplateText(m_rowNumList));
}

}  // namespace game
