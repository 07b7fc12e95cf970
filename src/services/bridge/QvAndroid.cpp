#include "services/bridge/QvAndroid.h"

#include <string>

#include "engine/Log.h"
#include "platform/AndroidClass.h"
#include "platform/Bridge.h"

namespace game {

bool QvAndroid::isShowQvNode() {
    if (isShowQvNodeSta == -1) {
        isShowQvNodeSta = platform::Bridge::CallBool(platform::AndroidClass::Studio, "isShowQvNode") ? 1 : 0;
        engine::Log::Error("qv isShowQvNode值为" + std::to_string(isShowQvNodeSta));
    }
    return isShowQvNodeSta == 1;
}

}  // namespace game
