/*
 * Cycles and stores the rendering quality, remembering the direction of travel between calls so
 * that the steps run up and down without wrapping.
 */
#include "services/online/DeviceQualityUtil.h"

#include "services/bridge/DeviceQualityChecker.h"
#include "services/online/DeviceSettings.h"

namespace game {

int DeviceQualityUtil::DefaultQuality() {
    if (auto stored = DeviceSettings::Stored(Key)) return *stored;
    return static_cast<int>(DeviceQualityChecker::GetDeviceQuality());
}

int DeviceQualityUtil::NextQuality() {
    const int current = DefaultQuality();
    // At 1 neither test applies and the remembered direction decides: 2 on the way up, 0 on the
    // way down.
    if (current >= DeviceSettings::kHighest) m_goingDown = true;
    if (current <= DeviceSettings::kLowest) m_goingDown = false;
    return current + (m_goingDown ? -1 : 1);
}

void DeviceQualityUtil::SetDefaultQuality(int quality) {
    if (DeviceSettings::Store(Key, quality)) DeviceQualityChecker::RefreshQuality();
}

}  // namespace game
