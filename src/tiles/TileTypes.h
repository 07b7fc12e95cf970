#pragma once
// The kinds and small records of a track tile, which Tile takes over as its
// own (Tile::Type, Tile::DangerType, Tile::MirrorItem ...). Code that only
// names a kind includes this header, not the whole component.
//
// Every kind is a 32-bit int numbered from 0 without gaps. DangerType and
// AnimType are shared by the danger set-up, the kill tests, the sounds and
// the obstacle animation, and code switches on their values, so every member
// keeps its value; their names, irregular spellings included, are listed
// once in DangerType.txt and AnimType.txt (value n on line n + 2).

#include <cstdint>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "numeric/EnumTraits.h"
#include "numeric/IntPair.h"

namespace game {

// Tile::DangerType. It stands outside the tile so that the run's shared
// state can name it (GameManager::KillBall) without the tiles.
enum class DangerType : int32_t {
#define LISTED_NAME(name) name,
#include "tiles/DangerType.inc"
#undef LISTED_NAME
};

struct TileTypes {
    enum class Type : int32_t {
        Ground = 0,
        Air,
        Jump,
        SuperJump,
        Enemy,
        Mover,
        MoverAuto,
        LaserTrigger,
        Rotation,
        Bean,
        BackwardQuery,
    };

    enum class GroundType : int32_t {
        Standard = 0,
        Jump,
        Finish,
        Fragile0,
        Fragile1,
        Fragile2,
        FragileChecker,
        FragileRow,
        FragileColumn,
        Speed,
        Null,
    };

    enum class PickupType : int32_t {
        Big = 0,
        BigFloater,
        BigSlider,
        Star,
        StarFloater,
        StarSlider,
        AirBig,
        AirCrown,
        Key_Test,
        Null,
    };

    // A conditional danger that a neighbouring obstacle lays on the tile.
    enum class SecondDangerType : int32_t { Null = 0, RollOnDeath, JumpToDeath, NotJumpToDeath };

    // The sides on which a tile is cut off from its neighbours: Top towards
    // the next row (+y), Bottom the previous row, Left the lower column,
    // Right the higher one.
    enum class Edge : int32_t {
        Top = 0,
        Bottom,
        Left,
        Right,
        TopLeft,
        TopRight,
        BottomLeft,
        BottomRight,
        BottomLeftRight,
        TopLeftRight,
        TopBottomRight,
        TopBottomLeft,
        TopBottom,
        LeftRight,
        All,
        Null,
    };

    // The shape in which the segment construction spreads a tile's danger.
    enum class DangerSpreadType : int32_t {
        OneSide = 0,
        BothSides,
        Area,
        Cross,
        Corners,
        Connected,
        Offset,
        TopLeftRight,
        BottomLeftRight,
        Triangle,
        Cube6,
        Cube9,
        Cube4,
        Halfround,
        Roller,
        Null,
    };

    // The obstacle on a tile and the way the tile kills; Null is no danger.
    using DangerType = game::DangerType;

    // The routine that animates a tile's parts; Null is no animation.
    enum class AnimType : int32_t {
#define LISTED_NAME(name) name,
#include "tiles/AnimType.inc"
#undef LISTED_NAME
    };

    // The ground of another tile hung under this tile's ground.
    struct IndexedTransform {
        MathUtils::IntTrio Index;
        engine::Ref<engine::Transform> Transform;

        IndexedTransform() = default;
        IndexedTransform(MathUtils::IntTrio index, engine::Ref<engine::Transform> transform)
            : Index(index), Transform(std::move(transform)) {}
        bool operator==(const IndexedTransform&) const = default;
    };

    // The kind, danger and pickup that a moving section tile brings to an
    // occupied landing cell, kept until the move ends.
    struct IndexedType {
        // Qualified: the fields take the names of their types.
        MathUtils::IntTrio Index;
        TileTypes::Type Type = TileTypes::Type::Ground;
        TileTypes::DangerType DangerType = TileTypes::DangerType::Danger;
        bool HasPickup = false;

        IndexedType() = default;
        IndexedType(MathUtils::IntTrio index, TileTypes::Type type, TileTypes::DangerType dangerType,
                    bool hasPickup)
            : Index(index), Type(type), DangerType(dangerType), HasPickup(hasPickup) {}
        bool operator==(const IndexedType&) const = default;
    };

    // One tile placed mirrored: its board index (segment, row, column) and
    // the serial number of its mirrored section.
    struct MirrorItem {
        int nMirrorSegment = 0;
        int nMirrorRowNum = 0;
        int nMirrorTileNum = 0;
        int nMirrorSuoYin = 0;
    };
};

}  // namespace game

template <>
struct game::EnumTraits<game::TileTypes::Type> {
    using T = game::TileTypes::Type;
    static constexpr std::string_view Name = "Type";
    static constexpr game::EnumMember<T> Members[] = {
        {T::Ground, "Ground"},
        {T::Air, "Air"},
        {T::Jump, "Jump"},
        {T::SuperJump, "SuperJump"},
        {T::Enemy, "Enemy"},
        {T::Mover, "Mover"},
        {T::MoverAuto, "MoverAuto"},
        {T::LaserTrigger, "LaserTrigger"},
        {T::Rotation, "Rotation"},
        {T::Bean, "Bean"},
        {T::BackwardQuery, "BackwardQuery"},
    };
};

// The pickup kinds' names, which the pickup configuration's report prints.
template <>
struct game::EnumTraits<game::TileTypes::PickupType> {
    using T = game::TileTypes::PickupType;
    static constexpr std::string_view Name = "PickupType";
    static constexpr game::EnumMember<T> Members[] = {
        {T::Big, "Big"},       {T::BigFloater, "BigFloater"},   {T::BigSlider, "BigSlider"},
        {T::Star, "Star"},     {T::StarFloater, "StarFloater"}, {T::StarSlider, "StarSlider"},
        {T::AirBig, "AirBig"}, {T::AirCrown, "AirCrown"},       {T::Key_Test, "Key_Test"},
        {T::Null, "Null"},
    };
};

template <>
struct game::EnumTraits<game::TileTypes::DangerType> {
    static constexpr std::string_view Name = "DangerType";
    static constexpr game::EnumMember<game::TileTypes::DangerType> Members[] = {
#define LISTED_NAME(name) {game::TileTypes::DangerType::name, #name},
#include "tiles/DangerType.inc"
#undef LISTED_NAME
    };
};

template <>
struct game::EnumTraits<game::TileTypes::AnimType> {
    static constexpr std::string_view Name = "AnimType";
    static constexpr game::EnumMember<game::TileTypes::AnimType> Members[] = {
#define LISTED_NAME(name) {game::TileTypes::AnimType::name, #name},
#include "tiles/AnimType.inc"
#undef LISTED_NAME
    };
};

template <>
struct game::EnumTraits<game::TileTypes::DangerSpreadType> {
    using S = game::TileTypes::DangerSpreadType;
    static constexpr std::string_view Name = "DangerSpreadType";
    static constexpr game::EnumMember<S> Members[] = {
        {S::OneSide, "OneSide"},
        {S::BothSides, "BothSides"},
        {S::Area, "Area"},
        {S::Cross, "Cross"},
        {S::Corners, "Corners"},
        {S::Connected, "Connected"},
        {S::Offset, "Offset"},
        {S::TopLeftRight, "TopLeftRight"},
        {S::BottomLeftRight, "BottomLeftRight"},
        {S::Triangle, "Triangle"},
        {S::Cube6, "Cube6"},
        {S::Cube9, "Cube9"},
        {S::Cube4, "Cube4"},
        {S::Halfround, "Halfround"},
        {S::Roller, "Roller"},
        {S::Null, "Null"},
    };
};
