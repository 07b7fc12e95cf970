#include "services/bridge/QvAndroid.h"

#include <string>

#include "engine/Log.h"
#include "services/bridge/NativeUtils.h"

namespace game {

bool QvAndroid::isShowQvNode() {
    if (isShowQvNodeSta == -1) {
        isShowQvNodeSta = NativeUtils::Call_bool("isShowQvNode") ? 1 : 0;
        engine::Log::Error("qv isShowQvNode值为" + std::to_string(isShowQvNodeSta));
    }
    return isShowQvNodeSta == 1;
}

}  // namespace game
