#pragma once
// The novice gift's pop-up: after a collision it announces a free shield,
// after a fall a free levitate, for the resumed run. Closing hands the
// protection to the run's HUD (event 109 with item 3 or 16); nothing is
// added to the inventory. Built from "Prefab/UI/NoviceGift" at every
// opening and destroyed at closing.

#include <string>

#include "ball/BallBase.h"
#include "engine/ui/Label.h"
#include "screen_registry/ViewModule.h"

namespace game {

class NoviceGiftViewModule : public ViewModule, public ILanguage {
public:
    static constexpr const char* kTemplate = "Prefab/UI/NoviceGift";

    std::string GetName() override { return "NoviceGiftViewModule"; }
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnLanguageChange() override;

    void OnClickContinue(const engine::Ref<engine::GameObject>& go);

    // The death of the current showing; the last one stays when the run
    // has none.
    BallBase::DeathType deathtye = BallBase::DeathType::COLLIDE;

    engine::Ref<engine::GameObject> mGo, mSpriteDun, mSpriteLevitate, mButton;
    engine::Ref<ui::Label> mTitle, mTitle2, mLabelContinue, mBtnText;

private:
    void Report(int bonus, int action) const;
};

}  // namespace game
