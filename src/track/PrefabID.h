#pragma once
// The identity of a track object and of its template: a pool kind and a
// template name, or the null identity of a tile without geometry. A value:
// copies are independent and two identities are equal when every field is.

#include <string>

#include "track/PrefabName.h"
#include "track/PrefabType.h"

namespace game {

struct PrefabID {
    PrefabType prefabType = PrefabType::Ground;
    PrefabName prefabName = PrefabName::TileX;
    bool IsNull = false;

    constexpr PrefabID() = default;
    constexpr PrefabID(PrefabType prefabType_, PrefabName prefabName_)
        : prefabType(prefabType_), prefabName(prefabName_) {}
    constexpr PrefabID(PrefabType prefabType_, PrefabName prefabName_, bool isNull)
        : prefabType(prefabType_), prefabName(prefabName_), IsNull(isNull) {}

    bool IsNotNull() const { return !IsNull; }

    // (Null, Null) with IsNull set.
    static const PrefabID Null;

    // "Null" for an identity with IsNull set, else the type and the name
    // joined by a point ("Ground.TileX"); two Null members without the flag
    // give "Null.Null".
    std::string ToString() const;

    bool operator==(const PrefabID&) const = default;
};

inline constexpr PrefabID PrefabID::Null{PrefabType::Null, PrefabName::Null, true};

}  // namespace game
