/*
 * Works out which widgets are drawn, in what order and under which clip, and tests points against
 * the clip regions. CollectDrawList starts from the topmost panel objects; a Collector walks each
 * subtree, hands the nearest panel down, makes one DrawCall per drawn widget and sorts them all at
 * the end. Panel::drawCalls does the same walk from a single panel and keeps only the widgets that
 * belong to it. Depths, alphas and regions are read afresh on each collection, so changes to them
 * need no notification.
 */
#include "engine/ui/Panel.h"

#include <algorithm>
#include <utility>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/media/Camera.h"
#include "engine/ui/Registration.h"
#include "engine/ui/Registry.h"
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
    detail::RegisterPanelFields(type);
}

// Numbers start at 1 and are not reused when a panel is destroyed, so they settle ties between
// panels of equal depth.
Panel::Panel() : m_creation(++g_panelsCreated) {
    detail::RegisterPanel(this);
}

Panel::~Panel() {
    // TopPanelObjects follows the raw pointers of the panel list, so a destroyed panel must not
    // stay in it.
    detail::Unregister(this);
}

int Panel::initialDepth() {
    // An optional, because 0 is a valid depth and cannot stand for "not asked yet". A panel first
    // asked at depth 5 still answers 5 after its depth becomes 12.
    if (!m_initialDepth) m_initialDepth = depth;
    return *m_initialDepth;
}

Ref<Panel> Panel::parentPanel() const {
    auto t = transform();
    if (!t) return {};
    auto parent = t->parent();
    // The search starts at the parent object, so a panel does not find itself and the walks up the
    // chain come to an end.
    return parent ? parent->gameObject()->GetComponentInParent<Panel>() : Ref<Panel>();
}

float Panel::finalAlpha() const {
    float a = alpha;
    // Multiplies each panel's own alpha, not its finalAlpha, which would count the outer ones
    // repeatedly. Alpha 0.5 inside 0.8 gives 0.4.
    for (auto p = parentPanel(); p; p = p->parentPanel()) a *= p->alpha;
    return a;
}

Vector2 Panel::viewSize() const {
    // ConstrainButDontClip also answers with its region here, although it hides nothing.
    if (clipping != Clipping::None) return {baseClipRegion.z, baseClipRegion.w};
    return VisibleDesignSize();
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
    // The region is given by centre and size: centre x 10 and width 300 run from -140 to 160.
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
        // Only SoftClip hides points. Other panels are passed over, but the walk goes on, since
        // one further up may still clip.
        if (p->clipping != Clipping::SoftClip) continue;
        // Compared in each panel's own space, so its position, rotation and scale are accounted
        // for. A point exactly on the edge counts as inside.
        Vector3 local = p->transform()->InverseTransformPoint(worldPoint);
        Vector4 r = p->finalClipRegion();
        if (engine::Mathf::Abs(local.x - r.x) > r.z * 0.5f || engine::Mathf::Abs(local.y - r.y) > r.w * 0.5f)
            return false;
    }
    return true;
}

namespace {

// Intersects the boxes of the clipping panels from the inside out: x from 50 to 150 inside x from
// 0 to 100 leaves 50 to 100. Regions that do not overlap leave a minimum above the maximum.
void FillClip(const Panel& panel, DrawCall& call) {
    bool first = true;
    for (const Panel* p = &panel; p; p = p->parentPanel().get()) {
        if (p->clipping != Clipping::SoftClip) continue;
        auto c = p->worldCorners();
        // Corners 0 and 2 are opposite; taking the minimum and maximum keeps the box in order when
        // a negative scale swaps them.
        Vector4 box(std::min(c[0].x, c[2].x), std::min(c[0].y, c[2].y), std::max(c[0].x, c[2].x),
                    std::max(c[0].y, c[2].y));
        Vector3 scale = p->transform()->lossyScale();
        Vector2 soft(p->clipSoftness.x * engine::Mathf::Abs(scale.x),
                     p->clipSoftness.y * engine::Mathf::Abs(scale.y));
        // The nearest clipping panel sets the box outright, as there is nothing to intersect with
        // yet, and its softness is the one kept. Panels above only narrow the box.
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

// The first live panel among the object's components: the one its widgets
// and those below it belong to.
Panel* PanelOn(const engine::GameObject& go) {
    Panel* found = nullptr;
    go.ForEachComponent([&](engine::Component* c) {
        if (!found && detail::RoleOf(c) == detail::UiRole::Panel) found = static_cast<Panel*>(c);
    });
    return found;
}

// Objects whose panel no panel above them holds: between them, their
// subtrees hold every widget that has a panel, each exactly once.
std::vector<engine::GameObject*> TopPanelObjects() {
    std::vector<engine::GameObject*> tops;
    for (Panel* panel : detail::Panels()) {
        if (!panel->alive()) continue;
        engine::GameObject* go = panel->gameObject().get();
        // Where an object carries several panels only the first one counts, which also keeps the
        // object from being listed twice.
        if (!go || !go->activeInHierarchy() || PanelOn(*go) != panel) continue;
        bool top = true;
        for (auto t = go->transform()->parent(); t && top; t = t->parent()) top = !PanelOn(*t->gameObject());
        if (top) tops.push_back(go);
    }
    return tops;
}

// Every drawn widget, panel given, in tree order, from a pre-order walk of
// the panels' subtrees that carries the nearest panel down. A panel's alpha
// and clip are worked out once per collection, not per widget.
class Collector {
public:
    explicit Collector(const Panel* only) : m_only(only) {}

    // The object's widgets are gathered before any is added, because its panel may come after them
    // among the components and still has to be the one they get.
    void Walk(engine::GameObject& go, Panel* nearest) {
        if (!go.activeInHierarchy()) return;
        const size_t firstWidget = m_widgets.size();
        Panel* own = nullptr;
        go.ForEachComponent([&](engine::Component* c) {
            switch (detail::RoleOf(c)) {
                case detail::UiRole::Widget:
                    m_widgets.push_back(static_cast<Widget*>(c));
                    break;
                case detail::UiRole::Panel:
                    if (!own) own = static_cast<Panel*>(c);
                    break;
                case detail::UiRole::None:
                    break;
            }
        });
        if (own) nearest = own;
        for (size_t i = firstWidget; i < m_widgets.size(); ++i) Add(*m_widgets[i], nearest);
        // m_widgets serves as a stack: this object's entries go before the children are walked, so
        // one buffer is reused for the whole tree.
        m_widgets.resize(firstWidget);
        auto t = go.transform();
        for (int i = 0, n = t->childCount(); i < n; ++i)
            if (auto child = t->GetChild(i)) Walk(*child->gameObject(), nearest);
    }

    // The calls in drawing order: panels by depth (ties: creation order),
    // widgets by depth (ties: tree order).
    std::vector<DrawCall> TakeSorted() {
        // Sorts small keys with indices instead of whole calls. Tree indices are unique, so no two
        // keys are equal and std::sort needs no stability. The calls are then moved out, so a
        // collector is good for one use.
        std::sort(m_order.begin(), m_order.end());
        std::vector<DrawCall> out;
        out.reserve(m_calls.size());
        for (const auto& [order, index] : m_order) out.push_back(std::move(m_calls[index]));
        return out;
    }

private:
    struct PanelInfo {
        const Panel* panel;
        float alpha;
        DrawCall clip;
    };

    void Add(Widget& w, Panel* panel) {
        // Counted before the checks, so a widget's number does not depend on which other widgets
        // are enabled.
        const int index = ++m_treeIndex;
        // A disabled panel hides its own widgets, but those under an enabled panel nested inside
        // it are still drawn.
        if (!w.enabled || !panel || !panel->enabled) return;
        // Leaves out the widgets of nested panels when a single panel is being collected.
        if (m_only && panel != m_only) return;
        const PanelInfo& info = InfoOf(*panel);
        DrawCall& call = m_calls.emplace_back();
        m_order.emplace_back(DrawOrder{panel->depth, panel->creationOrder(), w.depth, index},
                             m_calls.size() - 1);
        call.widget = Ref<Widget>(&w);
        call.panel = Ref<Panel>(panel);
        call.panelDepth = panel->depth;
        call.widgetDepth = w.depth;
        call.corners = w.worldCorners();
        call.color = w.color;
        call.color.a *= info.alpha;
        call.clipped = info.clip.clipped;
        call.clipBox = info.clip.clipBox;
        call.clipSoftness = info.clip.clipSoftness;
        // Comes last, so the widget's class can replace the defaults, such as the kind, with its
        // own.
        w.FillDrawCall(call);
    }

    // The reference holds until the next call, which may grow m_panels and move its elements.
    const PanelInfo& InfoOf(const Panel& panel) {
        for (const PanelInfo& info : m_panels)
            if (info.panel == &panel) return info;
        PanelInfo& info = m_panels.emplace_back(PanelInfo{&panel, panel.finalAlpha(), {}});
        FillClip(panel, info.clip);
        return info;
    }

    const Panel* m_only;
    int m_treeIndex = 0;
    std::vector<Widget*> m_widgets;  // those of the objects on the walk's path
    std::vector<PanelInfo> m_panels;
    std::vector<DrawCall> m_calls;
    std::vector<std::pair<DrawOrder, size_t>> m_order;
};

}  // namespace

std::span<const DrawCall> Panel::drawCalls() {
    Collector collector(this);
    // Starting without a nearest panel is enough, since the walk meets this panel on its first
    // object.
    if (auto go = gameObject(); go && alive()) collector.Walk(*go, nullptr);
    // The returned span views this member, so the next call on the same panel invalidates it.
    m_drawCalls = collector.TakeSorted();
    return m_drawCalls;
}

std::vector<DrawCall> CollectDrawList() {
    Collector collector(nullptr);
    for (engine::GameObject* top : TopPanelObjects()) collector.Walk(*top, nullptr);
    return collector.TakeSorted();
}

// Collects the whole draw list on each call, so looking up many widgets this way costs a full
// collection apiece. The third widget drawn gets 3002.
std::optional<int> RenderQueueOf(const Widget& widget) {
    const std::vector<DrawCall> calls = CollectDrawList();
    for (size_t i = 0; i < calls.size(); ++i)
        if (calls[i].widget.get() == &widget) return StartingRenderQueue + static_cast<int>(i);
    return std::nullopt;
}

namespace {
// Runs during static initialisation; the constant exists only to give the registration a place to
// run.
[[maybe_unused]] const bool kPanelEnumNames = [] {
    engine::EnumNames::Register<Clipping>({{"None", Clipping::None},
                                           {"SoftClip", Clipping::SoftClip},
                                           {"ConstrainButDontClip", Clipping::ConstrainButDontClip}});
    return true;
}();
}  // namespace

void detail::LinkPanel() {}

}  // namespace ui
