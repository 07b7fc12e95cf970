#pragma once
// Image effects: components on a camera's object that pass the camera's
// picture through a shader after it has rendered. Each enabled effect (in
// component order) gets the picture so far as `source` and writes
// `destination`, with Graphics::Blit through its material or as a plain copy;
// then the camera's postEffects entries run in order the same way.

#include "engine/core/Asset.h"
#include "engine/core/Behaviour.h"
#include "engine/media/Material.h"
#include "engine/media/Texture.h"

namespace engine {

class ImageEffect : public Behaviour {
public:
    // The effect's program, set in content; the material is made from it on
    // first use.
    Asset<Shader> shader;
    Asset<Material> material();

    virtual void OnRenderImage(RenderTexture& source, RenderTexture& destination) = 0;

private:
    Asset<Material> m_material;
};

namespace Graphics {
// Writes source to destination through the material (none: unchanged).
void Blit(Texture& source, RenderTexture& destination, const Asset<Material>& material = {});
}  // namespace Graphics

}  // namespace engine
