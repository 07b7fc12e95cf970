#pragma once
// The shared half of the levitate item: the beginner's free use, which the
// pre-run of a level marks as taken. The item itself is the run outcome's
// (outcome/PropLevitate.h).

namespace game::shared {

class PropLevitate {
public:
    // False while the beginner's free levitate is offered: the first use then
    // costs nothing. The pre-run of a level sets it.
    static inline bool novicePropisUsed = true;
};

}  // namespace game::shared
