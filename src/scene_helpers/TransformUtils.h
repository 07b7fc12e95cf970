#pragma once
// The scene-object helpers in one include: per-axis position, moves and
// speeds, scale, Euler angles, alignment and freezing, hiding by
// displacement, finds and children.

#include "scene_helpers/TransformUtilsAlign.h"
#include "scene_helpers/TransformUtilsAngles.h"
#include "scene_helpers/TransformUtilsFind.h"
#include "scene_helpers/TransformUtilsLook.h"
#include "scene_helpers/TransformUtilsMove.h"
#include "scene_helpers/TransformUtilsPosition.h"
#include "scene_helpers/TransformUtilsScale.h"
