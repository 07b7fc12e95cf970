#pragma once
// The checkpoint continue offer (template
// "Prefab/UI/ArchivePointResurrectionUI"): the run goes on from the last
// checkpoint, paid with a revive heart, free while the world's revive heart
// is free (unlimited, a global grant or its count-down), paid by a video of
// scene 8 (which also grants the lives stored under KEY_ARCHIVING_FREE_BALL)
// or by buying the world's unlimited continues with diamonds at the price of
// its difficulty (event 113 with the world); with too few diamonds the
// diamond shop opens, and a pack bought there completes the purchase.
// Declining stores the run and opens the result screen, as the back key does.
//
// Widgets by name, each may be missing: "label_title" (text 485), "btn_free",
// "btn_heart", "label_heart" (the hearts held), "btn_video", "btn_buy" with
// "label_price" (the diamonds of the world's unlimited continues),
// "label_time" (the free count-down, "mm:ss"), "btn_close", and "buttons"
// (the grid the choices stand in, laid out again as they show and hide).

#include <string>

#include "engine/ui/Label.h"
#include "outcome/PropTime.h"
#include "screens/store/OfferScreen.h"
#include "services/monetisation/IAdsReceiver.h"

namespace game {

class ArchivePointResurrectionViewModule : public OfferScreen, public IAdsReceiver {
public:
    // The diamonds a world's unlimited continues cost by its difficulty
    // (1 to 6): 60 below 2, 120 for 2 and 3, 180 from 4.
    static int UnlimitedPrice(int difficulty);
    // The difficulty of the world's level-table row; 1 for a world without one.
    static int DifficultyOf(int world);
    // The lives a video grants when none are stored.
    static constexpr const char* kFreeLives = "3";

    ArchivePointResurrectionViewModule();

    // The free-revive count-down's ticks while open; the offer's buttons
    // by what the world's revive heart answers. Showing the buy offer counts
    // it for the day.
    void OnOpen() override;
    void OnClose() override;

    // Continuing is free in this world now.
    static bool IsFree();
    void OnClickFree();
    void OnClickHeart();
    void OnClickVideo();
    void OnClickBuy();
    void OnClickClose();

    void Ads_Call_Success(int scene) override;
    void Ads_Call_Failure(int scene) override;

protected:
    void Bind(const ViewTools::GameObjectsByName& objects) override;

private:
    void Refresh();
    void Resume();

    engine::Ref<ui::Label> m_heartLabel, m_timeLabel;
    engine::Ref<engine::GameObject> m_free, m_heart, m_video, m_buy;
    PropTimeSubscription m_subscription;
};

}  // namespace game
