#pragma once
// The pool kind of a track object's template, which is also the first key of
// the loaded-template map. The values are stored in the pool description and
// template path files, so the order is fixed.

#include <cstdint>
#include <string_view>

#include "numeric/EnumTraits.h"

namespace game {

enum class PrefabType : int32_t {
    Ground = 0,
    Jump,
    Pickup,
    Speed,
    Enemy,
    Arrow,
    Particles,
    Save,
    Root,
    Midground,
    General,
    LaserTrigger,
    Bean,
    BackwardQuery,
    Debug,
    Null,
};

}  // namespace game

template <>
struct game::EnumTraits<game::PrefabType> {
    using T = game::PrefabType;
    static constexpr std::string_view Name = "PrefabType";
    static constexpr game::EnumMember<T> Members[] = {
        {T::Ground, "Ground"},       {T::Jump, "Jump"},
        {T::Pickup, "Pickup"},       {T::Speed, "Speed"},
        {T::Enemy, "Enemy"},         {T::Arrow, "Arrow"},
        {T::Particles, "Particles"}, {T::Save, "Save"},
        {T::Root, "Root"},           {T::Midground, "Midground"},
        {T::General, "General"},     {T::LaserTrigger, "LaserTrigger"},
        {T::Bean, "Bean"},           {T::BackwardQuery, "BackwardQuery"},
        {T::Debug, "Debug"},         {T::Null, "Null"},
    };
};
