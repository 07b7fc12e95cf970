/*
 * Connects the segment builder to the libraries below it through capture-free callbacks: the
 * board's source of new segments and the shared builder's set of answers. Tiles go out as
 * shared::Tile references, and section searches all run through one kept list.
 */
#include "level_builder/Install.h"

#include "level_builder/LevelConstructor.h"
#include "track/SmartBoard.h"

namespace game {

namespace {
// One section kept for every search, with room made for a large one when
// the program starts (as the tiles keep their buffers).
LevelConstructor::Section searchedSection = [] {
    LevelConstructor::Section made;
    made.ReserveSpare(64);
    return made;
}();
}  // namespace

void InstallLevelBuilder() {
    SmartBoard::CreateSegmentSource = [](int segmentsTravelled, float segmentOffset,
                                         std::optional<SegmentType> forcedType) {
        return LevelConstructor::CreateSegment(segmentsTravelled, segmentOffset, forcedType);
    };
    // The whole set is assigned at once, so an answer not named here falls back to its default.
    shared::LevelConstructor::answers = {
        .CreateFakeGroundTileSource =
            [](MathUtils::IntTrio oldTileIndex, MathUtils::IntTrio newTileIndex) {
                return engine::Ref<shared::Tile>(
                    LevelConstructor::CreateFakeGroundTile(oldTileIndex, newTileIndex));
            },
        .CreateFakeTileSource =
            [](MathUtils::IntTrio oldTileIndex, MathUtils::IntTrio newTileIndex) {
                return engine::Ref<shared::Tile>(
                    LevelConstructor::CreateFakeTile(oldTileIndex, newTileIndex));
            },
        .GetTileSectionSource =
            [](MathUtils::IntTrio tileIndex, std::vector<MathUtils::IntTrio>& indices) {
                LevelConstructor::Section& section = searchedSection;
                // The search writes over the last one's result, so the indices are copied out at
                // once; they are added behind whatever the caller's vector already holds.
                LevelConstructor::GetTileSection(tileIndex, section);
                for (int32_t i = 0; i < section.Length(); ++i) indices.push_back(section.Item(i));
            },
    };
}

}  // namespace game
