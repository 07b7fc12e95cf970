#pragma once
// The in-place revive snapshot of a run: its shared half
// (state/ArchivingInSituDataShared.h) holds the record and the ball's kept
// states; replaying those states on a resume needs the ball and the
// steering, which are here.

#include "state/ArchivingInSituDataShared.h"

namespace game {

class ArchivingInSituData : public shared::ArchivingInSituData {
public:
    // Re-applies every kept reverse state but except: flips the reversed
    // steering and shows the ball's matching effect. A resume on the
    // start-reverse bean passes reverse, so that eating the bean again
    // applies it.
    static void EatBean(EBallState except);
};

}  // namespace game
