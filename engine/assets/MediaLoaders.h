#pragma once
// The resource loaders of the media kinds (Texture, Material, Mesh,
// AnimationClip, AudioClip), for the resource registry to install.

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Resources.h"

namespace engine {

std::vector<std::pair<std::string, Resources::Loader>> MediaLoaders();
// How much of their files the media kinds' loaders read first.
std::vector<std::pair<std::string, Resources::HeadSize>> MediaHeadSizes();

}  // namespace engine
