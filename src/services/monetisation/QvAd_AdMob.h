#pragma once
// The advert providers behind QvAdManager. QvAdItem is the interface: its
// readiness is its load states, and it loads and plays nothing. QvAd_AdMob is
// the provider over the phone's advert class (platform::AndroidClass::Ads):
// it asks the phone's side whether a rewarded video or an interstitial is
// ready (its load state follows the answer), loads and plays them. The
// outcome of a played advert comes back as the advert side's message to
// "NativeUtils" (ADUtils::OnADCallbackMessage), possibly inside the play
// call. While the bridge is disabled nothing is asked and nothing is ready.

#include "services/monetisation/AD_Sta_Item.h"

namespace game {

class QvAdItem {
public:
    virtual ~QvAdItem() = default;

    AD_Sta_Item reward_prepare{"reward"};
    AD_Sta_Item insert_prepare{"insert"};

    virtual bool isRewardReady() { return reward_prepare.isReady(); }
    virtual bool isInsertReady() { return insert_prepare.isReady(); }
    virtual void loadRewardVideo() {}
    virtual void loadInsert() {}
    // Plays the advert of the scene.
    virtual void showRewardVideo(int /*scene*/) {}
    virtual void showInsert(int /*scene*/) {}
};

class QvAd_AdMob : public QvAdItem {
public:
    bool isRewardReady() override;
    bool isInsertReady() override;
    void loadRewardVideo() override;
    void loadInsert() override;
    void showRewardVideo(int scene) override;
    void showInsert(int scene) override;
};

}  // namespace game
