#pragma once
// The shared half of the record of a run saved for a resume in place: what
// the run and the obstacle animation read of it. The in-place revive itself
// belongs to the run's outcome.

#include <cstdint>
#include <vector>

#include "state/ArchivingData.h"

namespace game::shared {

class ArchivingInSituData : public ArchivingData {
public:
    // The ball's kept states that a resume in place replays.
    enum class EBallState : int32_t { None = 0, reverse = 1 };

    // On the one animation pass after a run resumes in place, clip routines
    // restart their clip only for rows at least this many rows ahead of the
    // ball; nearer rows keep the clip time that was restored.
    static inline int32_t restoreAnimDistance = 6;
    // The kept states, emptied at every build of a level.
    static inline std::vector<EBallState> stateList;
};

}  // namespace game::shared
