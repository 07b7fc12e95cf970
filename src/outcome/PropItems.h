#pragma once
// The in-run item classes. Only the levitate (PropFloating) acts on its own;
// the roles' passive items and the snow-man shield only absorb while they are
// triggered, and their looks are the role's (PropManager reports every state
// change to it).

#include <string_view>

#include "outcome/PropBase.h"

namespace game {

// A passive item: nothing of its own beyond its name.
template <const std::string_view& PropName>
class PassiveProp : public PropBase {
public:
    static constexpr std::string_view Name = PropName;
    PropType GetPropType() const override { return PropType::Passive; }
    std::string_view GetName() const override { return Name; }
};

// A role's passive float, for the role's own duration.
class PropPassiveFloating : public PassiveProp<PropNames::PropPassiveFloating> {};
// A role's passive shield, for the role's own duration.
class PropPassiveShield : public PassiveProp<PropNames::PropPassiveShield> {};
// The snow role's snow-man shield, 0.7 s.
class PropSnowManShield : public PassiveProp<PropNames::PropSnowManShield> {};

// The levitate of a run, 3 s: it carries the ball over one fall, paid when
// it triggers, and never arms again once it has ended.
class PropFloating : public PassiveProp<PropNames::PropFloating> {
public:
    void OnUsing() override;
    void OnEnterTrigger() override;
    void OnExitTrigger() override;

    // Drops the run's levitate from the items; whether one is registered,
    // armed or not.
    static void ResetFloating();
    static bool HasFloating();

    // The levitate is still available.
    bool mIsUseSheild = true;
};

}  // namespace game
