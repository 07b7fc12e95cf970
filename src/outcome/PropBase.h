#pragma once
// An in-run item: a protection the ball carries through a run (the roles'
// passive shield and float, the snow-man shield, the levitate), switched by
// the run into its trigger states when the ball is hit or falls. Every state
// change is reported to the ball's role, which shows the matching effect.

#include <string_view>

#include "state/PropManagerShared.h"

namespace game {

enum class PropType : int { Active = 0, Passive = 1 };

// The registry keys, equal to the names the item classes answer.
namespace PropNames {
inline constexpr std::string_view PropPassiveShield = "PropPassiveShield";
inline constexpr std::string_view PropSnowManShield = "PropSnowManShield";
inline constexpr std::string_view PropPassiveFloating = "PropPassiveFloating";
inline constexpr std::string_view PropFloating = "PropFloating";
}  // namespace PropNames

class PropBase {
public:
    virtual ~PropBase() = default;

    virtual PropType GetPropType() const = 0;
    virtual std::string_view GetName() const = 0;
    virtual void OnRest() {}
    virtual void OnUsing() {}
    virtual void OnEnterTrigger() {}
    virtual void OnStayTrigger() {}
    virtual void OnExitTrigger() {}

    // Stores and reports the state, then runs its action. TriggerEnter moves
    // on to TriggerStay in the same call, so an item never rests in it.
    void SwitchPropState(PropState state);
    // One frame of a triggered item (scaled time): after its duration in
    // TriggerStay it switches to TriggerExit.
    void OnUpdate();

    // Seconds in the trigger states; reset at every change but TriggerStay.
    float m_time = 1;
    PropState m_state = PropState::Reste;
    // Seconds the item stays in TriggerStay; set when it is added.
    float m_duration = 1;
};

}  // namespace game
