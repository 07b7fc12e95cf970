#pragma once
// The follow camera of a run. Its state names are its shared half,
// shared::CameraControl (state/CameraControl.h), so CameraControl::CameraState
// names them here.

#include "state/CameraControl.h"

namespace game {

class CameraControl : public shared::CameraControl {};

}  // namespace game
