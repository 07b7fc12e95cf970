#pragma once
// The climbing tower screen's per-frame part, in this order each frame: a
// floor mask's two-second fill (then its 50 % marker and the callback, once),
// the two-second drain of the masks on a reset, the waiting gift box's shake
// (sin(40 t) x 10 degrees for the first quarter turn of every 2 s), and the
// health refill clock, which fills the health to 5 once its time is past.
// It also places the pointing hand beside a floor.

#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "framework/DateTime.h"

namespace game {

class ClimbingTowerMono : public engine::Behaviour {
public:
    static constexpr float singleAddTime = 2.0f;
    static constexpr float kShakeEnd = 0.7853982f;
    static constexpr float kShakePeriod = 2.0f;

    std::function<void()> playReward;
    float currentTime = 0;

    bool playSingleAddAni = false;
    engine::Ref<ui::Sprite> singleAddMask;
    float singleFrom = 0, singleTo = 0;
    engine::Ref<engine::GameObject> percent50;

    bool playResetAni = false;
    std::vector<engine::Ref<ui::Sprite>> maskList;
    int currentLevel = 1;
    float singleResetFrom = 0;

    bool playShakeAni = false;
    engine::Ref<engine::GameObject> giftBox;
    float shakeTime = 0;

    bool playTime = false;
    engine::Ref<ui::Label> labelTime;
    DateTime endTime;

    bool playStartHandAni = false;
    engine::Ref<engine::GameObject> hand;
    std::vector<engine::Vector3> handPos;

    void Start() override;
    void Update() override;

    // The fill of one mask from `from` to `to`; the marker shows and the
    // callback runs when it ends.
    void PlayMaskAni(engine::Ref<ui::Sprite> mask, float from, float to, std::function<void()> callback,
                     engine::Ref<engine::GameObject> marker);
    void PlayResetAni(std::vector<engine::Ref<ui::Sprite>> masks, int floor, float from);
    void PlayShakeAni(engine::Ref<engine::GameObject> box);
    void StopShake();
    void PlayTime(engine::Ref<ui::Label> label);
    void StopTime() { playTime = false; }
    void StopAll();
    // Shows the hand beside the current floor; moving, it starts beside the
    // floor below (floors 2 to 6).
    void PlayHandAni(bool isMove);
    void StopHandAni();

    // The clock's text: whole hours (two digits at least), minutes, seconds.
    static std::string ClockText(TimeSpan left);
    // The box's turn in degrees `seconds` into a shake.
    static float ShakeAngle(float seconds);

private:
    void PlaceHand(int floor);
};

}  // namespace game
