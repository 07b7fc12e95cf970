#pragma once
// Turns the text label on its own object into a countdown to m_endTime (an
// offer with a time limit, a revive privilege, a period of unlimited balls).
// The countdown shows while the present lies from m_startTime to m_endTime
// and some time is left; from the first frame that is not so (a start still
// in the future included) it switches itself off for good and calls
// onFinished once. Screens add it to a label's object and set its fields.

#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/ui/Label.h"
#include "framework/DateTime.h"

namespace game {

enum class ETimeFormat : int {
    // "hh:mm:ss": the whole hours left (at least two digits, any number of
    // them), then the minutes and seconds parts.
    HOUR_MINUTE_SECOND = 0,
    // The text of languageID as a pattern: {0} the whole minutes left and {1}
    // the seconds part (at least two digits each), {2} the value of index.
    LANGUAGE_MINUTE_SECOND = 1,
};

class TweenTime : public engine::Behaviour {
public:
    std::function<void()> onFinished;
    DateTime m_startTime;
    DateTime m_endTime;
    ETimeFormat format = ETimeFormat::HOUR_MINUTE_SECOND;
    int languageID = 0;
    int index = 0;
    // The label of this object, taken when the countdown starts.
    engine::Ref<ui::Label> mLabel;

    void Start() override;
    void Update() override;

    // The text shown with `left` to go.
    std::string TextFor(TimeSpan left) const;
};

}  // namespace game
