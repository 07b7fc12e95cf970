#pragma once
// The tools every screen uses on its object tree: the lookup table of its
// named objects (every OnCreate starts with it), click callbacks on buttons,
// showing and hiding. The calls that open the shared pop-ups with their
// content are ViewTools too, beside the pop-ups (dialogs/ViewToolsPopUps.h).

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Label.h"

namespace game::ViewTools {

using GameObjectsByName = std::map<std::string, engine::Ref<engine::GameObject>, std::less<>>;

// The root and every object beneath it by name, inactive ones included (the
// track's pools use it on their templates and copies too). The walk is depth
// first, parent before children, and a name met again replaces the earlier
// entry: of two objects named alike the one visited last wins. Empty for a
// root that is none.
GameObjectsByName CollectAllGameObjects(const engine::Ref<engine::GameObject>& root);
// The walk's step: the object, then its children in child order.
void CollectAllGameObject(GameObjectsByName& objectMap, engine::Ref<engine::GameObject> object);

// The T on the object of that name in the map; none, logged, when the name
// is missing or its object has no T (a template that lacks a widget).
template <class T>
engine::Ref<T> GetComponentOf(const GameObjectsByName& objectMap, std::string_view name);
// The object of that name; none, logged, when it is missing.
engine::Ref<engine::GameObject> GetObjectOf(const GameObjectsByName& objectMap, std::string_view name);

// Appends the callback to the click list of the button on the object; an
// object without a button is logged and left alone.
void subscribeButtonEvent(engine::Ref<engine::GameObject> object, std::function<void()> eventDelegate);

// Shows or hides the object through the UI toolkit's own activation.
void SetActive(engine::Ref<engine::GameObject> object, bool active);

// Gives the label the text and shows it only when the text has something to
// read: a label its data leaves empty is hidden, not drawn blank.
void SetTextOrHide(const engine::Ref<ui::Label>& label, const std::string& text);

namespace detail {
void LogMissing(std::string_view name, std::string_view what);
}  // namespace detail

template <class T>
engine::Ref<T> GetComponentOf(const GameObjectsByName& objectMap, std::string_view name) {
    auto object = GetObjectOf(objectMap, name);
    if (!object) return {};
    auto component = object->GetComponent<T>();
    if (!component) detail::LogMissing(name, "has not the component the screen uses");
    return component;
}

}  // namespace game::ViewTools
