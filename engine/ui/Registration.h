#pragma once
// Field registration shared by the toolkit's widget types, so that
// templates and clones carry the base fields.

#include "engine/ComponentRegistry.h"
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

}  // namespace ui::detail
