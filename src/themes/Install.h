#pragma once
// What the themes need at start: the shaders of the game's materials in the
// engine's registry (ThemeShaders.h), before any material or template is
// read, and the component types that only content names. The launcher calls
// it at start, after the lower libraries' installs, whatever the backend;
// tests that load materials or set up the material manager call it too.

namespace game {

void InstallThemes();

namespace detail {
// Calling it links the render-queue follower's registration in.
void LinkRenderQueueModifier();
}  // namespace detail

}  // namespace game
