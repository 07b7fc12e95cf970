#pragma once
// The home page's top bar of item counters: shields, levitates and lives,
// refreshed on every item change and on the premium purchase. Both add
// buttons run `action` (the home page sets it to a tap on the shop tab).
// It stays subscribed for as long as it lives; the bus skips it once it is
// gone.

#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"
#include "framework/EventSystem.h"

namespace game {

class LogoTopItem : public EventObserver {
public:
    // A count shown as a number, or this once it reaches kMaxShown.
    static constexpr int kMaxShown = 1000;
    static constexpr const char* kManyText = "999+";
    static constexpr const char* kInfiniteText = "\u221e";

    engine::Ref<engine::GameObject> gameobj;
    engine::Ref<ui::Label> shieldCount, levitateCout, ballCount;
    std::function<void()> action;

    explicit LogoTopItem(engine::Ref<engine::GameObject> root);

    // Events 19 (CC_PROP_REFRESH) and 108 (CC_INFINITE).
    void RegisterMessage();
    void FindChild();
    void RefreshUI();
    void HandleEvent(const EventObject& eventObject) override;
    void ShieldAddBtn();
    void LevitateAddBtn();

    // The text of a count.
    static std::string CountText(int count);
};

}  // namespace game
