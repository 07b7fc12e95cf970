#pragma once
// A 3-D text label that shows a measured load time: when its object is made
// it shows the seconds of the current timing stream (Benchmarking) as
// "0.00" followed by " O", and has the stream's time logged with the prefix
// "Debug Scene Start".

#include <string>

#include "engine/core/Behaviour.h"

namespace game {

class DebugTimer : public engine::Behaviour {
public:
    // Set in the scene; nothing reads it.
    std::string version;

    void Awake() override;
};

}  // namespace game
