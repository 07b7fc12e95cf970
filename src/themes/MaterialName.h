/*
 * Numbers the material roles from 0 and pairs each with its spelling in an EnumTraits
 * specialization, so that a role can be handled as text as well as by value.
 */
#pragma once
// The shared master materials of the themes, by role; written by member name.

#include "numeric/EnumTraits.h"

namespace game {

enum class MaterialName {
    // The rest count up from here: Midground is 16, Background 17, DisplayDefaultBall 24.
    // Inserting a role in the middle shifts the number of every later one, while the spelled names
    // stay as they are.
    General = 0,
    Fragile,
    FragileActive,
    Mover,
    MoverAuto,
    Enemy,
    Ball,
    BallQuad,
    BallTrail,
    BallInner,
    Pickup,
    Laser,
    LaserSafe,
    Portal,
    Particle,
    Finish,
    Midground,
    Background,
    HudForeground,
    HudBackground,
    InGameHud,
    MenuOverlay,
    NextWorldReveal,
    Props,
    DisplayDefaultBall,
};

}  // namespace game

template <>
struct game::EnumTraits<game::MaterialName> {
    using M = game::MaterialName;
    static constexpr std::string_view Name = "MaterialName";
    // The language does not check this table against the enum, so a new role needs its row here
    // too, and a renamed one a new string.
    static constexpr game::EnumMember<M> Members[] = {
        {M::General, "General"},
        {M::Fragile, "Fragile"},
        {M::FragileActive, "FragileActive"},
        {M::Mover, "Mover"},
        {M::MoverAuto, "MoverAuto"},
        {M::Enemy, "Enemy"},
        {M::Ball, "Ball"},
        {M::BallQuad, "BallQuad"},
        {M::BallTrail, "BallTrail"},
        {M::BallInner, "BallInner"},
        {M::Pickup, "Pickup"},
        {M::Laser, "Laser"},
        {M::LaserSafe, "LaserSafe"},
        {M::Portal, "Portal"},
        {M::Particle, "Particle"},
        {M::Finish, "Finish"},
        {M::Midground, "Midground"},
        {M::Background, "Background"},
        {M::HudForeground, "HudForeground"},
        {M::HudBackground, "HudBackground"},
        {M::InGameHud, "InGameHud"},
        {M::MenuOverlay, "MenuOverlay"},
        {M::NextWorldReveal, "NextWorldReveal"},
        {M::Props, "Props"},
        {M::DisplayDefaultBall, "DisplayDefaultBall"},
    };
};
