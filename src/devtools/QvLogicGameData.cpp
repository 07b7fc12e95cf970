// The members of the framework's feature switches that read the game's data
// (framework/QvLogic.h).

#include "engine/core/Log.h"
#include "framework/QvLogic.h"
#include "services/monetisation/QvPay.h"
#include "state/GameManagerShared.h"

namespace game {

bool QvLogic::noFailedBuy() {
    if (QvPay::isSupport()) return false;
    engine::Log::Error("不显示钻石购买界面");
    return true;
}

int QvLogic::getCurLevel() {
    return shared::GameManager::WorldNum();
}

}  // namespace game
