#pragma once
// The result of a weekly run (template "Prefab/UI/ResultWeekCompetitionUI"):
// the run's percentage with the bar filling over a second, the gems against
// the level's count, the crowns popping in with their sounds, the score with
// its rank figure from the level's score table, and in the lives rule the
// lives left. The menu button leaves the run; play again restarts the level
// as a weekly run.

#include <array>

#include "engine/core/Routine.h"
#include "engine/media/AudioSource.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"
#include "screens/modes/ModeScreen.h"

namespace game {

class ResultDataModule;

class ResultWeekCompetitionViewModule : public ModeScreen {
public:
    ResultWeekCompetitionViewModule();

    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override { Refresh(); }

    void Refresh();
    // A level without crowns hides the group; else the first `count` crowns
    // pop in (with their sounds when sound effects are on) and the others
    // stay in their empty look.
    void SetCrown(int count);
    engine::Routine PlayCrownSound(int times);
    // Every screen closes and the run leaves for the menu (event 10).
    void OnClickMenu();
    // The run restarts on the same level, still a weekly run.
    void OnClickRestart();
    void OnClickClose() { Close(); }

    ResultDataModule* mData = nullptr;
    engine::Ref<ui::Sprite> mSpriteProgressCurrentBar;
    engine::Ref<engine::GameObject> mGameObjCrownNode;
    std::array<engine::Ref<ui::Sprite>, 3> mSpriteFrontCrowns, mSpriteBackCrowns, mSpriteShadeCrowns;
    std::array<engine::Ref<ui::TweenAlpha>, 3> mTAFrontCrowns, mTAShadeCrowns;
    std::array<engine::Ref<ui::TweenScale>, 3> mTSFrontCrowns, mTSShadeCrowns;
    std::array<engine::Ref<engine::AudioSource>, 3> mAudioCrowns;
    engine::Ref<ui::Label> mLabelPercentNum, mLabelDiamond, mLabelMaxDiamond, label_store, label_key_explain,
        label_dis, mLabelRemainBalls;
    engine::Ref<engine::GameObject> m_DiaObj, mGameObjRestart;
    engine::Ref<ui::Sprite> mSpriteMenu, guang;
};

}  // namespace game
