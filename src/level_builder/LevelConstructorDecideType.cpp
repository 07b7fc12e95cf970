// The decoding of a layout cell's tile value into a made tile.

#include <exception>
#include <string>

#include "config/CrownRandom.h"
#include "config/RandomTile.h"
#include "framework/Debuger.h"
#include "level_builder/LevelConstructor.h"
#include "level_builder/TileValTable.h"
#include "state/GameManagerShared.h"

namespace game {

namespace {

using Form = TileValEntry::Form;

// The first decoder's table ends here; the values above are the second
// decoder's.
constexpr int kLastDenseTileVal = 1020;
// The two ranges meet without a gap: 1020 still goes through the form switch in DecideType, while
// 1021 is the lowest value DecideForALotCase accepts.
constexpr int kFirstALotTileVal = 1021;

void LogUnknownTileVal(int tileTypeVal) {
    Debuger::LogError("Error DTY_UFK - unable to find TileVal number '" + std::to_string(tileTypeVal) + "'");
}

// Applies the one step a table row may ask for beyond the arguments of MakeAsset. It needs a
// finished tile, so MakeRow checks for an empty result before calling it.
void RunPostStep(Tile& tile, TileValRow::PostStep postStep) {
    switch (postStep) {
        case TileValRow::PostStep::None:
            break;
        case TileValRow::PostStep::SecondFloor:
            tile.IsSecondFloor = true;
            break;
        case TileValRow::PostStep::Hidden:
            tile.HideRoot(true);
            break;
        case TileValRow::PostStep::OutsideWall:
            // Stores the position the tile has right after its making, before SetupCurrentTile
            // runs on it. Decoding such a value again, as CreateFakeTile can, appends another
            // entry.
            shared::GameManager::mOutTileDanger.push_back(tile.GetPosition());
            break;
    }
}

}  // namespace

// The value travels beside the row, so a tile made from a substitute row, such as noStar or a
// shifted variant, is still made under the layout's own value.
engine::Ref<Tile> LevelConstructor::MakeRow(const TileValRow& row, int typeVal, float segmentOffset,
                                            int segmentNum, int rowNum, int tileNum, bool tileFlipped) {
    engine::Ref<Tile> tile =
        MakeAsset(typeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped, row.kind, row.ground,
                  row.pickup, row.danger, row.anim, row.direction, row.edge, row.animValue);
    if (tile) RunPostStep(*tile, row.postStep);
    return tile;
}

engine::Ref<Tile> LevelConstructor::DecideType(int tileTypeVal, float segmentOffset, int segmentNum,
                                               int rowNum, int tileNum, bool tileFlipped) {
    // A failure anywhere in the making leaves the cell empty; the segment is
    // built on.
    try {
        if (tileTypeVal >= 0 && tileTypeVal <= kLastDenseTileVal) {
            const TileValEntry& entry = TileValTable::Find(tileTypeVal);
            engine::Ref<Tile> tile;
            switch (entry.form) {
                case Form::NoTile:
                    // An intended empty cell: it returns at once, without the error that an empty
                    // tile gets further down.
                    return {};
                case Form::NoRow:
                    // Leaves the switch without returning, so the value goes on to
                    // DecideForALotCase. That refuses everything below 1021, and the cell ends up
                    // empty with an error logged.
                    break;
                case Form::Plain:
                    tile = MakeRow(entry.row, tileTypeVal, segmentOffset, segmentNum, rowNum, tileNum,
                                   tileFlipped);
                    break;
                case Form::CrownSlot: {
                    // Each crown slot decided while crowns are random takes the
                    // pool's next slot, so the cells' visiting order decides
                    // which cell stands for which slot.
                    if (!CrownRandom::getCrownRandomEanble()) {
                        tile = MakeRow(entry.row, tileTypeVal, segmentOffset, segmentNum, rowNum, tileNum,
                                       tileFlipped);
                        break;
                    }
                    int32_t crownIndex = 0;
                    const CrownRandom::CrownType content =
                        shared::GameManager::m_CrownRandom.GetCrownTypeOnCreate(crownIndex);
                    if (content == CrownRandom::CrownType::NOTHING) {
                        // A slot without a crown still fills the cell, but from the noStar row,
                        // and the tile's CrownIndex is left alone.
                        tile = MakeRow(entry.noStar, tileTypeVal, segmentOffset, segmentNum, rowNum, tileNum,
                                       tileFlipped);
                        break;
                    }
                    tile = MakeRow(entry.row, tileTypeVal, segmentOffset, segmentNum, rowNum, tileNum,
                                   tileFlipped);
                    // Ties the tile to its slot in the pool; this can only be done once the making
                    // has succeeded.
                    if (tile) tile->CrownIndex = crownIndex;
                    break;
                }
                case Form::RandomVariant: {
                    // One draw from the bag per cell; the value stays, only the
                    // danger shows the variant.
                    const int32_t variant = RandomTile::StartRandom();
                    // A draw outside 1 to kRandomVariants leaves the cell empty without an error,
                    // before it can shift the danger to an unrelated member.
                    if (variant < 1 || variant > TileValTable::kRandomVariants) return {};
                    // A copy, because the entry belongs to the table and serves every later cell
                    // with this value.
                    TileValRow row = entry.row;
                    // Variant 1 keeps the row's own danger and variant 3 gives the member two
                    // further on, so the dangers of the variants must stay consecutive and in
                    // order in DangerType.
                    row.danger = static_cast<Tile::DangerType>(static_cast<int>(row.danger) + variant - 1);
                    tile = MakeRow(row, tileTypeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped);
                    break;
                }
            }
            if (entry.form != Form::NoRow) {
                // Also reached when the value is in the table but MakeAsset returned nothing, so
                // the message does not prove that the value is unknown.
                if (!tile) LogUnknownTileVal(tileTypeVal);
                return tile;
            }
        }
        engine::Ref<Tile> tile =
            DecideForALotCase(tileTypeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped);
        if (!tile) LogUnknownTileVal(tileTypeVal);
        return tile;
    } catch (const std::exception&) {
        // The exception's own text is dropped; the log shows only which tile value failed.
        LogUnknownTileVal(tileTypeVal);
        return {};
    }
}

// Takes Plain entries only. Any other form above 1020 comes back empty and DecideType logs it.
engine::Ref<Tile> LevelConstructor::DecideForALotCase(int tileTypeVal, float segmentOffset, int segmentNum,
                                                      int rowNum, int tileNum, bool tileFlipped) {
    if (tileTypeVal < kFirstALotTileVal || tileTypeVal > kMaxTileVal) return {};
    const TileValEntry& entry = TileValTable::Find(tileTypeVal);
    if (entry.form != Form::Plain) return {};
    return MakeRow(entry.row, tileTypeVal, segmentOffset, segmentNum, rowNum, tileNum, tileFlipped);
}

}  // namespace game
