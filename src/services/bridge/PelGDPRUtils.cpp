/*
 * Forwards the player's consent answer to the consent class, or drops it without a log while the
 * bridge is disabled.
 */
#include "services/bridge/PelGDPRUtils.h"

#include "platform/AndroidClass.h"
#include "platform/Bridge.h"
#include "services/bridge/NativeUtils.h"

namespace game {

void PelGDPRUtils::setGDPRAgreedAdStayInformed(bool agreed) const {
    if (!NativeUtils::m_IsEnable) return;
    platform::Bridge::Call(platform::AndroidClass::Consent, "setGDPRAgreedAdStayInformed", {agreed});
}

}  // namespace game
