#pragma once
// The result welfare's count-down, on the "Time" object of its template:
// once per frame it hands the fraction of time left to its callback, then
// takes the frame time off. Once the time has run below 0 it reads 0, hands
// that on as the last call and destroys its own object, so the last call is
// always with exactly 0.

#include <functional>

#include "engine/core/Behaviour.h"

namespace game {

class ResultWelfareCountDown : public engine::Behaviour {
public:
    float mTotalTime = 5;
    float mCurrentTime = 0;
    std::function<void(float fractionLeft)> changeProgressDelegate;

    void Start() override { mCurrentTime = mTotalTime; }
    void Update() override;
};

}  // namespace game
