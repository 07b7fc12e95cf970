#pragma once
// The front through which the pre-run item selection and the HUD's item
// buttons use a shield or a levitate: whether one is held, arming a shield
// with its analytics row, and a rewarded video that grants one. One per
// process (Singleton<GamePropUseManager>).

namespace game {

class GamePropUseManager {
public:
    // The analytics codes of the videos' advert scenes: scene 1 is the
    // selection before the run, any other value the HUD during it.
    static constexpr int kShieldBeforeRunCode = 67, kShieldInRunCode = 69;
    static constexpr int kLevitateBeforeRunCode = 66, kLevitateInRunCode = 68;

    bool CheckShield() const;
    bool CheckLevitate() const;
    // Arms the shield unless it is armed or flashing; the item is taken only
    // when it absorbs a hit.
    bool UseShield();
    bool UseLevitate();
    void ADWithShield(int scene);
    void ADWithLevitate(int scene);
};

}  // namespace game
