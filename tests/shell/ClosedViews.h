#pragma once
// Records, in order, the screen names that the close event carries.

#include <string>
#include <vector>

#include "framework/EventSystem.h"
#include "framework/Singleton.h"

namespace test {

struct ClosedViews : game::EventObserver {
    std::vector<std::string> names;
    ClosedViews() {
        game::Singleton<game::EventSystem>::GetSingleton().SubscribeEvent(
            game::LocalMessageType::CC_CLOSE_VIEW, this);
    }
    void HandleEvent(const game::EventObject& event) override {
        if (const auto* name = event.GetPayload<std::string>()) names.push_back(*name);
    }
};

}  // namespace test
