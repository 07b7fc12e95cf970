#pragma once
// The analytics layer's scene singleton: it hands the waiting analytics rows
// over (TabrelUtils::Flush) when the app is paused and when it quits, so no
// batched row is lost with the process.

#include "framework/SingletonMono.h"

namespace game {

class QvAnalytics : public SingletonMono<QvAnalytics> {
public:
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
};

}  // namespace game
