/*
 * Stores the visual mode and copies it to the running QvTest; a newly stored mode reaches it only
 * when checkLogic runs.
 */
#include "services/online/DeviceVisualUtil.h"

#include "framework/QvTest.h"
#include "services/online/DeviceSettings.h"

namespace game {

int DeviceVisualUtil::DefaultQuality() {
    return DeviceSettings::Stored(Key).value_or(DefaultVisual);
}

int DeviceVisualUtil::NextQuality() {
    return DeviceSettings::Next(DefaultQuality());
}

void DeviceVisualUtil::SetDefaultVisual(int visual) {
    DeviceSettings::Store(Key, visual);
}

void DeviceVisualUtil::checkLogic() {
    // Without a QvTest instance nothing is written; the stored mode stays for a later call.
    if (auto test = QvTest::Instance()) test->visualType = DefaultQuality();
}

}  // namespace game
