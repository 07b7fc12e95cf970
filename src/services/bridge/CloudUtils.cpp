#include "services/bridge/CloudUtils.h"

#include "services/bridge/NativeUtils.h"

namespace game {

namespace {
// The type code of the remote-value reads.
constexpr int kRemoteValueType = 3;
constexpr int kDefaultInitBallNum = 15;
}  // namespace

int CloudUtils::getInitBallNum() {
    if (!NativeUtils::m_IsEnable) return kDefaultInitBallNum;
    return NativeUtils::Call<int>("getIntValue", {kRemoteValueType, std::string("section_probability"),
                                                  std::string("key_init_ball_num"), kDefaultInitBallNum});
}

}  // namespace game
