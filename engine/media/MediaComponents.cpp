/*
 * Fills the component registry with one entry per media component type, each a chain of named
 * fields. Most fields are bare member pointers, read and written in place; a few pass through a
 * pair of functions, a getter and a setter, where the stored form differs from the form content
 * uses. Enum names are registered first, then the components whose fields use those enums. The
 * strings are the names content is written with, so changing one breaks the content that uses it,
 * while a C++ member can be renamed freely if its string stays.
 */
#include "engine/media/MediaComponents.h"

#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumNames.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Camera.h"
#include "engine/media/Collider.h"
#include "engine/media/Light.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"

namespace engine {

void RegisterMediaComponents() {
    // The flag is set before the work starts, not after it. Media component constructors call this
    // function too, so one constructed during registration comes back here, sees true and returns
    // instead of registering everything a second time.
    static bool registered = false;
    if (registered) return;
    registered = true;
    using namespace ComponentRegistry;

    // The names are paired by hand and do not follow the enum by themselves: a new enumerator has
    // no name here until a pair is added for it.
    EnumNames::Register<CameraClearFlags>({{"Skybox", CameraClearFlags::Skybox},
                                           {"SolidColor", CameraClearFlags::SolidColor},
                                           {"Depth", CameraClearFlags::Depth},
                                           {"Nothing", CameraClearFlags::Nothing}});
    EnumNames::Register<WrapMode>({{"Default", WrapMode::Default},
                                   {"Once", WrapMode::Once},
                                   {"Loop", WrapMode::Loop},
                                   {"PingPong", WrapMode::PingPong},
                                   {"ClampForever", WrapMode::ClampForever}});
    EnumNames::Register<LightType>(
        {{"Spot", LightType::Spot}, {"Directional", LightType::Directional}, {"Point", LightType::Point}});
    EnumNames::Register<ParticleScalingMode>({{"Hierarchy", ParticleScalingMode::Hierarchy},
                                              {"Local", ParticleScalingMode::Local},
                                              {"Shape", ParticleScalingMode::Shape}});
    EnumNames::Register<TextAlignment>(
        {{"Left", TextAlignment::Left}, {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right}});
    // Each name gives the row first and then the column, so "UpperLeft" is the upper row's left
    // position. These are for TextMesh's anchor; its alignment uses the separate TextAlignment
    // names above.
    EnumNames::Register<TextAnchor>({{"UpperLeft", TextAnchor::UpperLeft},
                                     {"UpperCenter", TextAnchor::UpperCenter},
                                     {"UpperRight", TextAnchor::UpperRight},
                                     {"MiddleLeft", TextAnchor::MiddleLeft},
                                     {"MiddleCenter", TextAnchor::MiddleCenter},
                                     {"MiddleRight", TextAnchor::MiddleRight},
                                     {"LowerLeft", TextAnchor::LowerLeft},
                                     {"LowerCenter", TextAnchor::LowerCenter},
                                     {"LowerRight", TextAnchor::LowerRight}});

    Register<MeshFilter>("MeshFilter").Field("sharedMesh", &MeshFilter::sharedMesh);
    // sharedMaterial and sortingOrder are declared in the base Renderer, so their plain member
    // pointers have Renderer as their class. The casts turn them into pointers to members of
    // MeshRenderer, the type being registered. The language allows this conversion from base to
    // derived, but template argument deduction does not make it unasked. The other renderers below
    // need the same casts, each to its own class.
    Register<MeshRenderer>("MeshRenderer")
        .Field("sharedMaterial", static_cast<Asset<Material> MeshRenderer::*>(&Renderer::sharedMaterial))
        .Field("sortingOrder", static_cast<int MeshRenderer::*>(&Renderer::sortingOrder));
    Register<TextMesh>("TextMesh")
        .Field("text", &TextMesh::text)
        .Field("color", &TextMesh::color)
        .Field("characterSize", &TextMesh::characterSize)
        .Field("fontSize", &TextMesh::fontSize)
        .Field("lineSpacing", &TextMesh::lineSpacing)
        .Field("anchor", &TextMesh::anchor)
        .Field("alignment", &TextMesh::alignment);
    // The viewport rect travels as a Vector4 holding x, y, width and height, in that order. The
    // last two are sizes, not the far corner: (0.5, 0, 0.5, 1) becomes a rect that starts at x 0.5
    // and is 0.5 wide and 1 high. Getter and setter must keep the same order, or a copied camera
    // would get a different rect.
    Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("orthographic", &Camera::orthographic)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("cullingMask", &Camera::cullingMask)
        .Field<Vector4>(
            "rect", [](const Camera& c) { return Vector4(c.rect.x, c.rect.y, c.rect.width, c.rect.height); },
            [](Camera& c, Vector4 r) { c.rect = Rect(r.x, r.y, r.z, r.w); })
        .Field("targetTexture", &Camera::targetTexture)
        .Field("postEffects", &Camera::postEffects);
    Register<Light>("Light")
        .Field("type", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle);
    // isTrigger comes from the base Collider and needs the cast, while center and size are
    // BoxCollider's own members and are passed as they are.
    Register<BoxCollider>("BoxCollider")
        .Field("isTrigger", static_cast<bool BoxCollider::*>(&Collider::isTrigger))
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
    Register<SphereCollider>("SphereCollider")
        .Field("isTrigger", static_cast<bool SphereCollider::*>(&Collider::isTrigger))
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
    // All fields but colorOverLifetime map straight to members. That one is a Gradient in the
    // component and a plain list of colours in the registry, so its getter and setter convert
    // between the two.
    Register<ParticleSystem>("ParticleSystem")
        .Field("loop", &ParticleSystem::loop)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("duration", &ParticleSystem::duration)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("rate", &ParticleSystem::rate)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("burstTime", &ParticleSystem::burstTime)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field<std::vector<Color>>(
            "colorOverLifetime",
            // Content gives colours spread evenly over a life; they read back
            // at the colour keys, so a copy keeps an even ramp as it was.
            [](const ParticleSystem& ps) {
                // Gives one colour for each colour key. The gradient is evaluated at the key's
                // time, rather than the key's colour being taken directly, so that alpha, which
                // has its own keys, is included. The times themselves are not returned: keys at 0,
                // 0.2 and 1 read back as three colours, which the setter spreads to 0, 0.5 and 1.
                std::vector<Color> colors;
                for (const GradientColorKey& key : ps.colorOverLifetime.colorKeys)
                    colors.push_back(ps.colorOverLifetime.Evaluate(key.time));
                return colors;
            },
            [](ParticleSystem& ps, std::vector<Color> colors) {
                // A gradient keeps colour and alpha in separate key lists, so each colour adds one
                // key to both, at the same time.
                std::vector<GradientColorKey> keys;
                std::vector<GradientAlphaKey> alphas;
                // The divisor that puts the first colour at time 0 and the last at 1: three
                // colours give 2, hence times 0, 0.5 and 1. A single colour would give 0 / 0, and
                // an empty list would wrap the unsigned subtraction round to a huge number, so
                // both use 1 instead.
                const float last = colors.size() > 1 ? static_cast<float>(colors.size() - 1) : 1.0f;
                for (size_t i = 0; i < colors.size(); ++i) {
                    const float time = static_cast<float>(i) / last;
                    keys.push_back({colors[i], time});
                    alphas.push_back({colors[i].a, time});
                }
                // Replaces the whole gradient, so no earlier keys survive. An empty list gives a
                // gradient built from no keys.
                ps.colorOverLifetime = Gradient(std::move(keys), std::move(alphas));
            })
        .Field("scalingMode", &ParticleSystem::scalingMode);
    Register<ParticleEmitter>("ParticleEmitter")
        .Field("emit", &ParticleEmitter::emit)
        .Field("minSize", &ParticleEmitter::minSize)
        .Field("maxSize", &ParticleEmitter::maxSize)
        .Field("minEnergy", &ParticleEmitter::minEnergy)
        .Field("maxEnergy", &ParticleEmitter::maxEnergy)
        .Field("minEmission", &ParticleEmitter::minEmission)
        .Field("maxEmission", &ParticleEmitter::maxEmission)
        .Field("oneShot", &ParticleEmitter::oneShot)
        .Field("worldVelocity", &ParticleEmitter::worldVelocity)
        .Field("localVelocity", &ParticleEmitter::localVelocity)
        .Field("rndVelocity", &ParticleEmitter::rndVelocity);
    // colorAnimation is a fixed-size array in the component but a vector in the registry. The
    // getter returns every entry, so a copy carries them all. The setter writes in place: two
    // colours change entries 0 and 1, and colours past the end of the array are ignored.
    Register<ParticleAnimator>("ParticleAnimator")
        .Field("doesAnimateColor", &ParticleAnimator::doesAnimateColor)
        .Field<std::vector<Color>>(
            "colorAnimation",
            [](const ParticleAnimator& a) {
                return std::vector<Color>(a.colorAnimation.begin(), a.colorAnimation.end());
            },
            [](ParticleAnimator& a, std::vector<Color> colors) {
                // Content may give fewer than five: the rest keep their colours.
                for (size_t i = 0; i < colors.size() && i < a.colorAnimation.size(); ++i)
                    a.colorAnimation[i] = colors[i];
            })
        .Field("force", &ParticleAnimator::force)
        .Field("rndForce", &ParticleAnimator::rndForce)
        .Field("sizeGrow", &ParticleAnimator::sizeGrow)
        .Field("autodestruct", &ParticleAnimator::autodestruct);
    // Offers the same two fields as MeshRenderer. They are listed again for each renderer type
    // because the member pointers are typed to the class being registered.
    Register<ParticleSystemRenderer>("ParticleSystemRenderer")
        .Field("sharedMaterial",
               static_cast<Asset<Material> ParticleSystemRenderer::*>(&Renderer::sharedMaterial))
        .Field("sortingOrder", static_cast<int ParticleSystemRenderer::*>(&Renderer::sortingOrder));
    Register<ParticleRenderer>("ParticleRenderer")
        .Field("sharedMaterial", static_cast<Asset<Material> ParticleRenderer::*>(&Renderer::sharedMaterial))
        .Field("sortingOrder", static_cast<int ParticleRenderer::*>(&Renderer::sortingOrder));
    // clip and clips are separate fields, and setting one here does not fill the other. wrapMode
    // uses the WrapMode names registered above.
    Register<Animation>("Animation")
        .Field("clip", &Animation::clip)
        .Field("clips", &Animation::clips)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Field("wrapMode", &Animation::wrapMode);
    Register<Animator>("Animator").Field("clips", &Animator::clips).Field("speed", &Animator::speed);
    Register<AudioSource>("AudioSource")
        .Field("clip", &AudioSource::clip)
        .Field("volume", &AudioSource::volume)
        .Field("pitch", &AudioSource::pitch)
        .Field("panStereo", &AudioSource::panStereo)
        .Field("mute", &AudioSource::mute)
        .Field("loop", &AudioSource::loop)
        .Field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace engine
