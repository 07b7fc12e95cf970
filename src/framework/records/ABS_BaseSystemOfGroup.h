#pragma once
// The common base of the keyed record systems and the two group bases, for
// text keys and for 64-bit keys. A system may be an item of another (a
// nested vector); the group operations descend into nested systems. Nesting
// is a tree: a system is never an item of itself.

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/records/ABS_SystemItemData.h"

namespace game {

class ABS_BaseSystemOfGroup {
public:
    virtual ~ABS_BaseSystemOfGroup() = default;
    // Maps and vectors remove all their items; here nothing happens.
    virtual void clear() {}
    // The system's public values as JSON text.
    std::string encode() const;

protected:
    // Fills the JSON object of encode(); nothing at this level.
    virtual void encodeMembers(nlohmann::json& out) const;
};

class ABS_SystemOfGroup : public ABS_BaseSystemOfGroup {
public:
    using Item = ABS_SystemItemData;
    using ItemPtr = std::shared_ptr<Item>;
    using ItemList = std::vector<ItemPtr>;

    // No list at the group level (nullptr); maps give a new list, vectors
    // their own live one.
    virtual std::shared_ptr<ItemList> getAllData() const { return nullptr; }
    // Empties every nested system of any kind; the group's own items stay.
    void clearAllDataOfGroup();
    // The items, nested text-key groups replaced by their own items, depth first.
    ItemList getAllDataOfSubItem() const;
};

class ABS_SystemOfGroupOfLong : public ABS_BaseSystemOfGroup {
public:
    using Item = ABS_SystemItemDataOfLong;
    using ItemPtr = std::shared_ptr<Item>;
    using ItemList = std::vector<ItemPtr>;

    virtual std::shared_ptr<ItemList> getAllData() const { return nullptr; }
    // Empties the nested 64-bit-key groups only.
    void clearAllDataOfGroup();
    ItemList getAllDataOfSubItem() const;
};

}  // namespace game
