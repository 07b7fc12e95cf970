// The ball's looks for the run items: the levitate's effect groups and the
// reversed-steering effect. A group the ball's template lacks is skipped.

#include "ball/Ball.h"

namespace game {

void Ball::ShowFloating() { ShowGroup(FloatingGroup, true); }
void Ball::HideFloating() { ShowGroup(FloatingGroup, false); }
void Ball::ShowFloatingEnd() { ShowGroup(FloatingEndGroup, true); }
void Ball::HideFloatingEnd() { ShowGroup(FloatingEndGroup, false); }
void Ball::ShowXunYunEffects(bool isShow) { ShowGroup(XunYunGroup, isShow); }

void Ball::ShowInvincibleBreathe(float /*time*/) {
    // The glow's breathing curve comes with the ball's effect records; until
    // then the glow keeps its full strength while it is shown.
}

}  // namespace game
