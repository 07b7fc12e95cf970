#pragma once
// Live particles as quads facing the camera, sized by each particle's size
// and tinted by its colour, drawn from a soft round dot texture.

#include "engine/backend/sdl/UiDrawList.h"
#include "engine/core/Asset.h"
#include "engine/media/Texture.h"

namespace engine {
class Camera;
}

namespace engine::sdl {

// A white disc with a soft edge, `side` pixels square.
Asset<Texture2D> MakeParticleTexture(int side = 32);

// Appends the particles of every active, enabled particle component on a
// layer the camera draws, as one batch with `texture`.
void BuildParticleQuads(const Camera& camera, const Asset<Texture>& texture, UiDrawList& out);

}  // namespace engine::sdl
