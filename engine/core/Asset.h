#pragma once
// Shared handles to loaded assets (text assets, templates, textures, clips,
// bundles). An asset is shared by every holder; Destroy(asset) marks it
// destroyed, after which every holder reads none, though the object itself
// lives on until the last holder lets go, so code in the middle of using it
// stays safe.
//
// Every asset type derives from AssetObject. A type that resources load by
// path names its kind (the file extensions it comes from) in a static member:
//   static constexpr const char* kResourceKind = "Texture";
// Derived types inherit the kind, so Load<Texture> finds a Texture2D.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>

namespace engine {

class AssetObject {
public:
    virtual ~AssetObject() = default;
};

// Thrown by -> and * on an asset that is none.
class NullAsset : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

namespace detail {
struct AssetCell {
    std::unique_ptr<AssetObject> object;
    bool destroyed = false;
};
[[noreturn]] void ThrowNullAsset(const std::type_info& type);
}  // namespace detail

template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}

    template <class U>
    requires std::convertible_to<U*, T*> Asset(const Asset<U>& other)
        : m_cell(other.m_cell), m_object(other.m_object) {}

    // Takes ownership of a freshly made object.
    template <class U>
    requires std::convertible_to<U*, T*> && std::derived_from<U, AssetObject>
    static Asset Adopt(std::unique_ptr<U> object) {
        Asset asset;
        if (!object) return asset;
        asset.m_object = object.get();
        asset.m_cell = std::make_shared<detail::AssetCell>();
        asset.m_cell->object = std::move(object);
        return asset;
    }

    T* get() const { return m_cell && !m_cell->destroyed ? m_object : nullptr; }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = get();
        if (!object) detail::ThrowNullAsset(typeid(T));
        return *object;
    }

    // Identity; a destroyed asset equals none.
    template <class U>
    bool operator==(const Asset<U>& other) const {
        return static_cast<const void*>(identity()) == static_cast<const void*>(other.identity());
    }
    bool operator==(std::nullptr_t) const { return get() == nullptr; }

    // The same object seen as another type: none when it is not one.
    template <class U>
    bool is() const {
        return dynamic_cast<U*>(static_cast<AssetObject*>(get())) != nullptr;
    }
    template <class U>
    Asset<U> as() const {
        Asset<U> result;
        if (U* object = dynamic_cast<U*>(static_cast<AssetObject*>(get()))) {
            result.m_cell = m_cell;
            result.m_object = object;
        }
        return result;
    }

    // How many handles share the asset (the resource cache counts as one).
    long holders() const { return m_cell ? m_cell.use_count() : 0; }
    void Destroy() const {
        if (m_cell) m_cell->destroyed = true;
    }

private:
    template <class U>
    friend class Asset;
    const AssetObject* identity() const { return get() ? m_cell->object.get() : nullptr; }

    std::shared_ptr<detail::AssetCell> m_cell;
    T* m_object = nullptr;
};

template <class T, class... Args>
Asset<T> MakeAsset(Args&&... args) {
    return Asset<T>::Adopt(std::make_unique<T>(std::forward<Args>(args)...));
}

using AssetAny = Asset<AssetObject>;

// Every holder of the asset reads none from now on.
inline void Destroy(const AssetAny& asset) {
    asset.Destroy();
}

}  // namespace engine
