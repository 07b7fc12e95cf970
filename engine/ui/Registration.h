#pragma once
// Field registration shared by the toolkit's widget and panel types (and
// by types built on them elsewhere), so that templates and clones carry the
// base fields. A derived type lists them itself: registrations run at static
// start-up in no fixed order, so it cannot copy them from the base's entry.

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Widget.h"

namespace ui::detail {

template <class T>
void RegisterWidgetFields(engine::ComponentTypeBuilder<T>& type) {
    type.template Field<engine::Color>("color", &T::color);
    type.template Field<int>("depth", &T::depth);
    type.template Field<Pivot>("pivot", &T::pivot);
    type.template Field<bool>("autoResizeBoxCollider", &T::autoResizeBoxCollider);
    type.template Field<int>(
        "width", [](const T& w) { return w.width(); }, [](T& w, int v) { w.SetWidth(v); });
    type.template Field<int>(
        "height", [](const T& w) { return w.height(); }, [](T& w, int v) { w.SetHeight(v); });
}

template <class T>
void RegisterPanelFields(engine::ComponentTypeBuilder<T>& type) {
    type.template Field<int>("depth", &T::depth);
    type.template Field<int>("sortingOrder", &T::sortingOrder);
    type.template Field<float>("alpha", &T::alpha);
    type.template Field<Clipping>("clipping", &T::clipping);
    type.template Field<engine::Vector4>("baseClipRegion", &T::baseClipRegion);
    type.template Field<engine::Vector2>("clipOffset", &T::clipOffset);
    type.template Field<engine::Vector2>("clipSoftness", &T::clipSoftness);
}

}  // namespace ui::detail
