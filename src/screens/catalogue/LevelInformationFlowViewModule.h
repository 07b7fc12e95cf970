#pragma once
// The level information screen of one trial level (the one event 78 named):
// its picture, titles and best record, and the ways to unlock it. With fewer
// fragments than the level needs it offers the two fragment packs and the
// day's free claim (at most seven ever, one a calendar day), else the
// spending of the fragments, which unlocks the level and plays the reveal
// screen; besides, the level's unlock product, play now and a way back to
// the menu strip. An unlock (spent fragments after the reveal, a bought
// unlock, the rewarded video of scene 23) enters the level, from the menu or
// from a run. Built from "Prefab/UI/LevelInformationFlowUI" at every opening
// and destroyed at closing; the fragment count on it is a
// LevelInformationFlowMono.

#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "screen_registry/ViewModule.h"
#include "screen_registry/ViewTools.h"
#include "services/monetisation/IAdsReceiver.h"

namespace game {

class LevelInformationDataModule;
class Prop_product;
class LevelInformationFlowMono;

class LevelInformationFlowViewModule : public ViewModule, public ILanguage, public IAdsReceiver {
public:
    static constexpr const char* kTemplate = "Prefab/UI/LevelInformationFlowUI";
    // The fragment packs.
    static constexpr int kGoodsOneProduct = 1023, kGoodsTwoProduct = 1024;
    // The background's height from its top with the fragment offers, and
    // with the one unlock by fragments.
    static constexpr int kOffersHeight = 990, kSpendHeight = 795;

    // The unlock button's purchase for a level: the product, the scenes of
    // its start and failure rows and its failure handler.
    struct UnlockPurchase {
        int productId;
        int startScene;
        int failureScene;
        void (LevelInformationFlowViewModule::*onFailure)(int);
    };
    static UnlockPurchase UnlockPurchaseOf(int level);
    // The activity scene of spending fragments on a level.
    static int SpendSceneOf(int level);
    // The products whose purchase enters the level.
    static bool EntersLevel(int productId);

    std::string GetName() override;
    // Events 0 (texts) and 19 (layout), acted on only while open.
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& eventObject) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;
    void OnLanguageChange() override;
    void Ads_Call_Success(int scene) override;

    // The groups and the background by the fragments held, and the count
    // counting on.
    void Refresh();
    // The best gems, percentage and crowns of the level.
    void RefreshProgress();
    // One pass of the free-claim routine: texts, amount and button.
    void RefreshFreeClaim();

    void OnClickGo();
    void OnClickGet();
    void OnClickPurchaseUnlock();
    void OnClickPlayNow();
    void OnClickItemUnlock();
    void OnClickGoodsOne();
    void OnClickGoodsTwo();
    void OnClickClose();

    // The reveal screen's end after spending fragments.
    void AniCallBack();
    void PaySuccess(const Prop_product& product);
    void PayUnlockWystraFailed(int code);
    void PayUnlockWystraRemixFailed(int code);
    void PayUnlockBrenmoorRemixFailed(int code);
    void PayUnlockwystra2Failed(int code);
    void PayUnlockBrenmoorFailed(int code);
    void Pay35LevelFragFailed(int code);
    void Pay75LevelFragFailed(int code);

    engine::Ref<engine::GameObject> mGO;
    engine::Ref<LevelInformationFlowMono> mMono;
    engine::Ref<ui::Button> mBtnGet;

private:
    engine::Routine WaitForRefreshFreeClaim();
    // The claim texts for `count` claims made; returns whether a claim is
    // open now.
    bool WriteClaimTexts(int count);
    // Into the level after an unlock, from the menu or from a run, then
    // closed; the advert's entry also closes the full-screen tip in the menu.
    void EnterLevel(bool byAdvert);
    void Purchase(int productId, int startScene, void (LevelInformationFlowViewModule::*onFailure)(int));
    void PayFailed(int scene);
    int Level() const;

    template <class T>
    engine::Ref<T> Find(std::string_view name) const;
    engine::Ref<engine::GameObject> Object(std::string_view name) const;
    void SetText(std::string_view name, const std::string& text) const;
    void SetTextById(std::string_view name, int textId) const;
    void Show(std::string_view name, bool show) const;
    void Place(std::string_view name, float x, float y) const;

    LevelInformationDataModule* mData = nullptr;
    ViewTools::GameObjectsByName m_objects;
};

}  // namespace game
