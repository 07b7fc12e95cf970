#pragma once
// The shaders of the game's materials, registered with the engine under
// these names. Material files name them ("shader": "Rolling/Unlit"), the
// material manager's shader fields are set by them, and the quality levels
// pick among them. The desktop backend chooses its drawing state by the
// name: "Unlit", "UI", "Sprite" and "Particles" draw unlit, "Transparent"
// and queues from 2500 blend, "Additive" adds; everything else is lit. It
// reads a few properties by the names below: a lit material's diffuse
// "_ColorD" (else "_Color"), highlight "_ColorS" and rim "_ColorSa"; a
// cross-fade's "_AltTex" by "_Ammount" where the program declares it, a
// firework's fade "_Alpha" and a glow's strength "_AllPower"; the
// background queue (the backdrop) draws first, without fog or depth. The
// image effects' programs are the backend's full-screen passes.
//
// Register() puts every one of them into the engine's registry, with its
// render queue and the properties it declares (with their defaults). It must
// run before any material or template that names a shader is read: the
// launcher runs it through InstallThemes() at start, for the window and for
// headless runs alike, and so do the tests that load materials or set up the
// material manager. Registering again changes nothing.

#include <span>
#include <string_view>

namespace game::ThemeShaders {

// The material manager's thirteen shaders, by the field they fill.
inline constexpr std::string_view unlitShader = "Rolling/Unlit";
inline constexpr std::string_view unlitBallQuadShader = "Rolling/Unlit/Transparent Ball Quad";
inline constexpr std::string_view litBallGeoShader = "Rolling/Lit/Ball";
inline constexpr std::string_view litPickupShader = "Rolling/Lit/Pickup";
inline constexpr std::string_view litEnemyShader = "Rolling/Lit/Enemy";
inline constexpr std::string_view fullPickupShader = "Rolling/Full/Pickup";
inline constexpr std::string_view transparentShader = "Rolling/Lit/Transparent";
inline constexpr std::string_view backgroundShaderNormal = "Rolling/Unlit/Background";
inline constexpr std::string_view backgroundShaderLerped = "Rolling/Unlit/Background Lerped";
inline constexpr std::string_view midgroundShaderNormal = "Rolling/Lit/Midground";
inline constexpr std::string_view midgroundShaderLerped = "Rolling/Lit/Midground Lerped";
inline constexpr std::string_view fullBallInnerShader = "Rolling/Unlit/Ball Inner Full";
inline constexpr std::string_view basicBallInnerShader = "Rolling/Unlit/Ball Inner";
// The shaders of the materials that no quality level changes.
inline constexpr std::string_view litDiffuseShader = "Rolling/Lit/Diffuse";
inline constexpr std::string_view unlitTransparentShader = "Rolling/Unlit/Transparent";
inline constexpr std::string_view additiveParticlesShader = "Rolling/Particles/Additive";
// The fireworks' program: an additive part whose "_Ammount" fades its
// texture into "_AltTex" (the burst filling) while "_Alpha" fades it out.
inline constexpr std::string_view fireworkShader = "Rolling/Particles/Additive Firework";
// The ball's glows: an additive part whose "_AllPower" (its breathing)
// scales how strongly it shows.
inline constexpr std::string_view glowShader = "Rolling/Particles/Additive Glow";
// The programs of the camera's image effects (ImageEffects.h).
inline constexpr std::string_view greenMonitorShader = "Rolling/Post/GreenMonitor";
inline constexpr std::string_view colorMonitorShader = "Rolling/Post/ColorMonitor";
inline constexpr std::string_view colorOffsetShader = "Rolling/Post/ColorOffset";
inline constexpr std::string_view scanLinesShader = "Rolling/Post/ScanLines";
inline constexpr std::string_view imageOverlayShader = "Hollowfen/ImageOverlay";

// Every name above, in registration order.
std::span<const std::string_view> Names();
void Register();

}  // namespace game::ThemeShaders
