#pragma once
// The widgets of a side-mode screen by object name, with the small steps the
// screens take on them: show or hide, write a label, place, tint and bind a
// tap (replacing the object's previous tap). A name the screen's root lacks
// is logged once by the lookup and the step does nothing.

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "engine/ui/Label.h"
#include "screen_registry/ViewTools.h"

namespace game {

class ModeWidgets {
public:
    ModeWidgets() = default;
    explicit ModeWidgets(const engine::Ref<engine::GameObject>& root)
        : m_objects(ViewTools::CollectAllGameObjects(root)) {}

    bool Has(std::string_view name) const { return m_objects.contains(name); }
    engine::Ref<engine::GameObject> Object(std::string_view name) const;
    template <class T>
    engine::Ref<T> Get(std::string_view name) const {
        auto object = Object(name);
        return object ? object->GetComponent<T>() : engine::Ref<T>();
    }
    engine::Ref<ui::Label> Label(std::string_view name) const { return Get<ui::Label>(name); }

    void Show(std::string_view name, bool active) const;
    void Text(std::string_view name, const std::string& text) const;
    void Place(std::string_view name, engine::Vector3 position) const;
    // The colour of the object's widget.
    void Tint(std::string_view name, engine::Color color) const;
    void Bind(std::string_view name, std::function<void()> tap) const;

    // The same steps on an object found some other way; none is skipped.
    static engine::Ref<engine::GameObject> Child(const engine::Ref<engine::GameObject>& parent,
                                                 std::string_view path);
    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);
    static void EnableCollider(const engine::Ref<engine::GameObject>& object, bool enabled);

private:
    ViewTools::GameObjectsByName m_objects;
};

}  // namespace game
