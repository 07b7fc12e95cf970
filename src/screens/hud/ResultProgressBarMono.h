#pragma once
// The filler of a result screen's progress bar. A result screen adds it to
// its root each time it lays out its progress, then sets the bar, the
// new-best marker's tween group and whether the run set a new best. From the
// frame after it was added it fills the bar linearly from empty to the run's
// stored progress over one second of game time, plays the marker's animation
// once, from its beginning, in the frame the fill completes when the run set
// a new best, and removes itself. With no progress it removes itself in its
// first frame and leaves the bar empty.
//
// A screen that refreshes its progress adds another one while the first
// still runs: both write the same fill, so the bar ends at the same place.

#include "engine/core/Behaviour.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Tweens.h"

namespace game {

class ResultProgressBarMono : public engine::Behaviour {
public:
    // Set by the adding screen before the first frame.
    engine::Ref<ui::Sprite> mSpriteProgressBar;
    engine::Ref<ui::TweenGroupPlayer> mPTNewScore;  // may be none
    bool mShowNew = false;

    // Percent 0 to 100, read when the component starts.
    int mProgress = 0;
    // Seconds since the component started, and the share of the fill done.
    float mTime = 0;
    float mTimeRate = 0;

    // The run's stored progress: the weekly competition's, the world's or
    // the mini-level's, by the run's mode and level.
    static int RunProgress();

    void Start() override;
    void Update() override;
};

}  // namespace game
