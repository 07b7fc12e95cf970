// The registry of animated tiles: registering, altering and removing
// entries, and emptying it at the end of a run.

#include "obstacles/TileAnimator.h"

#include "engine/core/Log.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "numeric/EnumUtils.h"
#include "state/BallShared.h"
#include "state/GameManagerShared.h"
#include "tiles/Tile.h"

namespace game {

namespace {

using AnimType = TileAnimator::AnimType;

std::string NameOf(AnimType animType) {
    return EnumUtils::ToString(animType, false);
}

// The ball rolls on a raised second floor: a pickup under it is not touched
// by a jump or fall below.
bool BallIsOnSecondFloor() {
    // Without a ball the answer is false, so Add treats the tile as touchable and scores a pickup
    // that falls or jumps.
    const auto& ball = shared::GameManager::theBall;
    return ball && ball->state == shared::Ball::State::SecondFloorRolling;
}

// Kinds whose entry a later registration of the same tile simply re-types.
bool IsRetypedByLaterAdd(AnimType animType) {
    // Add asks this about the kind already registered, not the new one. A listed kind gives way to
    // whatever kind comes next.
    switch (animType) {
        case AnimType::MoveJumpLeft:
        case AnimType::MoveJumpRight:
        case AnimType::GroundTileLeft:
        case AnimType::GroundTileRight:
        case AnimType::GroundTileBefore:
        case AnimType::GroundTileAfter:
        case AnimType::Bean_604_Level50_PipeOut:
        case AnimType::Jump_737_Level58_Random:
            return true;
        default:
            return false;
    }
}

// Slider kinds that slide on as a plain Slider once their own animation has
// finished. BuildingSlider, TeslaSlider, PyramidSlider, PillarSlider,
// FloodLaserSlider and TurbineSlider are not among them: they are removed.
bool SlidesOnWhenFinished(AnimType animType) {
    // Asked by RemoveAnimTile, and only when its caller allows replacement. A kind missing from
    // this list is taken out of its row instead.
    switch (animType) {
        case AnimType::RiserSlider:
        case AnimType::TowerSlider:
        case AnimType::TreeSlider:
        case AnimType::PalmTreeSlider:
        case AnimType::LaserSlider:
        case AnimType::SpotlightSlider:
        case AnimType::PickupSlider:
        case AnimType::StarSlider:
        case AnimType::EnemyPokerTreeSlider:
        case AnimType::Enemy_852_Level71_zhuzi_R:
        case AnimType::Enemy_853_Level71_zhuzi_L:
            return true;
        default:
            return false;
    }
}

// The entry of tileIndex in a row that holds tiles: the first whose index
// matches in all three parts, skipping entries whose board tile is hidden
// (so a hidden tile's cell can be registered again); -1 for none.
int32_t FindVisibleEntry(TileAnimator::AnimatedRow& row, MathUtils::IntTrio tileIndex) {
    for (int32_t t = 0; t < row.Length(); ++t) {
        const TileAnimator::AnimatedTile& entry = row[t];
        // Only a tile that is present and hidden is passed over; an entry whose cell is empty
        // still counts as a match. Registering a hidden tile's cell again leaves two entries with
        // one index in the row, and AlterTile and TryRemove then act on the first of them.
        if (const Tile* boardTile = TileAnimator::TileAt(entry.index); boardTile && boardTile->IsHidden)
            continue;
        if (MathUtils::IntTrio::AreEqual(entry.index, tileIndex)) return t;
    }
    return -1;
}

void ScorePickupAt(MathUtils::IntTrio tileIndex) {
    if (Tile* boardTile = TileAnimator::TileAt(tileIndex)) boardTile->ScorePickup();
}

}  // namespace

// Fills in a false alternate flag, no direction and no offset, and has a new row's place worked
// out from the index.
void TileAnimator::Add(MathUtils::IntTrio tileIndex, AnimType tileAnimType) {
    Add(tileIndex, tileAnimType, MathUtils::Tri(false), Direction::Null, std::nullopt, true);
}

void TileAnimator::Add(MathUtils::IntTrio tileIndex, AnimType tileAnimType,
                       MathUtils::Tri tileUsesAlternateAnim, Direction tileAnimDirection) {
    Add(tileIndex, tileAnimType, tileUsesAlternateAnim, tileAnimDirection, std::nullopt, true);
}

void TileAnimator::Add(MathUtils::IntTrio tileIndex, AnimType tileAnimType,
                       MathUtils::Tri tileUsesAlternateAnim, Direction tileAnimDirection,
                       std::optional<float> tileAnimOffset) {
    Add(tileIndex, tileAnimType, tileUsesAlternateAnim, tileAnimDirection, tileAnimOffset, true);
}

// The other overloads and AddSpecial end here. It picks the row first, then either settles a clash
// with a visible entry of the same tile or appends a new entry, never both.
void TileAnimator::Add(MathUtils::IntTrio tileIndex, AnimType tileAnimType,
                       MathUtils::Tri tileUsesAlternateAnim, Direction tileAnimDirection,
                       std::optional<float> tileAnimOffset, bool verifyIndex) {
    if (QvLog::LOG_TILE_PICKUP) engine::Log::Error("TileAnimator.Add 6 fun");

    // Rows match only while they hold tiles: an emptied row with the same key
    // is not preferred to the first empty row.
    int32_t rowNum = -1;
    int32_t firstEmptyRowNum = -1;
    // The scan goes on past empty rows because a row in use with the right key may lie further on.
    // With rows [empty, (2, 7), empty], tile (2, 7, 3) joins row 1, while tile (2, 8, 1) finds no
    // match and takes over row 0.
    for (int32_t r = 0; r < animatedRows.Length(); ++r) {
        AnimatedRow& row = Row(r);
        if (row.IsEmpty()) {
            if (firstEmptyRowNum < 0) firstEmptyRowNum = r;
        } else if (row.SegmentNum == tileIndex.x && row.RowNum == tileIndex.y) {
            rowNum = r;
            break;
        }
    }

    if (rowNum < 0) {
        if (firstEmptyRowNum >= 0) {
            rowNum = firstEmptyRowNum;
            // Changing the key is enough here, as the row was chosen because it holds no tiles.
            Row(rowNum).Recycle(tileIndex, verifyIndex);
        } else {
            rowNum = animatedRows.Add(NewRow(tileIndex, verifyIndex));
        }
    }

    // Taken only after the list may have grown. Rows are held by pointer, so the reference is to
    // the row itself and not to a slot of the list.
    AnimatedRow& row = Row(rowNum);
    // Entries of no board tile (AddSpecial) all share their row.
    bool ofBoardTile = !MathUtils::IntTrio::AreEqual(tileIndex, NoBoardTile);
    if (ofBoardTile && row.IsNotEmpty()) {
        int32_t tileNum = FindVisibleEntry(row, tileIndex);
        if (tileNum >= 0) {
            // Copied out because Alter removes the entry, after which tileNum names another entry
            // or none.
            AnimType oldAnimType = row[tileNum].animType;
            bool newIsFallOrJump = tileAnimType == AnimType::Faller || tileAnimType == AnimType::Jump;
            bool oldIsPickup = oldAnimType == AnimType::Pickup || oldAnimType == AnimType::Star;
            // A collect kind is never stored by this branch: it only asks the board tile to score,
            // whatever kind the entry has.
            if (tileAnimType == AnimType::StarCollect || tileAnimType == AnimType::PickupCollect) {
                ScorePickupAt(tileIndex);
            } else if (newIsFallOrJump && oldIsPickup && !BallIsOnSecondFloor()) {
                ScorePickupAt(tileIndex);
                Alter(tileIndex, tileAnimType, tileUsesAlternateAnim, tileAnimDirection, tileAnimOffset);
            } else if (tileAnimType == AnimType::Faller && oldAnimType == AnimType::Crusher) {
                // The short form of Alter keeps the crusher's own flag, direction and offset;
                // those passed in with the Faller are dropped. The same holds for the re-typing
                // below.
                Alter(tileIndex, AnimType::CrusherFaller);
            } else if (IsRetypedByLaterAdd(oldAnimType)) {
                Alter(tileIndex, tileAnimType);
            } else {
                Debuger::LogError("TLAN: WARNING: Tried to add multiple coppies of tile " +
                                  tileIndex.ToString() + " to animatedRows. New animType: " +
                                  NameOf(tileAnimType) + ", old animType " + NameOf(oldAnimType));
            }
            // Leaves after every outcome above, the refusal included, so that the tile is not
            // appended a second time.
            return;
        }
    }
    // Reached for an empty row, for a tile without a visible entry in the row, and for each entry
    // of no board tile.
    row.Add(tileIndex, tileAnimType, tileUsesAlternateAnim, tileAnimDirection, tileAnimOffset);
}

std::shared_ptr<TileAnimator::AnimatedRow> TileAnimator::NewRow(MathUtils::IntTrio index, bool verifyIndex) {
    // A flag is tested rather than an empty spareRows, so the stock is made once and not refilled
    // when it runs out. The first 48 calls take spares; the 49th makes its row on the spot.
    if (!spareRowsReady) {
        spareRowsReady = true;
        spareRows.reserve(spareRowsMade);
        for (size_t i = 0; i < spareRowsMade; ++i) {
            // The key is a placeholder; the real one is stored when the row is handed out.
            auto row = std::make_shared<AnimatedRow>(NoBoardTile, false);
            row->animatedTiles.ReserveSpare(AnimatedRow::startingCapacity);
            row->animationCycles.ReserveSpare(AnimatedRow::startingCapacity);
            row->animationOffsets.ReserveSpare(AnimatedRow::startingCapacity);
            spareRows.push_back(std::move(row));
        }
    }
    if (spareRows.empty()) return std::make_shared<AnimatedRow>(index, verifyIndex);
    // A spare row was never used: keyed now, it is the row a new one would be.
    std::shared_ptr<AnimatedRow> row = std::move(spareRows.back());
    spareRows.pop_back();
    row->StorePosition(index, verifyIndex);
    return row;
}

void TileAnimator::AddSpecial(AnimType tileAnimType) {
    // Passing false for verifyIndex gives the shared row the place 0 instead of one worked out
    // from segment -1.
    Add(NoBoardTile, tileAnimType, MathUtils::Tri(false), Direction::Null, std::nullopt, false);
}

void TileAnimator::Alter(MathUtils::IntTrio tileIndex, AnimType newAnimType) {
    AlterTile(tileIndex, newAnimType, std::nullopt, std::nullopt, std::nullopt);
}

// The flag and direction given here always replace the old ones, but an absent offset means keep:
// an entry's offset cannot be cleared this way.
void TileAnimator::Alter(MathUtils::IntTrio tileIndex, AnimType newAnimType,
                         MathUtils::Tri tileUsesAlternateAnim, Direction tileAnimDirection,
                         std::optional<float> tileAnimOffset) {
    AlterTile(tileIndex, newAnimType, tileUsesAlternateAnim, tileAnimDirection, tileAnimOffset);
}

// An absent argument keeps the entry's own value. A missing row is logged when logging is on; a
// row that exists but lacks the tile is left alone without a message.
void TileAnimator::AlterTile(MathUtils::IntTrio tileIndex, AnimType newAnimType,
                             std::optional<MathUtils::Tri> tileUsesAlternateAnim,
                             std::optional<Direction> tileAnimDirection,
                             std::optional<float> tileAnimOffset) {
    int32_t rowNum = FindRow(tileIndex);
    if (rowNum < 0) {
        // The whole registry goes into the text: build it only for a reader.
        if (Debuger::EnableLog)
            Debuger::LogError("TLAN: ERROR: Was unable to find animated tile " + tileIndex.ToString() +
                              " to alter its AnimType to " + NameOf(newAnimType) + "\n" +
                              ListAnimatedTiles());
        return;
    }
    AnimatedRow& row = Row(rowNum);
    for (int32_t t = 0; t < row.Length(); ++t) {
        const AnimatedTile& entry = row[t];
        if (!MathUtils::IntTrio::AreEqual(entry.index, tileIndex)) continue;
        // The old values are read before Remove, because entry refers into the row and the entries
        // behind it move down. Altering column 1 in a row holding columns 1, 3, 4 leaves 3, 4, 1,
        // so positions noted earlier no longer fit.
        MathUtils::Tri altAnim = tileUsesAlternateAnim.value_or(entry.altAnim);
        Direction animDir = tileAnimDirection.value_or(entry.animDir);
        std::optional<float> animOffset = tileAnimOffset ? tileAnimOffset : row.GetOffsetPure(t);
        // Removed and appended: the entry moves to the end of its row with a
        // fresh cycle flag, so the new routine's one-shot events fire again.
        row.Remove(t);
        row.Add(tileIndex, newAnimType, altAnim, animDir, animOffset);
        // Stops at the first match; going on, the loop could meet the entry just appended, which
        // has the same index.
        return;
    }
}

int32_t TileAnimator::FindRow(MathUtils::IntTrio tileIndex) {
    for (int32_t r = 0; r < animatedRows.Length(); ++r) {
        const AnimatedRow& row = Row(r);
        // An emptied row keeps its old key until it is reused, so the key alone could lead to a
        // row without tiles.
        if (row.IsNotEmpty() && row.SegmentNum == tileIndex.x && row.RowNum == tileIndex.y) return r;
    }
    return -1;
}

void TileAnimator::TryRemove(MathUtils::IntTrio tileIndex, bool allowReplacement) {
    int32_t rowNum = FindRow(tileIndex);
    if (rowNum < 0) return;
    AnimatedRow& row = Row(rowNum);
    for (int32_t t = 0; t < row.Length(); ++t) {
        // The column is enough, since FindRow has already matched segment and row. Hidden tiles
        // are not skipped here.
        if (row[t].index.z != tileIndex.z) continue;
        RemoveAnimTile(rowNum, t, allowReplacement);
        return;
    }
}

// A replaced entry keeps its position, cycle flag, offset and step counter, and the row its
// length. A removed one shifts the later entries down, so a caller must not go on using their old
// positions.
void TileAnimator::RemoveAnimTile(int32_t animRowNum, int32_t animTileNum, bool allowReplacement) {
    AnimatedRow& row = Row(animRowNum);
    // A position outside the row skips the replacement and is left to the row's own Remove.
    if (allowReplacement && animTileNum >= 0 && animTileNum < row.Length()) {
        AnimatedTile& entry = row[animTileNum];
        if (SlidesOnWhenFinished(entry.animType)) {
            // Logged before the change because the text reads the old kind from the entry.
            Debuger::Log("TLAN: DEBUG: Replacing tile's animation " + entry.index.ToString() + " from " +
                         NameOf(entry.animType) + " to " + NameOf(AnimType::Slider));
            entry.SetAnimType(AnimType::Slider);
            return;
        }
    }
    row.Remove(animTileNum);
}

// Rows stay in the registry without tiles, where Add finds them as empty rows and gives them new
// keys. The unused spare rows are kept too.
void TileAnimator::Clear() {
    for (int32_t r = 0; r < animatedRows.Length(); ++r) {
        AnimatedRow& row = Row(r);
        if (row.IsEmpty()) continue;
        if (shared::GameManager::WorldNum() == 17) {
            for (int32_t t = 0; t < row.Length(); ++t) {
                Tile* boardTile = TileAt(row[t].index);
                // Entries without a board tile or a clip part have nothing to pose. This loop must
                // come before Reset, which drops the indices it reads.
                if (!boardTile || !boardTile->newAnimTrasFromAnimation) continue;
                boardTile->newAnimTrasFromAnimation->Sample();
                boardTile->newAnimTrasFromAnimation->gameObject()->SetActive(false);
            }
        }
        row.Reset();
    }
    // Speeds remembered by a pause belong to clips of the run that ends, so none is carried into
    // the next.
    pausedClips.clear();
}

TileAnimator::AnimatedRow& TileAnimator::Row(int32_t animRowNum) {
    if (animRowNum < 0 || animRowNum >= animatedRows.Length()) {
        // Called only so that the list reports the bad index; the throw after it is what stops the
        // caller.
        animatedRows.Item(animRowNum);  // the list's own error text
        throw std::out_of_range("TLAN: no animated row " + std::to_string(animRowNum));
    }
    return *(*animatedRows.ToArray())[static_cast<size_t>(animRowNum)];
}

std::string TileAnimator::ListAnimatedTiles() {
    // Stands for a registry without rows. Rows that were merely emptied are still listed, one line
    // each.
    if (animatedRows.Length() == 0) return "Null";
    std::string text;
    for (int32_t r = 0; r < animatedRows.Length(); ++r) {
        if (r > 0) text += "\n";
        text += Row(r).ToString();
    }
    return text;
}

void TileAnimator::ResetForTests() {
    // Drops the rows themselves, where Clear only empties them.
    animatedRows.Clear();
    spareRows.clear();
    // Lets the next NewRow make a full stock of spare rows again.
    spareRowsReady = false;
    completedTiles.Clear();
    BallPos = engine::Vector3();
    m_animatedRow.reset();
    m_distanceCycle = 0;
    m_animation = {};
    m_animlist.clear();
    nSouYinIndex = 0;
    targetPos.clear();
    newIndexForMirror = {};
    tempVector = {};
    pausedClips.clear();
    CurrentMirrorRowNum = -1;
    m_effect = {};
    m_target = m_target1 = m_target2 = {};
    // Clear leaves this number alone, so it is set back here to the value it has before the first
    // pattern is drawn.
    nLv91WuShiRandom = 0;
}

}  // namespace game
