// Steps of the ball that other parts of the ball fill in: each says once that
// it does nothing yet, so a run that needs it shows where it stops.

#include "ball/Ball.h"
#include "framework/Debuger.h"

namespace game {

void Ball::Jump(engine::Ref<shared::Tile> /*tile*/, bool /*forced*/, bool /*smart*/) {
    static bool said = false;
    if (said) return;
    said = true;
    Debuger::Log("BALL: Jump does nothing yet; the ball rolls on without a jump arc");
}

}  // namespace game
