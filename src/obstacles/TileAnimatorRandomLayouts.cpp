// The set pieces of worlds 57, 63 and 91 that choose their layout at random
// the first time they are animated: the suiji (one of six clips, one column
// of three left safe), the qiuyuan (one of nine places around its tile) and
// the WuShi (one of five patterns of three cells). Each rewrites the danger
// types of the cells its layout covers, so the kill test matches the clip,
// and then plays that clip as the clip players do.
//
// The draws come from a generator made for each layout and seeded from the
// clock, never from the run's shared source: these layouts differ from run
// to run, and the rest of the run still draws the same sequence.

#include <array>
#include <string>
#include <string_view>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/media/Animation.h"
#include "framework/Debuger.h"
#include "obstacles/ClipPlayerSteps.h"
#include "obstacles/TileAnimator.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"

namespace game {

using namespace ClipPlayerSteps;

namespace {

using A = TileAnimator::AnimType;
using DangerType = TileTypes::DangerType;

// The draws of one layout, 1 to count each.
class LayoutDraw {
public:
    LayoutDraw() : m_rng(static_cast<int>(engine::Clock::UtcTicks())) {}
    int32_t Next(int32_t count) {
        if (TileAnimator::LayoutDrawSource) return TileAnimator::LayoutDrawSource(count);
        return m_rng.Range(1, count + 1);
    }

private:
    engine::Rng m_rng;
};

// A cell counts when it lies on the board and holds a tile.
Tile* CellAt(const Tile& tile, int rowOffset, int columnOffset) {
    return TileAnimator::TileAt(
        MathUtils::IntTrio(tile.Index.x, tile.Index.y + rowOffset, tile.Index.z + columnOffset));
}

void Mark(Tile* cell, DangerType dangerType) {
    if (cell) cell->dangerType = dangerType;
}

// Poses the part at the first frame of the clip (sampled at its start with
// full weight, and left not playing) and makes the clip the default, which
// the start and the restore then play.
void PoseAtStart(engine::Animation& animation, std::string_view clipName) {
    engine::AnimationState& state = ClipState(animation, clipName);
    state.enabled = true;
    state.time = 0;
    state.weight = 1;
    animation.Sample();
    state.enabled = false;
    animation.clip = state.clip;
}

// The frame the three pieces share. `layout` draws the layout, writes its
// danger types and gives the clip's name.
template <class Layout>
void PlayLayout(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2, float dis3, float dis4,
                bool sound, A resetKind, Layout layout) {
    Tile* tile = TileAnimator::TileAt(TileAnimator::Row(animRowNum)[animTileNum].index);
    if (tile && tile->IsHidden) return;
    TileAnimator::AnimatedRow& row = TakeRow(animRowNum);
    float distance = TileAnimator::m_distanceCycle;
    TileAnimator::AnimatedTile& entry = row[animTileNum];
    Tile& boardTile = TileAnimator::BoardTile(animRowNum, animTileNum);
    if (entry.GetRecordCount() == 0) {
        // Without its clip part yet, the piece waits: nothing is drawn or
        // written until the part is there.
        auto animation = TakeClip(boardTile);
        if (!animation) return;
        std::string clipName = layout(boardTile);
        Show(animation, true);
        PoseAtStart(*animation, clipName);
        entry.RecordCount();
    }
    if (distance >= dis1) return;
    if (distance > dis2) {
        auto animation = TakeClip(boardTile);
        Show(animation, true);
        std::string_view defaultClip = animation->clip ? std::string_view(animation->clip->name) : "";
        if (distance < dis3 && !row.IsPlayed && entry.GetRecordCount() == 1) {
            if (sound) boardTile.PlaySound();
            if (animation->clip) animation->Play();
            row.IsPlayed = true;
            entry.RecordCount();
        }
        if (Restores(distance, dis3, defaultClip)) {
            animation->Stop();
            animation->Play();
        }
    } else if (distance < dis4) {
        TileAnimator::ResetAnimation(TakeClip(boardTile), resetKind);
    }
}

// The suiji's clips "1" to "6": the snow column (safe), the other two of
// its three columns deadly.
std::string SuijiLayout(Tile& tile) {
    int32_t drawn = LayoutDraw().Next(6);
    int safeOffset = 0;  // 1 and 3
    if (drawn == 2 || drawn == 5) safeOffset = 1;
    if (drawn == 4 || drawn == 6) safeOffset = -1;
    for (int offset = -1; offset <= 1; ++offset)
        Mark(CellAt(tile, 0, offset), offset == safeOffset ? DangerType::EnemyLv34Snow : DangerType::Danger);
    return std::to_string(drawn);
}

// The qiuyuan's clips "1" to "9": the place, its own cell or one around it,
// where it lands; it never lands where another qiuyuan stands.
std::string QiuYuanLayout(Tile& tile) {
    struct Place {
        int row;
        int column;
    };
    static constexpr std::array<Place, 9> places{
        {{0, 0}, {-1, 0}, {1, 0}, {0, 1}, {-1, 1}, {1, 1}, {0, -1}, {-1, -1}, {1, -1}}};
    int32_t drawn = LayoutDraw().Next(9);
    tile.dangerType = DangerType::EnemyLv34Snow;
    // From the drawn place on, round to 1 and on: place 1, the tile itself,
    // is no qiuyuan's now, so the search ends there at the latest.
    for (int32_t tried = 0; tried < static_cast<int32_t>(places.size()); ++tried) {
        int32_t number = (drawn - 1 + tried) % 9 + 1;
        const Place& place = places[static_cast<size_t>(number - 1)];
        Tile* cell = CellAt(tile, place.row, place.column);
        if (!cell || cell->dangerType == DangerType::Enemy_770_Level63_qiuyuan) continue;
        cell->dangerType = DangerType::Enemy_770_Level63_qiuyuan;
        return std::to_string(number);
    }
    return std::to_string(drawn);
}

// The WuShi's five patterns: the three cells that turn deadly, whether the
// tile's own cell is cleared afterwards, and the clip.
struct WuShiPattern {
    std::array<std::array<int, 2>, 3> cells;
    bool clearsOwnCell;
    std::string_view clip;
};
constexpr std::array<WuShiPattern, 5> wuShiPatterns{{
    {{{{0, -1}, {0, 0}, {0, 1}}}, false, "Take 001"},
    {{{{-1, -1}, {0, 0}, {1, 1}}}, true, "Take 001 (1)"},
    {{{{-1, 0}, {-1, -1}, {-1, 1}}}, true, "Take 001 (2)"},
    {{{{-1, 0}, {2, -1}, {2, 1}}}, false, "Take 001 (3)"},
    {{{{-1, 1}, {0, 0}, {1, -1}}}, true, "Take 001 (4)"},
}};

bool Fits(const Tile& tile, const WuShiPattern& pattern) {
    for (const auto& [row, column] : pattern.cells)
        if (!CellAt(tile, row, column)) return false;
    return true;
}

std::string WuShiLayout(Tile& tile) {
    LayoutDraw draw;
    int32_t drawn = draw.Next(5);
    while (drawn == TileAnimator::nLv91WuShiRandom) drawn = draw.Next(5);
    tile.dangerType = DangerType::EnemyLv34Snow;
    int32_t chosen = drawn;
    bool fits = false;
    // From the drawn pattern on, round to 1 and on, each pattern once: at
    // the track's edge none fits.
    for (int32_t tried = 0; tried < static_cast<int32_t>(wuShiPatterns.size()) && !fits; ++tried) {
        chosen = (drawn - 1 + tried) % 5 + 1;
        fits = Fits(tile, wuShiPatterns[static_cast<size_t>(chosen - 1)]);
    }
    if (!fits) {
        chosen = drawn;
        Debuger::LogWarning("TLAN: WARNING: No WuShi pattern fits tile " + tile.Index.ToString() +
                            "; pattern " + std::to_string(drawn) + " is used with the cells it has");
    }
    const WuShiPattern& pattern = wuShiPatterns[static_cast<size_t>(chosen - 1)];
    for (const auto& [row, column] : pattern.cells)
        Mark(CellAt(tile, row, column), DangerType::Enemy_1084_Level91);
    if (pattern.clearsOwnCell) tile.dangerType = DangerType::Null;
    TileAnimator::nLv91WuShiRandom = chosen;
    return std::string(pattern.clip);
}

}  // namespace

void TileAnimator::PlayLevel57SuijiAnim(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2,
                                        float dis3, float dis4, bool sound, AnimType animType) {
    PlayLayout(animRowNum, animTileNum, dis1, dis2, dis3, dis4, sound, animType, SuijiLayout);
}

void TileAnimator::PlayLv62QiuYuanAnim(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2,
                                       float dis3, float dis4, bool sound) {
    PlayLayout(animRowNum, animTileNum, dis1, dis2, dis3, dis4, sound, A::Enemy_770_Level63_qiuyuan,
               QiuYuanLayout);
}

void TileAnimator::PlayLv91WuShiAnim(int32_t animRowNum, int32_t animTileNum, float dis1, float dis2,
                                     float dis3, float dis4, bool sound) {
    PlayLayout(animRowNum, animTileNum, dis1, dis2, dis3, dis4, sound, A::Enemy_1084_Level91, WuShiLayout);
}

}  // namespace game
