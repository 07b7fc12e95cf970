#pragma once
// The item interfaces of the keyed record systems: an item names its key and
// describes itself in one line (its line in a system's report). Items also
// write their public values for a system's JSON text; the default is an
// empty object.

#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>

#include <nlohmann/json_fwd.hpp>

namespace game {

class ABS_SystemItemData {
public:
    virtual ~ABS_SystemItemData() = default;
    // None for an item whose key was never set.
    virtual std::optional<std::string> getKey() const = 0;
    virtual std::string getMessage() const = 0;
    virtual void encodeItem(nlohmann::json& out) const;
};

class ABS_SystemItemDataOfLong {
public:
    virtual ~ABS_SystemItemDataOfLong() = default;
    virtual int64_t getKey() const = 0;
    virtual std::string getMessage() const = 0;
    virtual void encodeItem(nlohmann::json& out) const;
};

// A marker; no class implements it.
class ABS_SystemItemDataT : public ABS_SystemItemDataOfLong {};

// An optional second interface of an item: its sort index. The systems test
// each item for it at run time.
class ABS_OrderByItem {
public:
    virtual ~ABS_OrderByItem() = default;
    virtual int32_t getIndex() const = 0;
};

// The item seen through one of the interfaces above, or nullptr when it does
// not implement it. Types that are not polymorphic implement nothing unless
// they derive from the interface.
template <class Interface, class T>
const Interface* AsInterface(const T* item) {
    if (!item) return nullptr;
    if constexpr (std::is_base_of_v<Interface, T>)
        return item;
    else if constexpr (std::is_polymorphic_v<T>)
        return dynamic_cast<const Interface*>(item);
    else
        return nullptr;
}

}  // namespace game
