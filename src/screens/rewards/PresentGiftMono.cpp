/*
 * Animates the collectible gauge and rewrites the countdown label every frame. Start reads the end
 * time and sets the gauge's target, Update moves the fill towards it over two seconds, and
 * PurchaseSuccess restarts that movement from the fill on screen. The countdown runs only while
 * mTimeCorrect is set, which needs a stored end time that parses.
 */
#include "screens/rewards/PresentGiftMono.h"

#include <algorithm>
#include <cmath>

#include "dialogs/ViewTexts.h"
#include "engine/core/Time.h"
#include "framework/DateTimeTool.h"
#include "framework/TextFormat.h"
#include "persistence/EncodeConfig.h"
#include "screens/rewards/PresentGiftDataModule.h"

namespace game {

// 50 collectibles give 0.295 and 100 give 0.52. At 200 the line would reach only 0.97, so the full
// count is answered with 1 directly.
std::optional<float> PresentGiftMono::FillFor(int n) {
    n = std::min(n, PresentGiftDataModule::kHigh);
    if (n < 1) return std::nullopt;
    if (n >= PresentGiftDataModule::kHigh) return 1.0f;
    return 0.07f + 0.0045f * static_cast<float>(n);
}

std::string PresentGiftMono::CountdownText(TimeSpan left, EPGTime type) {
    const double days = left.TotalDays();
    // The days are rounded up before the comparison: 3 days and 1 hour becomes 4 and shows days,
    // while exactly 3 days shows the clock as "72:0:0".
    if (std::ceil(days) > 3)
        return TextFormat::Format(TextById(type == EPGTime::activityui ? 279 : 281),
                                  {std::to_string(static_cast<int64_t>(std::ceil(days)))});
    if (days < 0) return TextById(277);
    // The integer division drops fractions of a second; 90061 seconds read "25:1:1".
    const int64_t seconds = left.ticks / TimeSpan::TicksPerSecond;
    const std::string clock = std::to_string(seconds / 3600) + ":" + std::to_string(seconds / 60 % 60) + ":" +
                              std::to_string(seconds % 60);
    return type == EPGTime::activityui ? TextFormat::Format(TextById(280), {clock}) : clock;
}

// An empty or unreadable end time changes nothing, so a finish time read earlier stays in use.
void PresentGiftMono::ReadEndTime() {
    const std::string end = EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_COLLECTION_END_TIME, "");
    if (end.empty()) return;
    if (auto time = DateTimeTool::StringToDateTime(end)) {
        mFinishTime = *time;
        mTimeCorrect = true;
    }
}

float PresentGiftMono::Fill() const {
    return mSpriteGauge ? mSpriteGauge->fillAmount : 0.0f;
}

void PresentGiftMono::SetFill(float fill) {
    if (mSpriteGauge) mSpriteGauge->fillAmount = fill;
}

void PresentGiftMono::Start() {
    ReadEndTime();
    mFragNum = std::min(PresentGiftDataModule::GetFragNum(), PresentGiftDataModule::kHigh);
    // With nothing collected the target keeps its initial 0.07, equal to the start, and the gauge
    // rests there.
    if (auto fill = FillFor(mFragNum)) mFillEnd = *fill;
}

void PresentGiftMono::Update() {
    // The frame that passes two seconds can overshoot, so the progress is clamped. From 0.07 to
    // 0.52, one second gives 0.295.
    if (mOpenOther && mTime <= 2) {
        mTime += engine::Time::delta();
        SetFill(mFillStart + (mFillEnd - mFillStart) * std::clamp(mTime / 2, 0.0f, 1.0f));
    } else if (mGaugeAdd) {
        // Runs once per fill to land exactly on the target; with mOpenOther false it is the whole
        // change, without animation.
        SetFill(mFillEnd);
        mGaugeAdd = false;
    }
    if (!mTimeCorrect) return;
    mSurplusTime = mFinishTime - DateTimeTool::NowTime();
    if (mLabelTime) mLabelTime->SetText(CountdownText(mSurplusTime, type));
}

void PresentGiftMono::PurchaseSuccess() {
    ReadEndTime();
    mFragNum = PresentGiftDataModule::GetFragNum();
    mGaugeAdd = true;
    mTime = 0;
    if (mFragNum < 1) return;
    mFragNum = std::min(mFragNum, PresentGiftDataModule::kHigh);
    // The start must be taken from the gauge before the target moves, or the bar would jump.
    // Without a gauge it is 0.
    mFillStart = Fill();
    if (auto fill = FillFor(mFragNum)) mFillEnd = *fill;
}

void PresentGiftMono::ChangeGauge() {
    const float fill = Fill();
    int reached = 0;
    // The marks stand 0.06 apart, from 0.13 for the first to 0.97 for the fifteenth. A fill of
    // 0.52 passes 0.49 but not 0.55, so 7 marks are reached.
    for (int k = 1; k <= 15; ++k)
        if (fill >= 0.07f + 0.06f * static_cast<float>(k)) reached = k;
    if (reached > 0) Change(reached);
}

void PresentGiftMono::Change(int k) {
    // Changes the first k marks, stops at the list's end and passes over empty entries; marks
    // beyond k are not set back.
    for (int i = 0; i < k && i < static_cast<int>(mSpriteScaleList.size()); ++i)
        if (auto& sprite = mSpriteScaleList[static_cast<size_t>(i)]) {
            sprite->spriteName = "pg_normal_arrive";
            sprite->color = engine::Color::white();
        }
}

}  // namespace game
