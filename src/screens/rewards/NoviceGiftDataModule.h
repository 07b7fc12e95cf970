#pragma once
// The novice gift's count: checkpoint resumes of a big level, counted from
// the level's start. On an easy level (difficulty 1) every N-th resume past
// the N-th opens the gift's pop-up (N the remote "key_noviceprop_show", 5 by
// default, read at every check). Kept in memory only; the run reaches it
// through the shared half (state/PreRunScreens.h). It hears no event.

#include <string>

#include "screen_registry/DataModule.h"

namespace game {

class NoviceGiftDataModule : public DataModule {
public:
    static constexpr int kDefaultSpacing = 5;

    int deadtime = 0;

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    void InitDeadTime() { deadtime = 0; }
    // A resume of the run while lives are left: counts it when it is a big
    // level's resume from a checkpoint, then opens the pop-up when the
    // level is easy and the count is due.
    static void CheckViewShow();
    // Whether the count-th counted resume brings the gift with spacing n:
    // past n and one more than a multiple of it (the remainder truncating,
    // so a negative n spaces by |n|); with n 0 only the first resume does.
    static bool IsDue(int count, int n);
    // The spacing from the remote value; one that is not a whole number is
    // logged and read as the default.
    static int Spacing();
};

}  // namespace game
