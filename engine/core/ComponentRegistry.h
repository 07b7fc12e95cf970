#pragma once
// The component type registry: a type name, a factory and explicitly
// registered fields for each component type that content may name or that
// Instantiate copies. There is no reflection: a field exists for the engine
// only once it is registered here.
//
//   ENGINE_COMPONENT(game::Ball, "Ball") {
//       type.Field("speed", &game::Ball::speed);
//       type.Field("target", &game::Ball::target);   // a Ref<...>: remapped by Instantiate
//   }
//
// Put ENGINE_COMPONENT in the .cpp that defines the type's own functions: the
// libraries are static, and the linker keeps a registration only when that
// object file is linked in for another reason. A type only ever created from
// content can instead be registered by a function the subsystem calls at start
// (ComponentRegistry::Register<T>(name).Field(...)).
//
// Fields are read and written through std::any holding exactly the member's
// type (enums also take an int); references (Ref<U>, std::vector<Ref<U>>) have
// their own setters taking engine objects, so a reader can resolve ids to
// objects without knowing U. Instantiate copies every registered field, with
// references into the copied subtree remapped to the copies.

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

enum class FieldKind {
    Bool,
    Int,
    Float,
    Double,
    String,
    Vector2,
    Vector3,
    Vector4,
    Color,
    Quaternion,
    Enum,
    Ref,
    RefList,
    Asset,
    AssetList,
    Other
};

// Originals to copies while a subtree is instantiated; objects outside the
// subtree map to themselves.
class ObjectRemap {
public:
    void Add(const Object* original, Object* copy) { m_map[original] = copy; }
    Object* operator()(Object* original) const {
        auto it = m_map.find(original);
        return it == m_map.end() ? original : it->second;
    }

private:
    std::unordered_map<const Object*, Object*> m_map;
};

struct FieldInfo {
    std::string name;
    FieldKind kind = FieldKind::Other;
    std::type_index type = typeid(void);  // the member's C++ type
    std::function<std::any(const Component&)> get;
    // False (and nothing changes) when the value does not hold the field's type.
    std::function<bool(Component&, const std::any&)> set;
    // Ref fields: the target (null clears); false when it is not of the field's type.
    std::function<bool(Component&, Object*)> setRef;
    // RefList fields: the whole list; targets of another type are left out (false).
    std::function<bool(Component&, const std::vector<Object*>&)> setRefList;
    // Asset and AssetList fields (Asset<U>, std::vector<Asset<U>>): the
    // resource kind of U ("" when U names none) and setters taking any asset;
    // false when it is not a U (the field is then cleared or left out).
    std::string assetKind;
    std::function<bool(Component&, const AssetAny&)> setAsset;
    std::function<bool(Component&, const std::vector<AssetAny>&)> setAssetList;
    std::function<void(const Component& from, Component& to, const ObjectRemap&)> copy;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component*(GameObject&)> add;  // AddComponent of the type
    std::vector<FieldInfo> fields;               // registration order
    const FieldInfo* Field(std::string_view fieldName) const;
};

namespace detail {
template <class M>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {
    using Target = U;
};
template <class M>
struct IsRefList : std::false_type {};
template <class U>
struct IsRefList<std::vector<Ref<U>>> : std::true_type {
    using Target = U;
};

template <class M>
struct IsAsset : std::false_type {};
template <class U>
struct IsAsset<Asset<U>> : std::true_type {
    using Target = U;
};
template <class M>
struct IsAssetList : std::false_type {};
template <class U>
struct IsAssetList<std::vector<Asset<U>>> : std::true_type {
    using Target = U;
};
template <class U>
std::string AssetKindOf() {
    if constexpr (requires { U::kResourceKind; })
        return U::kResourceKind;
    else
        return {};
}

template <class M>
constexpr FieldKind KindOf() {
    if constexpr (std::is_same_v<M, bool>)
        return FieldKind::Bool;
    else if constexpr (std::is_enum_v<M>)
        return FieldKind::Enum;
    else if constexpr (std::is_integral_v<M>)
        return FieldKind::Int;
    else if constexpr (std::is_same_v<M, float>)
        return FieldKind::Float;
    else if constexpr (std::is_same_v<M, double>)
        return FieldKind::Double;
    else if constexpr (std::is_same_v<M, std::string>)
        return FieldKind::String;
    else if constexpr (std::is_same_v<M, Vector2>)
        return FieldKind::Vector2;
    else if constexpr (std::is_same_v<M, Vector3>)
        return FieldKind::Vector3;
    else if constexpr (std::is_same_v<M, Vector4>)
        return FieldKind::Vector4;
    else if constexpr (std::is_same_v<M, Color>)
        return FieldKind::Color;
    else if constexpr (std::is_same_v<M, Quaternion>)
        return FieldKind::Quaternion;
    else if constexpr (IsRef<M>::value)
        return FieldKind::Ref;
    else if constexpr (IsRefList<M>::value)
        return FieldKind::RefList;
    else if constexpr (IsAsset<M>::value)
        return FieldKind::Asset;
    else if constexpr (IsAssetList<M>::value)
        return FieldKind::AssetList;
    else
        return FieldKind::Other;
}

ComponentType& RegisterType(std::string name, std::type_index type,
                            std::function<Component*(GameObject&)> add);
}  // namespace detail

template <class T>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type) : m_type(&type) {}

    // A plain data member.
    template <class M>
    ComponentTypeBuilder& Field(std::string name, M T::*member) {
        return Field<M>(
            std::move(name), [member](const T& c) -> M { return c.*member; },
            [member](T& c, M value) { c.*member = std::move(value); });
    }

    // A value behind a getter and a setter (an accessor pair).
    template <class M>
    ComponentTypeBuilder& Field(std::string name, std::function<M(const T&)> get,
                                std::function<void(T&, M)> set) {
        FieldInfo field;
        field.name = std::move(name);
        field.kind = detail::KindOf<M>();
        field.type = typeid(M);
        field.get = [get](const Component& c) -> std::any { return get(static_cast<const T&>(c)); };
        field.set = [set](Component& c, const std::any& value) {
            if (const M* v = std::any_cast<M>(&value)) {
                set(static_cast<T&>(c), *v);
                return true;
            }
            if constexpr (std::is_enum_v<M>)
                if (const int* i = std::any_cast<int>(&value)) {
                    set(static_cast<T&>(c), static_cast<M>(*i));
                    return true;
                }
            return false;
        };
        if constexpr (detail::IsAsset<M>::value) {
            using U = typename detail::IsAsset<M>::Target;
            field.assetKind = detail::AssetKindOf<U>();
            field.setAsset = [set](Component& c, const AssetAny& asset) {
                auto typed = asset.template as<U>();
                set(static_cast<T&>(c), typed);
                return !asset || bool(typed);
            };
        } else if constexpr (detail::IsAssetList<M>::value) {
            using U = typename detail::IsAssetList<M>::Target;
            field.assetKind = detail::AssetKindOf<U>();
            field.setAssetList = [set](Component& c, const std::vector<AssetAny>& assets) {
                M list;
                bool all = true;
                for (const auto& asset : assets) {
                    auto typed = asset.template as<U>();
                    if (asset && !typed) {
                        all = false;
                        continue;
                    }
                    list.push_back(typed);
                }
                set(static_cast<T&>(c), std::move(list));
                return all;
            };
        }
        if constexpr (detail::IsRef<M>::value) {
            using U = typename detail::IsRef<M>::Target;
            field.setRef = [set](Component& c, Object* target) {
                U* typed = dynamic_cast<U*>(target);
                if (target && !typed) return false;
                set(static_cast<T&>(c), Ref<U>(typed));
                return true;
            };
            field.copy = [get, set](const Component& from, Component& to, const ObjectRemap& remap) {
                U* original = get(static_cast<const T&>(from)).get();
                set(static_cast<T&>(to), Ref<U>(dynamic_cast<U*>(remap(original))));
            };
        } else if constexpr (detail::IsRefList<M>::value) {
            using U = typename detail::IsRefList<M>::Target;
            field.setRefList = [set](Component& c, const std::vector<Object*>& targets) {
                M list;
                bool all = true;
                for (Object* target : targets) {
                    U* typed = dynamic_cast<U*>(target);
                    if (target && !typed) {
                        all = false;
                        continue;
                    }
                    list.emplace_back(typed);
                }
                set(static_cast<T&>(c), std::move(list));
                return all;
            };
            field.copy = [get, set](const Component& from, Component& to, const ObjectRemap& remap) {
                M list;
                for (const auto& ref : get(static_cast<const T&>(from)))
                    list.emplace_back(dynamic_cast<U*>(remap(ref.get())));
                set(static_cast<T&>(to), std::move(list));
            };
        } else {
            field.copy = [get, set](const Component& from, Component& to, const ObjectRemap&) {
                set(static_cast<T&>(to), get(static_cast<const T&>(from)));
            };
        }
        m_type->fields.push_back(std::move(field));
        return *this;
    }

    // Takes over the fields of a registered base type (registered first).
    template <class Base>
    ComponentTypeBuilder& FieldsOf();

    ComponentType& type() const { return *m_type; }

private:
    ComponentType* m_type;
};

namespace ComponentRegistry {
// Registers T under `name` (again: replaces the factory, keeps no old fields).
template <class T>
ComponentTypeBuilder<T> Register(std::string name) {
    static_assert(std::is_base_of_v<Component, T> && !std::is_abstract_v<T>, "a concrete component type");
    auto& type = detail::RegisterType(
        std::move(name), typeid(T), [](GameObject& go) -> Component* { return go.AddComponent<T>().get(); });
    return ComponentTypeBuilder<T>(type);
}
const ComponentType* Find(std::string_view name);
const ComponentType* Find(std::type_index type);
template <class T>
const ComponentType* Find() {
    return Find(std::type_index(typeid(T)));
}
// Adds the named type to the object (AddComponent: Awake and OnEnable run on
// an active object). None and one error for an unknown name.
Component* Add(GameObject& object, std::string_view typeName);
}  // namespace ComponentRegistry

template <class T>
template <class Base>
ComponentTypeBuilder<T>& ComponentTypeBuilder<T>::FieldsOf() {
    static_assert(std::is_base_of_v<Base, T>);
    if (const ComponentType* base = ComponentRegistry::Find<Base>())
        for (const auto& field : base->fields) m_type->fields.push_back(field);
    return *this;
}

}  // namespace engine

#define ENGINE_CONCAT_INNER(a, b) a##b
#define ENGINE_CONCAT(a, b) ENGINE_CONCAT_INNER(a, b)
// Registers T under NAME; the braces that follow receive `type`, a
// ComponentTypeBuilder<T>, to register fields. The helpers' names take a
// number of their own from __COUNTER__ (not the line), so that files compiled
// together in one unit never share one.
#define ENGINE_COMPONENT(T, NAME) ENGINE_COMPONENT_NUMBERED(T, NAME, __COUNTER__)
#define ENGINE_COMPONENT_NUMBERED(T, NAME, ID)                                                            \
    static void ENGINE_CONCAT(engineRegisterFields_, ID)(::engine::ComponentTypeBuilder<T> type);         \
    [[maybe_unused]] static const bool ENGINE_CONCAT(engineRegistered_, ID) =                             \
        (ENGINE_CONCAT(engineRegisterFields_, ID)(::engine::ComponentRegistry::Register<T>(NAME)), true); \
    static void ENGINE_CONCAT(engineRegisterFields_,                                                      \
                              ID)([[maybe_unused]] ::engine::ComponentTypeBuilder<T> type)
