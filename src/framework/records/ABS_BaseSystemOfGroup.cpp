/*
 * Writes a system as JSON text, and clears or flattens the systems nested among a group's items.
 * Both group kinds share two templates that read the items through the virtual getAllData() and
 * recognise nested systems by dynamic_cast. A group whose list is nullptr has nothing to clear and
 * flattens to an empty list.
 */
#include "framework/records/ABS_BaseSystemOfGroup.h"

#include <nlohmann/json.hpp>

namespace game {

std::string ABS_BaseSystemOfGroup::encode() const {
    // Starting from an object makes a system that adds no members encode as {} instead of null.
    nlohmann::json out = nlohmann::json::object();
    encodeMembers(out);
    return out.dump();
}

void ABS_BaseSystemOfGroup::encodeMembers(nlohmann::json&) const {}

namespace {

template <class Group, class Nested>
void ClearNested(const Group& group) {
    auto items = group.getAllData();
    if (!items) return;
    // A copy: clearing a nested system never touches this list, but a
    // nested system's clear may run arbitrary subclass code.
    const auto snapshot = *items;
    // An absent item fails the cast and is skipped. Only direct items are visited; what lies
    // deeper is left to the nested clear().
    for (const auto& item : snapshot)
        if (auto* nested = dynamic_cast<Nested*>(item.get())) nested->clear();
}

template <class Group>
typename Group::ItemList Flatten(const Group& group) {
    typename Group::ItemList result;
    auto items = group.getAllData();
    if (!items) return result;
    // A group [a, G[b, c], d] gives a, b, c, d. An empty nested group leaves no trace, while an
    // absent item fails the cast and is kept as an entry.
    for (const auto& item : *items) {
        if (auto* nested = dynamic_cast<const Group*>(item.get())) {
            auto inner = nested->getAllDataOfSubItem();
            result.insert(result.end(), inner.begin(), inner.end());
        } else {
            result.push_back(item);
        }
    }
    return result;
}

}  // namespace

void ABS_SystemOfGroup::clearAllDataOfGroup() {
    ClearNested<ABS_SystemOfGroup, ABS_BaseSystemOfGroup>(*this);
}
ABS_SystemOfGroup::ItemList ABS_SystemOfGroup::getAllDataOfSubItem() const {
    return Flatten(*this);
}

void ABS_SystemOfGroupOfLong::clearAllDataOfGroup() {
    ClearNested<ABS_SystemOfGroupOfLong, ABS_SystemOfGroupOfLong>(*this);
}
ABS_SystemOfGroupOfLong::ItemList ABS_SystemOfGroupOfLong::getAllDataOfSubItem() const {
    return Flatten(*this);
}

}  // namespace game
