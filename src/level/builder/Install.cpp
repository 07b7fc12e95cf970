#include "level/builder/Install.h"

#include "level/builder/LevelConstructor.h"
#include "track/SmartBoard.h"

namespace game {

void InstallLevelBuilder() {
    SmartBoard::CreateSegmentSource = [](int segmentsTravelled, float segmentOffset,
                                         std::optional<SegmentType> forcedType) {
        return LevelConstructor::CreateSegment(segmentsTravelled, segmentOffset, forcedType);
    };
}

}  // namespace game
