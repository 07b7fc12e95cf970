#include "engine/ui/Panel.h"

#include <algorithm>
#include <unordered_map>

#include "engine/Camera.h"
#include "engine/ComponentRegistry.h"
#include "engine/EnumNames.h"
#include "engine/GameObject.h"
#include "engine/Mathf.h"
#include "engine/Screen.h"
#include "engine/ui/Root.h"
#include "engine/ui/Widget.h"

#include "engine/ui/Toolkit.h"

namespace ui {

using engine::Ref;
using engine::Vector2;
using engine::Vector3;
using engine::Vector4;

namespace {
int g_panelsCreated = 0;
}

ENGINE_COMPONENT(ui::Panel, "ui::Panel") {
    type.Field("depth", &Panel::depth);
    type.Field("sortingOrder", &Panel::sortingOrder);
    type.Field("alpha", &Panel::alpha);
    type.Field("clipping", &Panel::clipping);
    type.Field("baseClipRegion", &Panel::baseClipRegion);
    type.Field("clipOffset", &Panel::clipOffset);
    type.Field("clipSoftness", &Panel::clipSoftness);
}

Panel::Panel() : m_creation(++g_panelsCreated) {}

int Panel::initialDepth() {
    if (!m_initialDepth) m_initialDepth = depth;
    return *m_initialDepth;
}

Ref<Panel> Panel::parentPanel() const {
    auto t = transform();
    if (!t) return {};
    auto parent = t->parent();
    return parent ? parent->gameObject()->GetComponentInParent<Panel>() : Ref<Panel>();
}

float Panel::finalAlpha() const {
    float a = alpha;
    for (auto p = parentPanel(); p; p = p->parentPanel()) a *= p->alpha;
    return a;
}

Vector2 Panel::viewSize() const {
    if (clipping != Clipping::None) return {baseClipRegion.z, baseClipRegion.w};
    auto root = Root::Find();
    float h = root ? float(root->activeHeight()) : float(Root::kDesignHeight);
    float w = root ? h * float(engine::Screen::width()) / float(std::max(1, engine::Screen::height()))
                   : float(Root::kDesignWidth);
    return {w, h};
}

Vector4 Panel::finalClipRegion() const {
    if (clipping != Clipping::None)
        return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.z,
                baseClipRegion.w};
    Vector2 size = viewSize();
    return {0, 0, size.x, size.y};
}

std::array<Vector3, 4> Panel::localCorners() const {
    Vector4 r = finalClipRegion();
    float x0 = r.x - r.z * 0.5f, x1 = r.x + r.z * 0.5f, y0 = r.y - r.w * 0.5f, y1 = r.y + r.w * 0.5f;
    return {Vector3(x0, y0, 0), Vector3(x0, y1, 0), Vector3(x1, y1, 0), Vector3(x1, y0, 0)};
}

std::array<Vector3, 4> Panel::worldCorners() const {
    auto corners = localCorners();
    if (auto t = transform())
        for (auto& c : corners) c = t->TransformPoint(c);
    return corners;
}

bool Panel::IsVisible(Vector3 worldPoint) const {
    for (const Panel* p = this; p; p = p->parentPanel().get()) {
        if (p->clipping != Clipping::SoftClip) continue;
        Vector3 local = p->transform()->InverseTransformPoint(worldPoint);
        Vector4 r = p->finalClipRegion();
        if (engine::Mathf::Abs(local.x - r.x) > r.z * 0.5f || engine::Mathf::Abs(local.y - r.y) > r.w * 0.5f)
            return false;
    }
    return true;
}

namespace {

struct Entry {
    DrawOrder order;
    DrawCall call;
};

void FillClip(const Panel& panel, DrawCall& call) {
    bool first = true;
    for (const Panel* p = &panel; p; p = p->parentPanel().get()) {
        if (p->clipping != Clipping::SoftClip) continue;
        auto c = p->worldCorners();
        Vector4 box(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                    std::max(c[0].y, c[2].y));
        Vector3 scale = p->transform()->lossyScale();
        Vector2 soft(p->clipSoftness.x * engine::Mathf::Abs(scale.x),
                     p->clipSoftness.y * engine::Mathf::Abs(scale.y));
        if (first) {
            call.clipBox = box;
            call.clipSoftness = soft;
            first = false;
        } else {
            call.clipBox = Vector4(std::max(call.clipBox.x, box.x), std::max(call.clipBox.y, box.y),
                                   std::min(call.clipBox.z, box.z), std::min(call.clipBox.w, box.w));
        }
        call.clipped = true;
    }
}

// Every drawn widget, panel given, in drawing order. A panel's alpha and
// clip are worked out once per collection, not per widget.
std::vector<Entry> Collect(const Panel* only) {
    struct PanelInfo {
        float alpha;
        DrawCall clip;
    };
    std::unordered_map<const Panel*, PanelInfo> panels;
    std::vector<Entry> entries;
    auto widgets = engine::FindAllOfType<Widget>();
    int index = 0;
    for (const auto& w : widgets) {
        ++index;
        if (!w->enabled) continue;
        auto panel = w->panel();
        if (!panel || !panel->enabled) continue;
        if (only && panel.get() != only) continue;
        auto found = panels.find(panel.get());
        if (found == panels.end()) {
            PanelInfo info{panel->finalAlpha(), {}};
            FillClip(*panel, info.clip);
            found = panels.emplace(panel.get(), info).first;
        }
        const PanelInfo& info = found->second;
        Entry e;
        e.order = {panel->depth, panel->creationOrder(), w->depth, index};
        e.call.widget = w;
        e.call.panel = panel;
        e.call.panelDepth = panel->depth;
        e.call.widgetDepth = w->depth;
        e.call.corners = w->worldCorners();
        e.call.color = w->color;
        e.call.color.a *= info.alpha;
        e.call.clipped = info.clip.clipped;
        e.call.clipBox = info.clip.clipBox;
        e.call.clipSoftness = info.clip.clipSoftness;
        w->FillDrawCall(e.call);
        entries.push_back(std::move(e));
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.order < b.order; });
    return entries;
}

}  // namespace

std::span<const DrawCall> Panel::drawCalls() {
    m_drawCalls.clear();
    for (auto& e : Collect(this)) m_drawCalls.push_back(std::move(e.call));
    return m_drawCalls;
}

std::vector<DrawCall> CollectDrawList() {
    std::vector<DrawCall> out;
    for (auto& e : Collect(nullptr)) out.push_back(std::move(e.call));
    return out;
}

namespace {
[[maybe_unused]] const bool kPanelEnumNames = [] {
    engine::EnumNames::Register<Clipping>({{"None", Clipping::None},
                                           {"SoftClip", Clipping::SoftClip},
                                           {"ConstrainButDontClip", Clipping::ConstrainButDontClip}});
    return true;
}();
}  // namespace

void detail::LinkPanel() {}

}  // namespace ui
