#pragma once
// The continue offers' data modules: what the end of a run asks before it
// picks a continue screen (answered to the run through the shared halves in
// state/ContinueDataModulesShared.h, set by InstallScreensStore) and the state the
// screens keep between deaths, in memory: the same-spot death count (over
// the runs of the process) and the in-place continues taken since the level
// was entered (event 79, raised at every new run).

#include <functional>
#include <string>

#include "screen_registry/DataModule.h"
#include "state/ContinueDataModulesShared.h"

namespace game {

// The checkpoint continue (ArchivePointResurrectionViewModule).
class ArchivePointResurrectionDataModule : public DataModule,
                                           public shared::ArchivePointResurrectionDataModule {
public:
    // The checkpoint offer's video.
    static constexpr int kVideoScene = 8;
    // Videos within 24 hours when the remote value gives none; buy offers
    // within 24 hours.
    static constexpr int kVideosPerDay = 5;
    static constexpr int kBuyOffersPerDay = 2;

    // A revive heart is held; or the video may play (its record is over 24
    // hours old or under the remote "key_archiving_dialog_count", online,
    // and a video of scene 8 is ready); or the buy offer's record is over 24
    // hours old or counts fewer than 2.
    static bool CanShow();
    static bool CanShowVideo();
    static bool CanShowBuy();

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}
};

// The in-place continue (InSituResurrectionViewModule).
class InSituResurrectionDataModule : public DataModule, public shared::InSituResurrectionDataModule {
public:
    // In-place continues taken since the level was entered; whether the
    // revive privilege's one use of the run is spent.
    static inline int m_inSituTimes = 0;
    static inline bool m_privilegeUsed = false;

    // 2 to the power of the in-place continues taken.
    static int CalculateRequiredNum();
    // The privilege's use of this run remains and the revive privilege (item
    // 11) runs.
    static bool CanUsePrivilege();

    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    // 79: a new level starts the counts again.
    void HandleEvent(const EventObject& event) override;
};

// The repeated-death video continue (ResurrectionSituViewModule).
class ResurrectionSituDataModule : public DataModule, public shared::ResurrectionSituDataModule {
public:
    // The offer's threshold when the remote value gives none.
    static constexpr int kShowCount = 5;

    // The spot of the last counted death and the deaths there.
    static inline int m_world = -1;
    static inline float m_progress = -1;
    static inline int m_count = 0;

    // The remote "key_situ_open" is not 1, the world is a whole world of
    // difficulty 1 to 3 whose revive heart is paid with hearts, and a
    // checkpoint was reached.
    static bool CheckActivity();
    // Counts a death at the world and the last checkpoint's progress; a new
    // spot starts again at 1.
    static void SetData();
    // Takes the count back when it has just reached the offer.
    static void ReData();
    // Opens the offer when show holds and the count reaches it; otherwise
    // runs next.
    static void ShowView(bool show, const std::function<void()>& next);
    // The count calls for the offer: above the remote "key_situcount_show"
    // (T, default 5) with count mod T = 1; T = 0: the first count only;
    // T = -1: never.
    static bool ReachesOffer(int count);

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    // Forgets the spot, as in a fresh process.
    static void ResetForTests();
};

}  // namespace game
