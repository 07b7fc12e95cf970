#pragma once
// The picture of a world card: the level's full picture when its data is
// complete on the device (the stored perfect flag), its thumbnail otherwise.
// Pictures come from the material manager's built-in tables, or, when world
// pictures come from the level repository (MaterialManager::IsReadLum), from
// the native texture cache (LumManager) with resources as the fallback.
// Level numbers count from 1; the tables are indexed by level number - 1.

#include <string_view>

#include "engine/core/Asset.h"
#include "engine/media/Texture.h"

namespace game::ImageTools {

// The level whose pictures stand in for level numbers below 1.
inline constexpr int kFallbackLevel = 36;
// The picture of a card whose level is not complete on the device.
inline constexpr std::string_view kDefaultWorldPath = "Base/Texture/default_world";

// Level 94 shows its replacement picture first (QvTest::FIX_NEW_LEVEL_IMG).
// From the cache: a complete level's full picture, else its thumbnail, else
// the resource at defaultPath; a level not complete on the device takes its
// thumbnail, else "Base/Texture/default_world", whatever the caller passed.
// Callers pass "Base/Texture/default_world" or "Base/Texture/halloween_world".
engine::Asset<engine::Texture> GetWorldNodeTexture(int levelNumber, std::string_view defaultPath);
// The same without level 94's replacement picture: the level's own full
// picture or thumbnail (the new level's launch page shows it so).
engine::Asset<engine::Texture> GetWorldOwnTexture(int levelNumber, std::string_view defaultPath);
// The picture of a level shown large, filling `fill` (the caller's own
// texture) from the native loader's file where one is used: a complete level
// takes its built-in full picture, else the file of its full picture; an
// incomplete level with built-in pictures takes its built-in thumbnail; then
// the file of its thumbnail, else "Base/Texture/default_world". `fill` is
// answered when a file filled it.
engine::Asset<engine::Texture> GetLevelPicture(int levelNumber, const engine::Asset<engine::Texture>& fill);
// Drops the level's cached full picture and thumbnail (level numbers above 0,
// with the cache in use), then always has the engine free the resources no
// longer in use.
void UnLoadWorldTexture(int levelNumber);

}  // namespace game::ImageTools
