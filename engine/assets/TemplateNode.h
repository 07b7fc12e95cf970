#pragma once
// The read form of a template, shared by its reader and its builder: every
// component type and field already looked up in the registry and every plain
// value already converted, so that building a copy only creates objects and
// assigns values.

#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine::detail {

struct TemplateRef {
    int id = 0;                                // 0: none
    const ComponentType* component = nullptr;  // null: the object (or its transform)
    int index = 0;
};

struct TemplateAssetRef {
    std::string path;  // a resource path, or an asset name inside the bundle
    std::string kind;  // "" when neither the field nor the value names one
    bool inBundle = false;
    // Resolved on first use; looked up again when it has been destroyed.
    mutable AssetAny resolved;
    mutable bool tried = false;
};

struct TemplateValue {
    enum class Kind { Value, Ref, RefList, Asset, AssetList };
    const FieldInfo* field = nullptr;
    Kind kind = Kind::Value;
    std::any value;
    std::vector<TemplateRef> refs;
    std::vector<TemplateAssetRef> assets;
};

struct TemplateComponent {
    const ComponentType* type = nullptr;
    std::vector<TemplateValue> values;
};

struct TemplateNode {
    int id = 0;
    std::optional<std::string> name;
    std::optional<bool> active;
    std::string tag = "Untagged";
    int layer = 0;
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    std::optional<Vector3> scale;
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
    std::string include;  // another template's path (or bundle asset name)
    bool includeInBundle = false;
};

// Builds the roots as scene roots, with their own names and one id scope:
// every field is set before any root wakes, then each root takes its active
// flag in order.
std::vector<Ref<GameObject>> BuildRoots(const std::vector<TemplateNode>& roots, const std::string& name);

}  // namespace engine::detail
