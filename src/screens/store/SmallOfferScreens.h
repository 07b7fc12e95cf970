#pragma once
// The store's small pop-ups of a run: the unlimited-lives purchase, the
// heart-guidance purchase pop-up, the revive-activity video, the item
// message and the 24-hour play package's offer. Widgets by name, each may be
// missing: "btn_buy" (or "btn_video") and "btn_close" (the play package's
// quit button is "btn_quit"); an offer of a product shows its picture,
// amount and price (OfferScreen::ShowProduct), the revive video the minutes
// it makes revives free for in "label_amount".

#include "screens/store/OfferScreen.h"

namespace game {

// The unlimited-lives offer, opened by the result screen's charge button:
// its buy button is the HUD's purchase of product 14; it closes once the
// purchase is recorded (event 13).
class PurchaseInfiniteBallViewModule : public OfferScreen {
public:
    static constexpr int kPremiumProduct = 14;

    PurchaseInfiniteBallViewModule();
    void OnOpen() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    void OnClickBuy();

protected:
    void Bind(const ViewTools::GameObjectsByName& objects) override;
};

// The heart-guidance pop-up of a checkpoint continue: buying the revive
// package ends the revive hearts' count-downs (event 114) and resumes at the
// checkpoint; closing (as the back key) opens the checkpoint offer.
class ArchivingPopViewModule : public OfferScreen {
public:
    static constexpr int kRevivePackageProduct = 10;

    ArchivingPopViewModule();
    void OnOpen() override;
    void OnClickBuy();
    void OnClickClose();

protected:
    void Bind(const ViewTools::GameObjectsByName& objects) override;
};

// The revive-activity screen of the HUD's revive button: its video (scene
// 41) pays out as event 115, which the button hears too; the screen stays
// open until then, so a video that fails leaves the offer up.
class ReviveActiviyViewModule : public OfferScreen {
public:
    static constexpr int kVideoScene = 41;
    // The remote value of the free revives' seconds, its default, and the
    // text of the minutes it shows ("{0}分钟").
    static constexpr const char* kFreeTimeKey = "key_fuhuoactivity_time";
    static constexpr int kFreeSeconds = 300;
    static constexpr int kMinutesText = 3006;

    ReviveActiviyViewModule();
    void OnOpen() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    // 115 with scene 41: the video paid, the screen closes.
    void HandleEvent(const EventObject& event) override;
    void OnClickVideo();

protected:
    void Bind(const ViewTools::GameObjectsByName& objects) override;
};

// An item's message; its button closes it.
class PropMessageViewModules : public OfferScreen {
public:
    PropMessageViewModules();

protected:
    void Bind(const ViewTools::GameObjectsByName& objects) override;
};

// The 24-hour play package's offer. Opening marks it shown for the day;
// buying opens the package; quitting asks the retain pop-up (event 83,
// PlayPackage), which closes the offer when the player leaves it.
class PlayPackageViewModule : public OfferScreen {
public:
    static constexpr int kPlayPackageProduct = 18;

    PlayPackageViewModule();
    void OnOpen() override;
    void OnClickBuy();
    void OnClickQuit();

protected:
    void Bind(const ViewTools::GameObjectsByName& objects) override;
};

}  // namespace game
