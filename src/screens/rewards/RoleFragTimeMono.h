#pragma once
// The spring sale's countdown on a label, added at run time to a sale offer
// by the screen that shows it (which sets mLabelTime): "HH:MM:SS" to the end
// of the sale while it runs. When the sale stops running (its hour is over
// or an offer was bought) it raises CC_ROLE_FRAG_TIME_OVER (68) once, on
// which the sale screen closes and the role collection screen drops its sale
// look; a sale running again later arms it once more.

#include <optional>

#include "engine/core/Behaviour.h"
#include "engine/ui/Label.h"
#include "framework/DateTime.h"

namespace game {

class RoleFragCollectDataModule;

class RoleFragTimeMono : public engine::Behaviour {
public:
    engine::Ref<ui::Label> mLabelTime;
    TimeSpan mSurplusTime;
    // The end of the sale; none when no start is stored or it does not parse.
    std::optional<DateTime> mFinishedTime;
    RoleFragCollectDataModule* mData = nullptr;

    void Start() override;
    void Update() override;

    // The span as "HH:MM:SS": whole hours, minutes and seconds, each padded
    // to two digits.
    static std::string FormatSpan(TimeSpan span);

private:
    bool mOverRaised = false;
};

}  // namespace game
