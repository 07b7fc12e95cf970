// The frame switches that the display builds and the other tile code flips,
// and the animation set-up's hook.

#include <string>

#include "framework/Debuger.h"
#include "scene_helpers/FrameAnim.h"
#include "tiles/Tile.h"

namespace game {

// ---- frame switches ----

void Tile::SwitchGround() {
    if (IsGroundSwitchable && tileGroundSwitch) tileGroundSwitch->ShowLast();
}

void Tile::SwitchAddition(bool animSwitch) {
    if (IsAdditionSwitchable && tileAdditionSwitch) tileAdditionSwitch->Next();
    if (animSwitch && tileAdditionSwitch) tileAdditionSwitch->UpdateAlternate();
}

bool Tile::IsAdditionSwitched() {
    return IsAdditionSwitchable && tileAdditionSwitch && tileAdditionSwitch->isLast();
}

void Tile::HideBeam() {
    if (IsBeamSwitchable && tileBeamSwitch) tileBeamSwitch->Hide();
}

// ---- the animation set-up ----

void Tile::CreateAnimator() {
    if (answers.CreateAnimatorHandler) {
        answers.CreateAnimatorHandler(*this);
        return;
    }
    if (statics.saidNoAnimator || !Debuger::EnableLog) return;
    statics.saidNoAnimator = true;
    Debuger::Log("TILE: CreateAnimator has no animation set-up installed; displayed tiles are not animated");
}

}  // namespace game
