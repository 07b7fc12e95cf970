#pragma once
// The save backup on the online service: SyncUserData uploads every level's
// bests, and a reply that carries a backup restores it (changeUserData).
//
// Upload (request SAVE_UPLOAD), in "data" beside the identity fields:
//   {"levels": [{"id": <level>, "score": <best percent>, "diamonds": n, "crown": n}, ...]}
// one entry per main world of the level table, in table order. A restore
// takes the same shape from the reply's "data"."levels". Its entries are
// checked one by one (a main world of the level table, whole numbers of 0 or
// more); a bad entry is logged and left out, a reply without the list
// restores nothing, and each level keeps the better of its local and
// backed-up values, so a restore never loses local progress.

#include <functional>

#include <nlohmann/json.hpp>

namespace game {

class SynchronizeDataManager {
public:
    // ProgressManager.SetProgressFor(world index, percent, gems, crowns,
    // IsRecord), which lies above this library; the outcome sets it when it
    // installs. Unset: nothing can be restored.
    // Set by InstallOutcome().
    static inline std::function<void(int worldIndex, int percent, int gems, int crowns, bool IsRecord)>
        SetProgressForHandler;

    // Online only: a server user id first when none is stored, then the
    // upload. With isNeedResponse the reply's backup is restored.
    static void SyncUserData(bool isNeedResponse);
    // The upload's level list.
    static nlohmann::json UploadLevels();
    // Restores the backed-up levels; answers how many entries were taken.
    static int changeUserData(const nlohmann::json& levels);
};

}  // namespace game
