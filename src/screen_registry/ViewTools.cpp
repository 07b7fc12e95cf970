/*
 * Turns a screen's object tree into a name map, then answers lookups from that map without walking
 * the tree again. GetObjectOf logs a failure and returns an empty handle; the header's
 * GetComponentOf builds on it, so a missing object is logged once and callers must still test what
 * they get.
 */
#include "screen_registry/ViewTools.h"

#include "engine/ui/Button.h"
#include "engine/ui/Collect.h"
#include "framework/Debuger.h"

namespace game::ViewTools {

GameObjectsByName CollectAllGameObjects(const engine::Ref<engine::GameObject>& root) {
    GameObjectsByName objectMap;
    CollectAllGameObject(objectMap, root);
    return objectMap;
}

void CollectAllGameObject(GameObjectsByName& objectMap, engine::Ref<engine::GameObject> object) {
    // The toolkit lists the subtree in the walk's own order.
    for (const auto& visited : ui::CollectDescendants(object))
        objectMap.insert_or_assign(visited->name, visited);
}

engine::Ref<engine::GameObject> GetObjectOf(const GameObjectsByName& objectMap, std::string_view name) {
    // The map's std::less<> compares the string_view directly, with no temporary string. An entry
    // whose handle is empty counts as missing.
    auto found = objectMap.find(name);
    if (found == objectMap.end() || !found->second) {
        detail::LogMissing(name, "is missing");
        return {};
    }
    return found->second;
}

void detail::LogMissing(std::string_view name, std::string_view what) {
    Debuger::LogError("ViewTools: the screen's object " + std::string(name) + " " + std::string(what));
}

void subscribeButtonEvent(engine::Ref<engine::GameObject> object, std::function<void()> eventDelegate) {
    auto button = object ? object->GetComponent<ui::Button>() : engine::Ref<ui::Button>();
    if (!button) {
        Debuger::LogError("ViewTools.subscribeButtonEvent: " + (object ? object->name : std::string("none")) +
                          " has no button");
        return;
    }
    button->onClick.Add(std::move(eventDelegate));
}

void SetActive(engine::Ref<engine::GameObject> object, bool active) {
    ui::SetActive(object, active);
}

void SetTextOrHide(const engine::Ref<ui::Label>& label, const std::string& text) {
    if (!label) return;
    // The text is set even when it ends up hidden: " \n" switches the label's object off, and a
    // later "5" switches it on again.
    label->SetText(text);
    SetActive(label->gameObject(), text.find_first_not_of(" \n\t") != std::string::npos);
}

}  // namespace game::ViewTools
