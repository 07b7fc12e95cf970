// A reply of the online service from arbitrary text, checked as the reply
// to each request: accepted or refused with a logged reason, never a crash;
// an accepted save restore reply's levels are taken over an empty store.

#include "FuzzInput.h"
#include "engine/io/PlayerPrefs.h"
#include "services/online/OnlineRequestCodes.h"
#include "services/online/OnlineService.h"
#include "services/online/SynchronizeDataManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::QuietEngine();
    namespace codes = game::OnlineRequestCodes;
    for (int request : {codes::USER_ID, codes::SAVE_UPLOAD, codes::GLOBAL_BOARD, codes::CHANGE_USER_DATA,
                        codes::NEW_LEVEL_SCORE, codes::SERVER_TIME, codes::LEADERBOARD_REWARD}) {
        auto reply = game::OnlineService::CheckReply(fuzz::Text(data, size), request);
        if (!reply || request != codes::SAVE_UPLOAD) continue;
        engine::PlayerPrefs::DeleteAll();
        const auto& levels = game::OnlineJson::Member(game::OnlineJson::Member(*reply, "data"), "levels");
        (void)game::SynchronizeDataManager::changeUserData(levels);
    }
    return 0;
}
