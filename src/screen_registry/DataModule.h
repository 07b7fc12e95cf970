#pragma once
// A data module: a Module that keeps the state of one feature, registered
// under its name at start-up and reached by that name from anywhere.

#include "framework/EventSystem.h"

namespace game {

class DataModule : public Module {};

}  // namespace game
