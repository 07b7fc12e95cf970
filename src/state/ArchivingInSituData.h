#pragma once
// The shared half of the record of a run saved for a resume in place: what
// the obstacle animation reads of it. The checkpoint records themselves
// belong to the run's outcome.

#include <cstdint>

namespace game::shared {

class ArchivingInSituData {
public:
    // On the one animation pass after a run resumes in place, clip routines
    // restart their clip only for rows at least this many rows ahead of the
    // ball; nearer rows keep the clip time that was restored.
    static inline int32_t restoreAnimDistance = 6;
};

}  // namespace game::shared
