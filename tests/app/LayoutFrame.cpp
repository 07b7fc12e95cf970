#include "LayoutFrame.h"

#include <cctype>
#include <cstdio>

namespace layout {

using Json = nlohmann::json;

std::string Box::Text() const {
    char text[96];
    std::snprintf(text, sizeof text, "[%.0f, %.0f, %.0f, %.0f]", left, top, right, bottom);
    return text;
}

Box BoxOf(const Json& rect) {
    if (!rect.is_array() || rect.size() != 4) return {};
    return {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
}

bool Under(const std::string& path, const std::string& parent) {
    return path == parent ||
           (path.size() > parent.size() && path.starts_with(parent) && path[parent.size()] == '/');
}

std::string ShortPath(const std::string& path, const std::string& root) {
    return path.starts_with(root + "/") ? path.substr(root.size() + 1) : path;
}

std::string LeafName(const std::string& path) {
    std::string name = path.substr(path.rfind('/') + 1);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return name;
}

std::string Quoted(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (text.size() > 40) text = text.substr(0, 40) + "...";
    return "\"" + text + "\"";
}

bool Owns(const Target& button, const Widget& widget) {
    if (Under(widget.path, button.path)) return true;
    // Only a tap area that draws itself (a row's plate) has a caption beside it.
    const size_t slash = button.path.rfind('/');
    return slash != std::string::npos && button.draws && Under(widget.path, button.path.substr(0, slash)) &&
           widget.shown.Inside(button.rect);
}

namespace {

bool Covers(const Box& box, const Box& window) {
    return box.left <= window.left + kSlack && box.top <= window.top + kSlack &&
           box.right >= window.right - kSlack && box.bottom >= window.bottom - kSlack;
}

// The widget as the frame shows it; false when it is not seen (transparent,
// wholly clipped away or off the window: the other pages of a strip).
bool ReadWidget(const Json& w, const Box& window, int order, Widget& widget) {
    widget.alpha = w.value("alpha", 1.0f);
    if (widget.alpha <= 0.02f) return false;
    widget.order = order;
    widget.path = w.value("path", "");
    widget.screen = w.value("screen", "");
    widget.kind = w.value("kind", "");
    widget.rect = BoxOf(w["rect"]);
    widget.shown = widget.rect;
    if (w.contains("clip")) {
        widget.clipped = true;
        widget.scrolls = w.value("scrolls", false);
        widget.clip = BoxOf(w["clip"]);
        widget.shown = widget.rect.Cut(widget.clip);
    }
    if (widget.shown.empty() || widget.shown.Cut(window).empty()) return false;
    const bool across =
        widget.rect.left <= window.left + kSlack && widget.rect.right >= window.right - kSlack;
    const bool down = widget.rect.top <= window.top + kSlack && widget.rect.bottom >= window.bottom - kSlack;
    widget.backdrop = across && down;
    // A bar as wide (or as high) as the window may reach past its sides.
    if (across)
        widget.shown.left = std::max(widget.shown.left, window.left),
        widget.shown.right = std::min(widget.shown.right, window.right);
    if (down)
        widget.shown.top = std::max(widget.shown.top, window.top),
        widget.shown.bottom = std::min(widget.shown.bottom, window.bottom);
    widget.sprite = w.value("sprite", "");
    widget.sliced = w.value("sliced", false);
    widget.text = w.value("text", "");
    widget.hasText = widget.text.find_first_not_of(" \n\t") != std::string::npos;
    widget.field = w.value("field", false);
    widget.fontPx = w.value("fontPx", 0.0f);
    if (w.contains("textRect")) widget.textBox = BoxOf(w["textRect"]);
    return true;
}

}  // namespace

bool ReadFrame(const Json& layout, const std::string& asked, Frame& frame) {
    // "front": the screen in front, whichever it is.
    std::string screen = asked;
    if (asked == "front")
        for (const auto& s : layout["screens"])
            if (s.value("front", false)) screen = s.value("name", "");
    frame.screen = screen;
    // The part of the window the screens draw in: the UI's column on a wide
    // window, else all of it.
    frame.window = layout.contains("column")
                       ? BoxOf(layout["column"])
                       : Box{0, 0, layout["window"][0].get<float>(), layout["window"][1].get<float>()};
    for (const auto& s : layout["screens"]) {
        frame.openNames.push_back(s.value("name", ""));
        if (s.value("name", "") == screen)
            frame.root = s.value("root", ""), frame.front = s.value("front", false);
    }
    if (frame.root.empty()) return false;

    int order = 0;
    for (const auto& w : layout["widgets"]) {
        Widget widget;
        if (!ReadWidget(w, frame.window, order++, widget)) continue;
        frame.drawn.push_back(widget);
        if (widget.screen == screen && !widget.backdrop) frame.widgets.push_back(widget);
    }

    // Buttons: targets that show something of their own. What lies below a
    // button is its own, and so is what its parent holds inside its area
    // (a row's caption beside the row's tap area).
    for (const auto& t : layout["targets"]) {
        if (t.value("drags", false) || t.value("field", false)) continue;
        Target button;
        button.path = t.value("path", "");
        button.rect = BoxOf(t["rect"]);
        button.taps = t.value("taps", true);
        button.reached = t.value("reached", true);
        button.hit = t.value("hit", "");
        // A clipping panel takes no taps outside its region: a list's row
        // scrolled out of view is no button, and one scrolled partly out
        // may show its plate without its caption.
        if (t.contains("clip")) {
            const Box clip = BoxOf(t["clip"]);
            button.partlyScrolled = t.value("scrolls", false) && !button.rect.Inside(clip);
            button.rect = button.rect.Cut(clip);
        }
        if (button.rect.empty()) continue;
        // A mask that takes the taps around a pop-up: no button.
        if (Covers(button.rect, frame.window)) {
            const std::string owner = t.value("screen", "");
            // (a full-window surface of no screen, the run's, is no pop-up)
            if (owner.empty()) continue;
            if (std::find(frame.maskScreens.begin(), frame.maskScreens.end(), owner) ==
                frame.maskScreens.end())
                frame.maskScreens.push_back(owner);
            frame.masks.push_back(button);
            continue;
        }
        if (t.value("screen", "") != screen) continue;
        button.draws = std::any_of(frame.widgets.begin(), frame.widgets.end(),
                                   [&](const Widget& w) { return w.path == button.path; });
        const bool shows = std::any_of(frame.widgets.begin(), frame.widgets.end(), [&](const Widget& w) {
            return Owns(button, w) && !(w.kind == "sprite" && w.sprite.empty());
        });
        if (shows) frame.buttons.push_back(button);
    }

    for (const auto& l : layout.value("lists", Json::array())) {
        if (l.value("screen", "") != screen) continue;
        List list{l.value("path", ""), BoxOf(l["clip"]), {}, false};
        list.sign = l.value("sign", false);
        for (const auto& c : l["cells"]) list.cards.push_back({c.value("path", ""), BoxOf(c["rect"])});
        frame.lists.push_back(std::move(list));
    }
    return true;
}

void CheckLayout(const Frame& frame, Faults& faults) {
    auto fault = [&](const std::string& line) { faults.push_back(line); };
    const Box& window = frame.window;
    for (const Widget& w : frame.widgets) {
        const std::string name = ShortPath(w.path, frame.root);
        if (w.kind == "label") {
            if (!w.hasText) {
                if (!w.field) fault("label " + name + " has no text");
                continue;
            }
            // A list's row draws only what its panel shows: that part is
            // what the window may cut.
            const Box drawn = w.clipped && w.scrolls ? w.textBox.Cut(w.clip) : w.textBox;
            if (!drawn.Inside(window))
                fault("label " + name + " " + Quoted(w.text) + " is cut by the window: its text at " +
                      w.textBox.Text());
            else if (w.clipped && !w.scrolls && !w.textBox.Inside(w.clip))
                fault("label " + name + " " + Quoted(w.text) + " is cut by its panel: its text at " +
                      w.textBox.Text() + ", the panel shows " + w.clip.Text());
        } else if (w.kind != "picture" && !w.shown.Inside(window)) {
            fault(name + " reaches out of the window: " + w.shown.Text());
        }
    }

    // Every button shows a label or an icon. Its icon is a picture, or a
    // named sprite but a wide sliced one (a plate: a button's pill; a small
    // or square one is a sign).
    for (const Target& b : frame.buttons) {
        bool marked = false;
        for (const Widget& w : frame.widgets) {
            if (!Owns(b, w)) continue;
            const bool plate = w.sliced && w.rect.width() >= 1.6f * w.rect.height();
            if ((w.kind == "label" && w.hasText) || w.kind == "texture" ||
                (w.kind == "sprite" && !w.sprite.empty() && !plate))
                marked = true;
        }
        if (!marked && !b.partlyScrolled)
            fault("button " + ShortPath(b.path, frame.root) + " has no label or icon");
    }

    // Overlaps: labels by their lines, buttons by their tap areas.
    struct Item {
        std::string path, what;
        Box box;
        const Widget* label = nullptr;
        const Target* button = nullptr;
    };
    std::vector<Item> items;
    for (const Widget& w : frame.widgets)
        if (w.kind == "label" && w.hasText)
            items.push_back({w.path, "label " + ShortPath(w.path, frame.root) + " " + Quoted(w.text),
                             w.clipped ? w.textBox.Cut(w.shown) : w.textBox, &w, nullptr});
    for (const Target& b : frame.buttons)
        items.push_back({b.path, "button " + ShortPath(b.path, frame.root), b.rect, nullptr, &b});
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j) {
            const Item &a = items[i], &b = items[j];
            if (a.box.empty() || b.box.empty() || !a.box.Overlaps(b.box)) continue;
            // A button's own label, a label's own tap area, buttons inside buttons.
            if (Under(a.path, b.path) || Under(b.path, a.path)) continue;
            if ((a.label && b.button && Owns(*b.button, *a.label)) ||
                (b.label && a.button && Owns(*a.button, *b.label)))
                continue;
            fault(a.what + " overlaps " + b.what + " at " + a.box.Cut(b.box).Text());
        }
}

}  // namespace layout
