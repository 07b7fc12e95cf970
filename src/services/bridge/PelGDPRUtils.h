#pragma once
// The publisher's advert consent glue, a component on the scene object
// "NativeUtils". No country of this game's market enforces the consent
// rules, so the check never asks the phone's side.

#include "engine/core/Behaviour.h"

namespace game {

class PelGDPRUtils : public engine::Behaviour {
public:
    bool checkIsGDPREnforcedCountry() const { return false; }
    // Passes the player's answer to the publisher's consent class.
    void setGDPRAgreedAdStayInformed(bool agreed) const;
};

}  // namespace game
