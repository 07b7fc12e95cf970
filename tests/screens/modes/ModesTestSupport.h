#pragma once
// What the side modes' test programs share: the lock states' hooks put back, the
// advert side scripted with or without a ready video (one that pays at once),
// and a screen's widgets read and tapped by object name.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "platform/Desktop.h"
#include "screens/modes/ModeWidgets.h"
#include "services/monetisation/ADUtils.h"
#include "state/UnlockDataModuleShared.h"

namespace modes_test {

inline void ResetUnlockLevels() {
    game::shared::UnlockDataModule::freeExperienceLevel.clear();
}

inline void NoVideo() {
    platform::Desktop::SetSetting("ads.mode", "scripted");
    platform::Desktop::SetAnswer("Ads", "isRewardVideoReady", {.returns = false});
    game::ADUtils::ResetForTests();
}
inline void Video() {
    platform::Desktop::SetSetting("ads.mode", "grant");
    platform::Desktop::SetAnswer("Ads", "isRewardVideoReady", {.returns = true});
    game::ADUtils::ResetForTests();
}

inline bool Shown(const game::ModeWidgets& widgets, std::string_view name) {
    auto object = widgets.Object(name);
    return object && object->activeSelf();
}
inline std::string TextIn(const game::ModeWidgets& widgets, std::string_view name) {
    auto label = widgets.Label(name);
    return label ? label->text() : std::string("<none>");
}
inline void Tap(const game::ModeWidgets& widgets, std::string_view name) {
    auto object = widgets.Object(name);
    ASSERT_TRUE(object) << name;
    ui::Listener::Get(object)->OnClick();
}

}  // namespace modes_test
