#pragma once
// The climbing tower's screen (template "Prefab/UI/ClimbingTowerUI"): six
// floors, each with a mask filled by the share reached on it (whole at 100,
// half at 50 to 99), a gift box coloured by pairs and a 50 % marker; the hand
// at the floor to play; at the bottom the health with its refill clock or
// fill button. It hands out a waiting floor reward through the level reward
// screen, resets the climb when the health ran out and starts the current
// floor's world. Nothing in this game opens it.

#include <string>

#include "engine/ui/Sprite.h"
#include "screens/modes/ModeScreen.h"

namespace game {

class ClimbingTowerDataModule;
class ClimbingTowerMono;

class ClimbingTowerViewModule : public ModeScreen {
public:
    bool isCloseAniPlayed = false;
    // The health was filled during this opening (here or by the fill screen).
    bool isFilled = false;

    ClimbingTowerViewModule();
    // Events 80 (health) and 76 (the level reward screen closed).
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& event) override;
    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override;
    void OnClose() override;

    void OnClickClose();
    void OnClickFill();
    void OnClickLevel(int floor);
    void PlayReward();
    void OnReset();
    void SetGiftBox();
    void SetBottom();

    // A floor's share shown by its mask: 1 at 100, 0.5 at 50 to 99, else 0.
    static float FractionOf(int best);
    // The gift box picture of a floor (1 to 6) beside the current floor.
    static std::string GiftBoxPicture(int floor, int currentFloor);

    ClimbingTowerMono* Mono() const;

private:
    ClimbingTowerDataModule* Data() const;
    engine::Ref<ui::Sprite> Mask(int floor) const;
    void ShowPercent(int floor, bool shown) const;
};

}  // namespace game
