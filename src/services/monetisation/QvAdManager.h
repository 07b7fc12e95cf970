#pragma once
// The studio's advert layer: one scene object holding the current advert
// provider (adItem), which the advert facade (ADUtils) asks for every advert,
// and the developer test menu's entries. The provider is the one over the
// phone's advert class (QvAd_AdMob); a test or the menu may set another.

#include <memory>
#include <string>

#include "framework/SingletonMono.h"
#include "services/monetisation/QvAd_AdMob.h"

namespace game {

class QvAdManager : public SingletonMono<QvAdManager> {
public:
    // The current provider; none when it is taken away.
    std::shared_ptr<QvAdItem> adItem = std::make_shared<QvAd_AdMob>();

    // The provider of the singleton, or none (no provider, or the singleton
    // is gone because the process is quitting).
    static QvAdItem* Provider();

    void loadRewardVideo();
    // Plays a rewarded video for no scene (the test menu's), when a provider
    // exists; its answer goes through the facade like every other.
    void showRewardVideo();
    void loadInsert();
    // Plays the interstitial when it is ready, else asks to load one; true
    // when it played. Writes a line to the engine's error log either way.
    bool playInsertLogic();
    // "插屏是否准备好" + the interstitial-ready flag + "奖励是否准备好" + the
    // rewarded-ready flag (flags as True or False).
    std::string getMessage() const;

    bool isInsertReady() const { return adItem && adItem->isInsertReady(); }
    bool isRewardReady() const { return adItem && adItem->isRewardReady(); }
};

}  // namespace game
