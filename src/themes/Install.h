#pragma once
// What the themes need at start: the shaders of the game's materials in the
// engine's registry (ThemeShaders.h), before any material or template is
// read. The launcher calls it at start, after the lower libraries'
// installs, whatever the backend; tests that load materials or set up the
// material manager call it too.

namespace game {

void InstallThemes();

}  // namespace game
