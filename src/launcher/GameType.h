#pragma once
// The menu's game types are the framework's (framework/GameType.h), so that
// the run's entries into a level can raise event 2 too.

#include "framework/GameType.h"
