#pragma once
// The result of a small level passed for the first time
// ("ResultSmallLevelViewModule", template "Prefab/UI/ResultSmallLevel"): a
// banner over the run's gems against the small level's most gems and a
// button to the next small level; for the sixth small level of a tower world
// a gift instead (3 revive items, granted when the screen opens, event 100
// once) with a button that plays the whole world. Every tap closes all
// screens first.

#include <functional>
#include <string>

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "screens/modes/SmallLevelScreen.h"
#include "screens/rewards/RewardData.h"

namespace game {

class ResultSmallLevelViewModule : public SmallLevelScreen {
public:
    static constexpr const char* redOpenPath = "Icon/red_box_open";
    // The gift of a finished tower world.
    inline static const RewardData kGift{5, 3, "fuhuo"};

    // Starts a level from inside the run; empty, GameTools::EnterLevelInGame
    // does. No library installs it: the tests record it instead.
    static inline std::function<void(int level, int smallLevel)> EnterLevelInGame;

    ResultSmallLevelViewModule();
    void OnOpen() override;

    void OnClickMenu();
    void OnClickLevelByBigLv();
    void OnClickLevelByTower();
    void OnClickLevelw();
    // The back key of a run: close all, leave for the menu.
    void OnCloseEsc();

    engine::Ref<ui::Label> mLabelTitle, mLabelDiamondMax, label_diamond;
    engine::Ref<ui::TweenPosition> mTPBanner;

protected:
    void Bind() override;

private:
    void ShowBanner();
    void ShowGift();
    void ShowGems();
};

}  // namespace game
