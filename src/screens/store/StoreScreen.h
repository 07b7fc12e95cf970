#pragma once
// The root of a store screen: a copy of its template "Prefab/UI/<name>" under
// the UI root, parked where a closed screen stands. Without the template the
// screen still opens, as an empty root of its own name (logged once), so that
// what opens it and the back key behave the same; its buttons are then only
// reached through the screen's calls.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "screen_registry/ViewTools.h"

namespace game::StoreScreen {

// The root, and its objects by name for the widgets' lookups.
struct Built {
    engine::Ref<engine::GameObject> root;
    ViewTools::GameObjectsByName objects;
};

Built Create(std::string_view screenName, std::string_view templateName);

// The click of the button on the named object; an absent object is skipped
// quietly (the lookups log what a template lacks).
void OnClick(const ViewTools::GameObjectsByName& objects, std::string_view name, std::function<void()> click);

// The named object; none, quietly, when the template has no such object.
inline engine::Ref<engine::GameObject> Object(const ViewTools::GameObjectsByName& objects,
                                              std::string_view name) {
    auto found = objects.find(name);
    return found == objects.end() ? engine::Ref<engine::GameObject>() : found->second;
}

// The T on the named object; none, quietly, when the template has no such
// object (one without a T is logged).
template <class T>
engine::Ref<T> Find(const ViewTools::GameObjectsByName& objects, std::string_view name) {
    return objects.contains(name) ? ViewTools::GetComponentOf<T>(objects, name) : engine::Ref<T>();
}

// Lays out the named grid again (after its children were shown or hidden);
// nothing when the template has no such grid.
void LayOut(const ViewTools::GameObjectsByName& objects, std::string_view grid);

}  // namespace game::StoreScreen
