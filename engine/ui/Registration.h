#pragma once
// Field registration shared by the toolkit's component families, so that
// templates and clones carry them. Assets are registered as AssetAny (the
// form a template reader resolves "$asset" entries to) and converted here.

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

// An asset-valued field through AssetAny; a value of another type clears it.
template <class T, class A>
void RegisterAssetField(engine::ComponentTypeBuilder<T>& type, std::string name,
                        engine::Asset<A> T::*member) {
    type.template Field<engine::AssetAny>(
        std::move(name), [member](const T& c) { return engine::AssetAny(c.*member); },
        [member](T& c, engine::AssetAny v) { c.*member = v.template as<A>(); });
}

}  // namespace ui::detail
