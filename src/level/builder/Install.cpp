/*
 * Hooks the segment builder up to the board and to the shared builder as two callbacks, so that
 * those libraries reach it without including it; a call made before InstallLevelBuilder has run
 * does not get here.
 */
#include "level/builder/Install.h"

#include "level/builder/LevelConstructor.h"
#include "track/SmartBoard.h"

namespace game {

void InstallLevelBuilder() {
    SmartBoard::CreateSegmentSource = [](int segmentsTravelled, float segmentOffset,
                                         std::optional<SegmentType> forcedType) {
        return LevelConstructor::CreateSegment(segmentsTravelled, segmentOffset, forcedType);
    };
    shared::LevelConstructor::CreateFakeGroundTileSource = [](MathUtils::IntTrio oldTileIndex,
                                                              MathUtils::IntTrio newTileIndex) {
        return engine::Ref<shared::Tile>(LevelConstructor::CreateFakeGroundTile(oldTileIndex, newTileIndex));
    };
}

}  // namespace game
