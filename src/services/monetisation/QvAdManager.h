#pragma once
// The studio's advert layer: one scene object holding the current advert
// provider (adItem), through which adverts are loaded and played. So far only
// what the developer test menu reaches is here: its load and play entries
// and the readiness text. No provider is made yet, so every request finds
// none: nothing loads, nothing plays, and nothing is ever ready.

#include <cstdint>
#include <memory>
#include <string>

#include "framework/SingletonMono.h"

namespace game {

// The load state of one advert kind of a provider.
class AD_Sta_Item {
public:
    enum class Sta { Null, Loading, Ready };

    Sta sta = Sta::Null;
    // When the state last changed, milliseconds since 1970 (UTC).
    int64_t staTime = 0;

    // Marks the advert as loading, now.
    void setStaLoading();
    bool isReady() const { return sta == Sta::Ready; }
};

// One advert provider.
class QvAdItem {
public:
    virtual ~QvAdItem() = default;

    AD_Sta_Item reward_prepare;
    AD_Sta_Item insert_prepare;

    virtual void loadRewardVideo() {}
    virtual void showRewardVideo() {}
    virtual void loadInsert() {}
    virtual void showInsert() {}
};

// The AdMob provider.
class QvAd_AdMob : public QvAdItem {};

class QvAdManager : public SingletonMono<QvAdManager> {
public:
    // The current provider; none when no provider is set.
    std::shared_ptr<QvAdItem> adItem;

    void loadRewardVideo();
    // Asks the provider to play a rewarded advert, when there is one.
    void showRewardVideo();
    void loadInsert();
    // Plays the interstitial when it is ready, else asks to load one; true
    // when it played. Writes a line to the engine's error log either way.
    bool playInsertLogic();
    // "插屏是否准备好" + the interstitial-ready flag + "奖励是否准备好" + the
    // rewarded-ready flag (flags as True or False).
    std::string getMessage() const;

    bool isInsertReady() const { return adItem && adItem->insert_prepare.isReady(); }
    bool isRewardReady() const { return adItem && adItem->reward_prepare.isReady(); }
};

}  // namespace game
