#include "LayoutWriter.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Files.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/media/Camera.h"
#include "engine/media/Collider.h"
#include "engine/media/Mesh.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventCamera.h"
#include "engine/ui/Grid.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/XTSPanel.h"

namespace app {

namespace {

using engine::Vector3;
using nlohmann::json;

// Window pixels, from the top-left, of world points as the camera of the
// object's layer sees them: [left, top, right, bottom].
class Pixels {
public:
    explicit Pixels(const engine::GameObject& object) : m_camera(ui::CameraForLayer(object.layer)) {}

    template <size_t N>
    json Rect(const std::array<Vector3, N>& world) const {
        float left = 1e9f, right = -1e9f, low = 1e9f, high = -1e9f;
        for (const Vector3& point : world) {
            const Vector3 p = m_camera ? m_camera->WorldToScreenPoint(point) : point;
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            low = std::min(low, p.y);
            high = std::max(high, p.y);
        }
        const float height = float(engine::Screen::height());
        return json::array({Round(left), Round(height - high), Round(right), Round(height - low)});
    }

private:
    static float Round(float v) { return float(int(v * 10 + (v < 0 ? -0.5f : 0.5f))) / 10; }
    engine::Ref<engine::Camera> m_camera;
};

std::string PathOf(const engine::GameObject& object) {
    std::vector<std::string> names;
    for (auto t = object.transform(); t; t = t->parent()) names.push_back(t->gameObject()->name);
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) path += (path.empty() ? "" : "/") + *it;
    return path;
}

// The screen whose root holds the object ("" for none).
std::string ScreenOf(const engine::GameObject& object,
                     const std::map<const engine::GameObject*, std::string>& roots) {
    for (auto t = object.transform(); t; t = t->parent()) {
        auto found = roots.find(t->gameObject().get());
        if (found != roots.end()) return found->second;
    }
    return "";
}

// Whether a scroll view's panel clips the widget: a list whose rows may
// scroll out of view.
bool InScrollView(const ui::Panel& panel) {
    for (const ui::Panel* p = &panel; p; p = p->parentPanel().get())
        if (p->clipping == ui::Clipping::SoftClip && p->gameObject()->GetComponent<ui::ScrollView>())
            return true;
    return false;
}

// The rectangle the label's lines take, in its own space, placed as the
// window draws them: across by the alignment (else the pivot), the block of
// lines at the pivot's vertical side.
std::array<Vector3, 2> TextCorners(ui::Label& label) {
    const engine::Vector2 printed = label.printedSize();
    const engine::Vector2 pivot = ui::PivotOffset(label.pivot);
    float alignX = pivot.x;
    if (label.alignment == ui::Alignment::Left) alignX = 0;
    if (label.alignment == ui::Alignment::Center) alignX = 0.5f;
    if (label.alignment == ui::Alignment::Right) alignX = 1;
    const float width = float(std::max(1, label.width())), height = float(std::max(1, label.height()));
    const float x0 = -pivot.x * width, y0 = -pivot.y * height;
    const float top = height - (height - printed.y) * (1 - pivot.y);
    const float left = (width - printed.x) * alignX;
    return {Vector3(x0 + left, y0 + top - printed.y, 0), Vector3(x0 + left + printed.x, y0 + top, 0)};
}

// A surface that drags a list and is nothing to tap: a listener on it that
// only follows the drag (a list's drag marks) takes no taps either.
bool IsDragArea(const engine::GameObject& object) {
    const bool drags = object.GetComponent<ui::DragScrollView>() || object.GetComponent<ui::ScrollView>();
    const auto listener = object.GetComponent<ui::Listener>();
    const bool taps = listener && (listener->onClick || listener->onPress);
    return drags && !object.GetComponent<ui::Button>() && !taps;
}

// The window pixels where the panels above the object let taps through (the
// clip regions of every clipping panel above it), none when nothing clips.
std::optional<json> TapClip(const engine::GameObject& object) {
    auto panel = object.GetComponentInParent<ui::Panel>();
    std::optional<std::array<float, 4>> cut;
    const Pixels pixels(object);
    for (const ui::Panel* p = panel.get(); p; p = p->parentPanel().get()) {
        if (p->clipping != ui::Clipping::SoftClip) continue;
        const engine::Vector4 r = p->finalClipRegion();
        const auto t = p->transform();
        const json rect = pixels.Rect(
            std::array<Vector3, 2>{t->TransformPoint(Vector3(r.x - r.z * 0.5f, r.y - r.w * 0.5f, 0)),
                                   t->TransformPoint(Vector3(r.x + r.z * 0.5f, r.y + r.w * 0.5f, 0))});
        std::array<float, 4> box{rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(),
                                 rect[3].get<float>()};
        if (cut)
            box = {std::max(box[0], (*cut)[0]), std::max(box[1], (*cut)[1]), std::min(box[2], (*cut)[2]),
                   std::min(box[3], (*cut)[3])};
        cut = box;
    }
    if (!cut) return std::nullopt;
    return json::array({(*cut)[0], (*cut)[1], (*cut)[2], (*cut)[3]});
}

// The label's drawn font size in window pixels: its final font size, in its
// own space, as tall as the window shows it.
float FontPixels(ui::Label& label, const Pixels& pixels) {
    const auto t = label.transform();
    const json rect = pixels.Rect(std::array<Vector3, 2>{
        t->TransformPoint(Vector3(0, 0, 0)), t->TransformPoint(Vector3(0, float(label.finalFontSize()), 0))});
    return rect[3].get<float>() - rect[1].get<float>();
}

// Whether a tap on the object does something: an enabled button with
// something to run (a disabled one takes the tap and does nothing), a
// listener of taps, a toggle, a text field or a panel that takes taps.
bool HandlesTaps(const engine::GameObject& object) {
    if (auto button = object.GetComponent<ui::Button>();
        button && button->isEnabled() && !button->onClick.empty())
        return true;
    if (auto listener = object.GetComponent<ui::Listener>();
        listener && (listener->onClick || listener->onPress))
        return true;
    return object.GetComponent<ui::Toggle>() || object.GetComponent<ui::Input>() ||
           object.GetComponent<ui::ScrollView>() || object.GetComponent<ui::DragScrollView>() ||
           object.GetComponent<game::XTSPanel>();
}

// What a tap at the middle of the target's visible part reaches: the
// target (or an object below it), or another target over it.
engine::Ref<engine::GameObject> HitAtItsCentre(const json& target) {
    json rect = target["rect"];
    if (target.contains("clip")) {
        const json& clip = target["clip"];
        for (int i : {0, 1}) rect[i] = std::max(rect[i].get<float>(), clip[i].get<float>());
        for (int i : {2, 3}) rect[i] = std::min(rect[i].get<float>(), clip[i].get<float>());
    }
    const float x = (rect[0].get<float>() + rect[2].get<float>()) / 2;
    const float y = (rect[1].get<float>() + rect[3].get<float>()) / 2;
    return ui::EventCamera::Raycast({x, float(engine::Screen::height()) - y});
}

bool Reaches(const engine::Ref<engine::GameObject>& hit, const engine::GameObject& object) {
    for (auto t = hit ? hit->transform() : engine::Ref<engine::Transform>(); t; t = t->parent())
        if (t->gameObject().get() == &object) return true;
    return false;
}

bool UnderPath(const std::string& path, const std::string& parent) {
    return path == parent ||
           (path.size() > parent.size() && path.starts_with(parent) && path[parent.size()] == '/');
}

// A scrolling list whose content is more than its view shows: its view, the
// rectangle of each of its cards as drawn (the children of its grid or
// table), and whether the screen draws a sign that it scrolls (an arrow, a
// scroll mark or a "more" sign outside the cards).
std::optional<json> ListLayout(ui::ScrollView& view, const json& widgets,
                               const std::map<const engine::GameObject*, std::string>& roots) {
    const auto object = view.gameObject();
    const auto panel = view.panel();
    if (!object || !object->activeInHierarchy() || !panel || panel->clipping != ui::Clipping::SoftClip ||
        !view.shouldMove())
        return std::nullopt;
    // The cards: the children of its grid or table, else of the first
    // object below it that holds more than one.
    engine::Ref<engine::Transform> content;
    if (auto grid = object->GetComponentInChildren<ui::Grid>())
        content = grid->transform();
    else if (auto table = object->GetComponentInChildren<ui::Table>())
        content = table->transform();
    for (content = content ? content : object->transform(); content->childCount() == 1;)
        content = content->GetChild(0);
    if (content->childCount() == 0) return std::nullopt;
    const std::string screen = ScreenOf(*object, roots);
    json cells = json::array();
    std::vector<std::string> cellPaths;
    for (int i = 0; i < content->childCount(); ++i) {
        const auto child = content->GetChild(i)->gameObject();
        if (!child->activeInHierarchy()) continue;
        const std::string path = PathOf(*child);
        // (cards may share a name: the card's own widgets, not its path)
        float left = 1e9f, top = 1e9f, right = -1e9f, bottom = -1e9f;
        const Pixels pixels(*child);
        for (const auto& widget : child->GetComponentsInChildren<ui::Widget>()) {
            if (!widget->enabled || !widget->gameObject()->activeInHierarchy() || widget->alpha() <= 0.02f)
                continue;
            const json r = pixels.Rect(widget->worldCorners());
            left = std::min(left, r[0].get<float>()), top = std::min(top, r[1].get<float>());
            right = std::max(right, r[2].get<float>()), bottom = std::max(bottom, r[3].get<float>());
        }
        if (right <= left) continue;
        cells.push_back({{"path", path}, {"rect", json::array({left, top, right, bottom})}});
        cellPaths.push_back(path);
    }
    const engine::Vector4 r = panel->finalClipRegion();
    const auto t = panel->transform();
    const json clip = Pixels(*object).Rect(
        std::array<Vector3, 2>{t->TransformPoint(Vector3(r.x - r.z * 0.5f, r.y - r.w * 0.5f, 0)),
                               t->TransformPoint(Vector3(r.x + r.z * 0.5f, r.y + r.w * 0.5f, 0))});
    // A sign lies on the list's view (or just at its edge), not elsewhere on the screen.
    constexpr float kSignReach = 10;
    auto onTheView = [&](const json& rect) {
        const float x = (rect[0].get<float>() + rect[2].get<float>()) / 2;
        const float y = (rect[1].get<float>() + rect[3].get<float>()) / 2;
        return x >= clip[0].get<float>() - kSignReach && x <= clip[2].get<float>() + kSignReach &&
               y >= clip[1].get<float>() - kSignReach && y <= clip[3].get<float>() + kSignReach;
    };
    bool sign = false;
    for (const json& w : widgets) {
        const std::string path = w.value("path", "");
        if (w.value("screen", "") != screen || w.value("alpha", 1.0f) <= 0.02f || !onTheView(w["rect"]))
            continue;
        if (std::any_of(cellPaths.begin(), cellPaths.end(),
                        [&](const std::string& c) { return UnderPath(path, c); }))
            continue;
        std::string name = path.substr(path.rfind('/') + 1);
        std::transform(name.begin(), name.end(), name.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        for (const char* word : {"arrow", "scroll", "more"})
            if (name.find(word) != std::string::npos) sign = true;
    }
    return json{{"path", PathOf(*object)},
                {"screen", screen},
                {"clip", clip},
                {"cells", std::move(cells)},
                {"sign", sign}};
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

}  // namespace

json FrameLayout() {
    auto& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    std::map<const engine::GameObject*, std::string> roots;
    json screens = json::array();
    const std::string front = views.FrontView();
    for (const std::string& name : views.GetAllKeys()) {
        auto root = views.GetViewGameObject(name);
        if (!root) continue;
        roots[root.get()] = name;
        if (views.IsOpened(name))
            screens.push_back({{"name", name}, {"root", PathOf(*root)}, {"front", name == front}});
    }

    json widgets = json::array();
    for (const ui::DrawCall& call : ui::CollectDrawList()) {
        if (!call.widget) continue;
        ui::Widget& widget = *call.widget;
        const auto object = widget.gameObject();
        const Pixels pixels(*object);
        json entry = {{"path", PathOf(*object)},
                      {"screen", ScreenOf(*object, roots)},
                      {"rect", pixels.Rect(call.corners)},
                      {"alpha", call.color.a}};
        if (call.clipped) {
            const engine::Vector4 box = call.clipBox;
            entry["clip"] =
                pixels.Rect(std::array<Vector3, 2>{Vector3(box.x, box.y, 0), Vector3(box.z, box.w, 0)});
            entry["scrolls"] = call.panel && InScrollView(*call.panel);
        }
        if (auto* label = dynamic_cast<ui::Label*>(&widget)) {
            entry["kind"] = "label";
            entry["text"] = Joined(label->processedLines());
            // A text field's own label: empty until the player types.
            if (object->GetComponentInParent<ui::Input>()) entry["field"] = true;
            if (!label->processedLines().empty()) {
                auto corners = TextCorners(*label);
                for (auto& corner : corners) corner = object->transform()->TransformPoint(corner);
                entry["textRect"] = pixels.Rect(corners);
            }
            entry["fontPx"] = FontPixels(*label, pixels);
        } else if (auto* sprite = dynamic_cast<ui::Sprite*>(&widget)) {
            entry["kind"] = "sprite";
            entry["sprite"] = sprite->spriteName;
            entry["sliced"] = sprite->type == ui::SpriteType::Sliced || sprite->type == ui::SpriteType::Tiled;
        } else if (dynamic_cast<ui::TextureWidget*>(&widget)) {
            entry["kind"] = "texture";
        } else {
            entry["kind"] = "widget";
        }
        widgets.push_back(std::move(entry));
    }
    // Pictures drawn on meshes in the UI (a world card's picture and its
    // frame): no widgets, but plates a text lies on or beside.
    if (auto uiRoot = views.GetUIRoot())
        for (const auto& renderer : uiRoot->GetComponentsInChildren<engine::MeshRenderer>()) {
            const auto object = renderer->gameObject();
            const auto filter = object->GetComponent<engine::MeshFilter>();
            if (!renderer->enabled || !filter || !filter->mesh()) continue;
            const engine::Bounds& bounds = filter->mesh()->bounds();
            const auto t = object->transform();
            const std::array<Vector3, 2> corners{t->TransformPoint(bounds.min()),
                                                 t->TransformPoint(bounds.max())};
            widgets.push_back({{"path", PathOf(*object)},
                               {"screen", ScreenOf(*object, roots)},
                               {"rect", Pixels(*object).Rect(corners)},
                               {"kind", "picture"}});
        }

    json targets = json::array();
    if (auto uiRoot = views.GetUIRoot()) {
        for (const auto& box : uiRoot->GetComponentsInChildren<engine::BoxCollider>()) {
            if (!box->enabled) continue;
            const auto object = box->gameObject();
            const Vector3 c = box->center, h = box->size * 0.5f;
            const auto t = object->transform();
            const std::array<Vector3, 2> corners{t->TransformPoint(Vector3(c.x - h.x, c.y - h.y, 0)),
                                                 t->TransformPoint(Vector3(c.x + h.x, c.y + h.y, 0))};
            json target = {{"path", PathOf(*object)},
                           {"screen", ScreenOf(*object, roots)},
                           {"rect", Pixels(*object).Rect(corners)},
                           {"button", bool(object->GetComponent<ui::Button>())},
                           {"field", bool(object->GetComponent<ui::Input>())},
                           {"drags", IsDragArea(*object)},
                           {"taps", HandlesTaps(*object)}};
            if (auto clip = TapClip(*object)) {
                target["clip"] = std::move(*clip);
                const auto panel = object->GetComponentInParent<ui::Panel>();
                target["scrolls"] = panel && InScrollView(*panel);
            }
            const auto hit = HitAtItsCentre(target);
            target["reached"] = Reaches(hit, *object);
            if (!target["reached"].get<bool>()) target["hit"] = hit ? PathOf(*hit) : std::string();
            targets.push_back(std::move(target));
        }
    }
    json lists = json::array();
    if (auto uiRoot = views.GetUIRoot())
        for (const auto& view : uiRoot->GetComponentsInChildren<ui::ScrollView>())
            if (auto list = ListLayout(*view, widgets, roots)) lists.push_back(std::move(*list));
    // The UI's column: the part of the window the screens draw in.
    const float width = float(engine::Screen::width()), height = float(engine::Screen::height());
    engine::Rect column{0, 0, 1, 1};
    if (auto root = ui::Root::Find()) column = root->column();
    return {{"format", "layout1"},
            {"window", json::array({engine::Screen::width(), engine::Screen::height()})},
            {"column", json::array({column.x * width, (1 - column.yMax()) * height, column.xMax() * width,
                                    (1 - column.y) * height})},
            {"screens", std::move(screens)},
            {"widgets", std::move(widgets)},
            {"targets", std::move(targets)},
            {"lists", std::move(lists)}};
}

namespace {
std::string& TakenLayout() {
    static std::string text;
    return text;
}
}  // namespace

void TakeLayoutOfFrame(int frame) {
    engine::FrameHooks::Add(engine::FrameStage::Render, "layout", [frame] {
        // A quit asked for in this frame takes the scene down at its end.
        if (engine::Time::frame() == frame || engine::detail::ApplicationState::quitRequested())
            TakenLayout() = FrameLayout().dump(1) + "\n";
    });
}

bool WriteTakenLayout(const std::string& path) {
    if (TakenLayout().empty()) {
        engine::Log::Error("layout: no frame's layout was taken for " + path);
        return false;
    }
    if (engine::fs::WriteText(path, TakenLayout())) return true;
    engine::Log::Error("layout: cannot write " + path);
    return false;
}

}  // namespace app
