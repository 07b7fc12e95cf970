#pragma once
// The two fragment pop-ups. "FragPopUpViewModule" (template
// "Prefab/UI/FragPopupUI") tells the role fragments of the last milestone
// payment (event 69, kept while closed too) and animates the level's
// milestone bar (FragPopupMono); closing it leads to the role collection
// screen unless the spring sale is open. "FirstCollectFragUI" (template
// "Prefab/UI/FirstCollectFragUI") tells the first collectibles of the
// collection activity and leads to its gift screen.

#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewTools.h"

namespace game {

// The milestone bar (40 %, 70 %, 100 %): two seconds from where the last
// payment started to where the last run reached, lighting the marks passed.
class FragPopupMono : public engine::Behaviour {
public:
    engine::Ref<ui::Sprite> mSpriteProgress, mSpriteReach40, mSpriteReach70, mSpriteReach100;
    int mCurrentNum = 0, mFinalNum = 0;
    float mCurrentProgress = 0, mFinalProgress = 0, mProgress = 0;
    float mCurrentTime = 0, mTotalTime = 2;
    bool mAniFinished = false;

    void Start() override;
    void Update() override;

    struct Bar {
        float start, end;
    };
    // The bar's start and end for the last run's per cent and the fragments
    // it paid.
    static Bar BarFor(int percent, int paid);

private:
    void ShowMarks(float fill);
};

class FragPopupViewModule : public ViewModule {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/FragPopupUI";

    int mFragAddNum = 0;

    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnClickGet();

private:
    engine::Ref<engine::GameObject> mGo;
    ViewTools::GameObjectsByName mDic;
};

class FirstCollectFragUI : public ViewModule {
public:
    static constexpr const char* kTemplatePath = "Prefab/UI/FirstCollectFragUI";

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnClickKnow();
    void OnClickClose();

private:
    engine::Ref<engine::GameObject> mGameObj;
    ViewTools::GameObjectsByName mObjects;
};

}  // namespace game
