#pragma once
// The revive heart (item 5): how continuing a run from a checkpoint is paid
// in a world. Not offered (None), free without limit (Infinite: an unlocked
// tie-in level or a world bought off), free through a grant over every world
// (Global: the two-hour unlimited revive or the play package's trial), free
// while the world's count-down runs (Time, started after a rewarded video),
// or paid with hearts (Number). Events 113 (one world) and 114 (every world)
// clear the count-downs when a purchase makes continuing free.

#include "outcome/PropElementBase.h"

namespace game {

class PropReviveHeart : public PropElementBase {
public:
    // The item's one instance (Singleton<PropReviveHeart>).
    static PropReviveHeart& PropFuHuo();

    // The video scene the revive button's advert needs, and the span of the
    // two-hour unlimited revive.
    static constexpr int kVideoScene = 70;
    static constexpr int kUnlimitedReviveHours = 2;

    void RegisterMessage() override;
    void HandleEvent(const EventObject& event) override;

    // The world has checkpoints, no small level is played and the phone can
    // show the video; the small-world number is not read.
    bool CanShow(int worldNumber, int smallWorldNumber) const;
    PropDataModel GetPropDataModel(int worldNumber, int smallWorldNumber) override;
    // Ends the two-hour unlimited revive once its window is over, or when
    // the clock went back before the last recorded time.
    void CheckTwoHorState();

private:
    bool m_subscribed = false;
};

}  // namespace game
