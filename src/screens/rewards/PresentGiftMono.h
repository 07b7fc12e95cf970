#pragma once
// The gift screen's per-frame part: the gauge's two-second fill from its start
// to the fill of the collectibles held (0.07 + 0.0045 n, full at 200), and
// the activity's countdown: days while more than three are left (text 279,
// or 281 in the login form), then "h:m:s" unpadded with the hours floored
// (inside text 280 in the activity form), text 277 once the end is past.

#include <optional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/DateTime.h"

namespace game {

class PresentGiftMono : public engine::Behaviour {
public:
    enum class EPGTime { login = 0, activityui = 1 };

    EPGTime type = EPGTime::activityui;
    bool mOpenOther = true;
    engine::Ref<ui::Label> mLabelTime;
    std::vector<engine::Ref<ui::Sprite>> mSpriteScaleList;
    engine::Ref<ui::Sprite> mSpriteGauge;

    void Start() override;
    void Update() override;
    // Re-reads the end and the count and grows the gauge from where it stands.
    void PurchaseSuccess();
    // Marks the scale marks the gauge has reached.
    void ChangeGauge();
    void Change(int k);

    // The fill for n collectibles; none (the target stays) below 1.
    static std::optional<float> FillFor(int n);
    // The countdown's text for the time left.
    static std::string CountdownText(TimeSpan left, EPGTime type);

    bool mTimeCorrect = false;
    float mFillEnd = 0.07f, mFillStart = 0.07f, mTime = 0;
    bool mGaugeAdd = true;
    int mFragNum = 0;
    DateTime mFinishTime;
    TimeSpan mSurplusTime;

private:
    void ReadEndTime();
    float Fill() const;
    void SetFill(float fill);
};

}  // namespace game
