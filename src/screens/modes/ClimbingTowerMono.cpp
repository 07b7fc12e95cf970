/*
 * Runs the tower screen's animations and its health clock from one Update, each part switched by
 * its own flag. The Play methods store the targets and start values and raise the flag, Update
 * advances the part and lowers the flag when a timed one ends, and the Stop methods lower it
 * early. The mask fill and the reset drain share currentTime, so starting either one rewinds it;
 * the shake keeps its own time. The pointing hand takes its floor from ClimbingTowerDataModule
 * when it is asked to show.
 */
#include "screens/modes/ClimbingTowerMono.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Tweens.h"
#include "framework/DateTimeTool.h"
#include "framework/TextFormat.h"
#include "persistence/EncodeConfig.h"
#include "screens/modes/ClimbingTowerDataModule.h"
#include "state/PropUtil.h"

namespace game {

// Minutes are taken modulo 60 after the hours are split off: 3661 seconds give 01:01:01.
std::string ClimbingTowerMono::ClockText(TimeSpan left) {
    const int64_t seconds = left.ticks / TimeSpan::TicksPerSecond;
    return TextFormat::FormatDigits(seconds / 3600, 2) + ":" +
           TextFormat::FormatDigits(seconds / 60 % 60, 2) + ":" + TextFormat::FormatDigits(seconds % 60, 2);
}

// The shake ends where the sine is back at zero: 40 x 0.7853982 is ten pi, five full swings. The
// box therefore comes to rest upright without a jump and stays so until the 2 seconds are up.
float ClimbingTowerMono::ShakeAngle(float seconds) {
    const float t = std::fmod(seconds, kShakePeriod);
    return t < kShakeEnd ? std::sin(40 * t) * 10 : 0;
}

void ClimbingTowerMono::Start() {
    if (playStartHandAni) PlayHandAni(false);
}

void ClimbingTowerMono::Update() {
    const float dt = engine::Time::delta();
    if (playSingleAddAni) {
        currentTime += dt;
        bool done = false;
        if (currentTime >= singleAddTime) {
            // Clamped so that the last frame's fraction is exactly 1 and the mask ends on
            // singleTo, however long the frame was.
            currentTime = singleAddTime;
            playSingleAddAni = false;
            done = true;
        }
        if (singleAddMask)
            singleAddMask->fillAmount = singleFrom + (singleTo - singleFrom) * (currentTime / singleAddTime);
        if (done) {
            if (percent50) percent50->SetActive(true);
            // The callback is moved out of the member before it runs, so it may start another fill
            // and store a new one without replacing the function being executed.
            if (auto callback = std::move(playReward)) callback();
        }
    }
    if (playResetAni) {
        currentTime += dt;
        if (currentTime >= singleAddTime) {
            currentTime = singleAddTime;
            playResetAni = false;
            // The view has set the tower back to floor 1 by the time the drain ends, so the hand
            // appears there; currentLevel still holds the floor the climb had reached.
            PlayHandAni(false);
        }
        const float k = currentTime / singleAddTime;
        for (int floor = 1; floor <= static_cast<int>(maskList.size()); ++floor) {
            auto& mask = maskList[static_cast<size_t>(floor - 1)];
            if (!mask) continue;
            // Floors below the reached one drain from full, the reached one from its own fill,
            // those above are left alone. Reset on floor 3 from 0.5: after one second masks 1 and
            // 2 stand at 0.5 and mask 3 at 0.25.
            if (floor < currentLevel) mask->fillAmount = 1 - k;
            if (floor == currentLevel) mask->fillAmount = singleResetFrom * (1 - k);
        }
    }
    if (playShakeAni && giftBox) {
        shakeTime += dt;
        if (shakeTime >= kShakePeriod) shakeTime = 0;
        giftBox->transform()->SetLocalEulerAngles(engine::Vector3(0, 0, ShakeAngle(shakeTime)));
    }
    if (playTime) {
        // More left than the wait lasts: it began in the future (the clock
        // set back), and is over.
        const TimeSpan left = endTime - DateTimeTool::NowTime();
        if ((left.ticks <= 0 || left > TimeSpan::FromHours(1)) && PropUtil::health() == 0)
            PropUtil::Sethealth(5);
        else if (labelTime)
            labelTime->SetText(ClockText(left));
    }
}

// Without a mask the two seconds still pass and the callback still runs, so the reward does not
// depend on the widget being there.
void ClimbingTowerMono::PlayMaskAni(engine::Ref<ui::Sprite> mask, float from, float to,
                                    std::function<void()> callback, engine::Ref<engine::GameObject> marker) {
    singleAddMask = std::move(mask);
    singleFrom = from;
    singleTo = to;
    playReward = std::move(callback);
    percent50 = std::move(marker);
    currentTime = 0;
    if (singleAddMask) singleAddMask->fillAmount = from;
    playSingleAddAni = true;
}

void ClimbingTowerMono::PlayResetAni(std::vector<engine::Ref<ui::Sprite>> masks, int floor, float from) {
    maskList = std::move(masks);
    currentLevel = floor;
    singleResetFrom = from;
    currentTime = 0;
    playResetAni = true;
}

void ClimbingTowerMono::PlayShakeAni(engine::Ref<engine::GameObject> box) {
    giftBox = std::move(box);
    shakeTime = 0;
    playShakeAni = true;
}

void ClimbingTowerMono::StopShake() {
    playShakeAni = false;
    // The shake can be stopped mid-swing, so the box is turned upright here.
    if (giftBox) giftBox->transform()->SetLocalRotation(engine::Quaternion::identity());
}

// With no stored time, or one that cannot be read, the clock runs an hour from now. That fallback
// is not stored here, so the next call counts a fresh hour.
void ClimbingTowerMono::PlayTime(engine::Ref<ui::Label> label) {
    labelTime = std::move(label);
    const std::string stored = EncodeConfig::GetConfigUnecode(
        EncodeConfig::Key::KEY_RESTORE_HEALTH_TIME,
        DateTimeTool::DateTimeToString(DateTimeTool::NowTime() + TimeSpan::FromHours(1)));
    endTime =
        DateTimeTool::StringToDateTime(stored).value_or(DateTimeTool::NowTime() + TimeSpan::FromHours(1));
    playTime = true;
}

// A fill cut short here does not run its callback, since Update reaches it only while the flag is
// up.
void ClimbingTowerMono::StopAll() {
    StopShake();
    playSingleAddAni = false;
    playResetAni = false;
    playTime = false;
    StopHandAni();
}

void ClimbingTowerMono::PlaceHand(int floor) {
    if (!hand || floor < 1 || floor > static_cast<int>(handPos.size())) return;
    hand->SetActive(true);
    hand->transform()->SetLocalPosition(handPos[static_cast<size_t>(floor - 1)]);
}

void ClimbingTowerMono::PlayHandAni(bool isMove) {
    const int floor = ClimbingTowerDataModule::CurrentLevelIndex();
    if (floor < 1 || floor > ClimbingTowerDataModule::kFloors) return;
    if (!isMove || floor < 2) {
        PlaceHand(floor);
        return;
    }
    // From the floor below to the current one.
    PlaceHand(floor - 1);
    if (!hand) return;
    // The tween is reused once it exists and must be rewound, or a finished one would not play
    // again. For floor 3 it runs from handPos[1] to handPos[2].
    auto move = hand->GetComponent<ui::TweenPosition>();
    if (!move) move = hand->AddComponent<ui::TweenPosition>();
    move->from = handPos[static_cast<size_t>(floor - 2)];
    move->to = handPos[static_cast<size_t>(floor - 1)];
    move->ResetToBeginning();
    move->PlayForward();
}

void ClimbingTowerMono::StopHandAni() {
    if (hand) hand->SetActive(false);
}

}  // namespace game
