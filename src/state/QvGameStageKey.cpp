/*
 * Slots are plain integers: a value other than 0, negative ones included, counts as a key.
 * Emptying overwrites them with 0 in place, so their number stays the same.
 */
#include "state/QvGameStageKey.h"

#include <algorithm>

#include "framework/StringBuffer.h"

namespace game {

void QvGameStageKey::setKeys(int32_t index, int32_t value) {
    if (index < 0 || index >= static_cast<int32_t>(keys.size())) return;
    keys[static_cast<size_t>(index)] = value;
}

bool QvGameStageKey::hasValue() const {
    return std::any_of(keys.begin(), keys.end(), [](int32_t key) { return key != 0; });
}

void QvGameStageKey::clearAll() {
    std::fill(keys.begin(), keys.end(), 0);
}

std::string QvGameStageKey::getMessage() const {
    StringBuffer message;
    message.appendNotChange("获得的key 是");
    for (int32_t key : keys) message.appendNotChange(std::to_string(key));
    message.append();
    return message.getMessage();
}

void QvGameStageKey::Update() {
    if (!test_clearValue) return;
    // Without this reset every later frame would empty the slots again and no key picked up would
    // last.
    test_clearValue = false;
    clearAll();
}

void QvGameStageKey::ClearForNewWorld() {
    if (auto stageKey = Instance()) stageKey->clearAll();
}

}  // namespace game
