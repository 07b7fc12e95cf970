/*
 * Sends the levels' best results to the online service and, when asked, writes the levels in its
 * reply back into the progress records. SyncUserData is a chain of callbacks: a user id, then the
 * level list, then the post, then changeUserData on the reply. Progress is read and written
 * through two hooks, and the step that needs an unset hook is given up. The same world test limits
 * which levels go out and which come in.
 */
#include "services/online/SynchronizeDataManager.h"

#include <optional>
#include <string>

#include "config/LocalModelManager.h"
#include "engine/core/Log.h"
#include "framework/Singleton.h"
#include "services/online/LeaderboardDataManager.h"
#include "services/online/OnlineRequestCodes.h"
#include "services/online/OnlineService.h"
#include "state/GameManagerShared.h"

namespace game {

using Json = nlohmann::json;

namespace {
Levels_levelTableModel& Levels() {
    return Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance();
}
// The main worlds, the levels that have progress records.
bool IsWorld(int id) {
    // The range is tested first, so the table is asked only for ids from 1 to TotalWorlds.
    return id >= 1 && id <= shared::GameManager::TotalWorlds && Levels().GetElementById(id);
}

struct BackedUpLevel {
    int id = 0, score = 0, diamonds = 0, crown = 0;
};
// All four fields are required: an entry with an id and a score but no diamonds gives none, rather
// than counting the gap as 0.
std::optional<BackedUpLevel> ReadLevel(const Json& entry) {
    auto field = [&](const char* name) -> std::optional<int> {
        const auto value = OnlineJson::Int32(OnlineJson::Member(entry, name));
        if (!value || *value < 0) return std::nullopt;
        return value;
    };
    const auto id = field("id"), score = field("score"), diamonds = field("diamonds"), crown = field("crown");
    if (!id || !score || !diamonds || !crown || !IsWorld(*id)) return std::nullopt;
    return BackedUpLevel{*id, *score, *diamonds, *crown};
}
}  // namespace

Json SynchronizeDataManager::UploadLevels() {
    Json levels = Json::array();
    const auto& source = LeaderboardDataManager::LevelValuesSource;
    if (!source) return levels;
    for (const auto& row : Levels().GetAllElements()) {
        if (!IsWorld(row.id)) continue;
        const auto values = source(row.id);
        levels.push_back(Json{
            {"id", row.id}, {"score", values.score}, {"diamonds", values.diamonds}, {"crown", values.crown}});
    }
    return levels;
}

int SynchronizeDataManager::changeUserData(const Json& levels) {
    if (!levels.is_array()) {
        engine::Log::Error("SynchronizeDataManager: the backup holds no level list; nothing is restored");
        return 0;
    }
    if (!SetProgressForHandler) {
        engine::Log::Error("SynchronizeDataManager: no progress records are installed; nothing is restored");
        return 0;
    }
    int taken = 0, skipped = 0;
    for (const Json& entry : levels) {
        const auto level = ReadLevel(entry);
        if (!level) {
            ++skipped;
            continue;
        }
        // Ids start at 1 and the handler's index at 0, so level 3 goes to index 2. An id listed
        // twice is passed on twice and counted twice.
        SetProgressForHandler(level->id - 1, level->score, level->diamonds, level->crown, false);
        ++taken;
    }
    if (skipped)
        engine::Log::Error("SynchronizeDataManager: " + std::to_string(skipped) +
                           " backed-up levels could not be read and are left out");
    return taken;
}

void SynchronizeDataManager::SyncUserData(bool isNeedResponse) {
    if (!OnlineService::IsOnline()) return;
    OnlineService::RequestUserId([isNeedResponse](bool ok) {
        if (!ok) {
            engine::Log::Warning("SynchronizeDataManager: no server user id; the save is not uploaded");
            return;
        }
        // Without this test UploadLevels would return an empty list and the post would still go
        // out, with no levels in it.
        if (!LeaderboardDataManager::LevelValuesSource) {
            engine::Log::Error(
                "SynchronizeDataManager: no progress records are installed; nothing is uploaded");
            return;
        }
        // Built only once the user id is there, so the identity fields can carry it and the levels
        // are read as late as possible.
        Json data = OnlineService::IdentityFields();
        data["levels"] = UploadLevels();
        OnlineService::Post(
            OnlineRequestCodes::SAVE_UPLOAD, data,
            [isNeedResponse](const Json& reply) {
                // Member gives null for a missing field, so a reply without "data" or "levels"
                // ends in changeUserData's check for an array.
                if (isNeedResponse)
                    changeUserData(OnlineJson::Member(OnlineJson::Member(reply, "data"), "levels"));
            },
            [](OnlineService::Failure) {
                engine::Log::Warning("SynchronizeDataManager: the save upload was not accepted");
            });
    });
}

}  // namespace game
