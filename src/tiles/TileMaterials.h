#pragma once
// The tiles' assignment of a shared material (TileDisplay.cpp).

#include "engine/core/Transform.h"
#include "themes/MaterialName.h"

namespace game {

// Gives the object's renderer, when it has one, the shared material of the
// name: assigned, never copied, so that a theme's recolour reaches every
// displayed tile. Nothing without the material table or the material.
void ShareMaterial(const engine::Ref<engine::Transform>& node, MaterialName name);

}  // namespace game
