/*
 * Stores the steering step and applies it to the running QvTest; storing alone changes nothing
 * there until checkLogic runs.
 */
#include "services/online/DeviceSensitiveUtil.h"

#include "framework/QvTest.h"
#include "services/online/DeviceSettings.h"

namespace game {

int DeviceSensitiveUtil::DefaultQuality() {
    return DeviceSettings::Stored(Key).value_or(DefaultSensitive);
}

int DeviceSensitiveUtil::NextQuality() {
    return DeviceSettings::Next(DefaultQuality());
}

void DeviceSensitiveUtil::SetDefaultSensitive(int sensitive) {
    DeviceSettings::Store(Key, sensitive);
}

void DeviceSensitiveUtil::checkLogic() {
    auto test = QvTest::Instance();
    if (!test) return;
    // The index stays within 0 to 2, as Stored yields nothing else; step 2 gives 120 / 100 = 1.2.
    float buffTime = static_cast<float>(Percentages[static_cast<size_t>(DefaultQuality())]) / 100.0f;
    if (buffTime <= 0.0f) buffTime = 1.0f;
    test->buffTime = buffTime;
}

}  // namespace game
