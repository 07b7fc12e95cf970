// layout_check LAYOUT SCREEN: checks the screen's widgets in a frame's
// layout (the game's --layout, written beside its picture) and prints each
// fault on a line of its own; exit 1 when there is one, 2 when the layout
// cannot be read.
//
// Of the screen's widgets (those under its root) it looks at the visible
// ones: drawn, not transparent, not wholly clipped away or off the window;
// a widget that covers the whole window is a backdrop and is left out, and
// one as wide (or as high) as the window is a bar that may reach past it. A fault is
//   - a label with no text (a text field's, empty until typed into, aside);
//   - a label whose lines are cut by its panel (a scrolling list's rows
//     excepted) or by the window;
//   - a widget reaching out of the window;
//   - two labels, two buttons, or a label and a button overlapping (a
//     button's own label and icons are part of it);
//   - a button with neither a label with text nor an icon.
// A button is a tap target that shows something: a box collider whose
// object has a drawn widget on it or below it, other than a plain colour
// (a surface that only drags a list is none, and a text field is a field:
// its box shows where to type), taken where its clipping panels let taps
// through.
// Its icon is a picture, or a named sprite but a wide sliced one (a plate).

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Json = nlohmann::json;

// Pixels of slack: rounding and anti-aliasing.
constexpr float kSlack = 1.5f;

struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right - left <= 0 || bottom - top <= 0; }
    Box Cut(const Box& o) const {
        return {std::max(left, o.left), std::max(top, o.top), std::min(right, o.right),
                std::min(bottom, o.bottom)};
    }
    bool Inside(const Box& o) const {
        return left >= o.left - kSlack && top >= o.top - kSlack && right <= o.right + kSlack &&
               bottom <= o.bottom + kSlack;
    }
    bool Overlaps(const Box& o) const {
        const Box c = Cut(o);
        return c.right - c.left > 2 * kSlack && c.bottom - c.top > 2 * kSlack;
    }
    std::string Text() const {
        char text[96];
        std::snprintf(text, sizeof text, "[%.0f, %.0f, %.0f, %.0f]", left, top, right, bottom);
        return text;
    }
};

Box BoxOf(const Json& rect) {
    if (!rect.is_array() || rect.size() != 4) return {};
    return {rect[0].get<float>(), rect[1].get<float>(), rect[2].get<float>(), rect[3].get<float>()};
}

struct Widget {
    std::string path, kind, text, sprite;
    Box rect, shown, clip, textBox;
    bool clipped = false, scrolls = false, sliced = false, hasText = false, field = false;
};

struct Target {
    std::string path;
    Box rect;
    bool draws = false;  // a widget of its own is drawn
};

// Whether `path` is `parent` or below it.
bool Under(const std::string& path, const std::string& parent) {
    return path == parent ||
           (path.size() > parent.size() && path.starts_with(parent) && path[parent.size()] == '/');
}

std::string ShortPath(const std::string& path, const std::string& root) {
    return path.starts_with(root + "/") ? path.substr(root.size() + 1) : path;
}

std::string Quoted(std::string text) {
    std::replace(text.begin(), text.end(), '\n', ' ');
    if (text.size() > 40) text = text.substr(0, 40) + "...";
    return "\"" + text + "\"";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: layout_check LAYOUT SCREEN\n");
        return 2;
    }
    const std::string screen = argv[2];
    std::ifstream in(argv[1]);
    std::stringstream text;
    text << in.rdbuf();
    const Json layout = Json::parse(text.str(), nullptr, false);
    if (!in || layout.is_discarded() || !layout.is_object() || layout.value("format", "") != "layout1") {
        std::fprintf(stderr, "layout_check: %s is no layout\n", argv[1]);
        return 2;
    }
    std::vector<std::string> faults;
    auto fault = [&](const std::string& line) { faults.push_back(line); };
    const Box window{0, 0, layout["window"][0].get<float>(), layout["window"][1].get<float>()};

    std::string root;
    for (const auto& s : layout["screens"])
        if (s.value("name", "") == screen) root = s.value("root", "");
    if (root.empty()) {
        std::printf("%s: the screen is not open in this frame\n", screen.c_str());
        return 1;
    }

    std::vector<Widget> widgets;
    for (const auto& w : layout["widgets"]) {
        if (w.value("screen", "") != screen || w.value("alpha", 1.0f) <= 0.02f) continue;
        Widget widget;
        widget.path = w.value("path", "");
        widget.kind = w.value("kind", "");
        widget.rect = BoxOf(w["rect"]);
        widget.shown = widget.rect;
        if (w.contains("clip")) {
            widget.clipped = true;
            widget.scrolls = w.value("scrolls", false);
            widget.clip = BoxOf(w["clip"]);
            widget.shown = widget.rect.Cut(widget.clip);
        }
        // Wholly clipped away, or wholly off the window (the other pages of a
        // strip): not seen.
        if (widget.shown.empty() || widget.shown.Cut(window).empty()) continue;
        // A backdrop: it covers the whole window.
        const bool across = widget.rect.left <= kSlack && widget.rect.right >= window.right - kSlack;
        const bool down = widget.rect.top <= kSlack && widget.rect.bottom >= window.bottom - kSlack;
        if (across && down) continue;
        // A bar as wide (or as high) as the window may reach past its sides.
        if (across) widget.shown.left = 0, widget.shown.right = std::min(widget.shown.right, window.right);
        if (down) widget.shown.top = 0, widget.shown.bottom = std::min(widget.shown.bottom, window.bottom);
        widget.sprite = w.value("sprite", "");
        widget.sliced = w.value("sliced", false);
        widget.text = w.value("text", "");
        widget.hasText = widget.text.find_first_not_of(" \n\t") != std::string::npos;
        widget.field = w.value("field", false);
        if (w.contains("textRect")) widget.textBox = BoxOf(w["textRect"]);
        widgets.push_back(widget);
    }

    for (const Widget& w : widgets) {
        const std::string name = ShortPath(w.path, root);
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
        } else if (!w.shown.Inside(window)) {
            fault(name + " reaches out of the window: " + w.shown.Text());
        }
    }

    // Buttons: targets that show something of their own. What lies below a
    // button is its own, and so is what its parent holds inside its area
    // (a row's caption beside the row's tap area).
    std::vector<Target> buttons;
    auto drawsItself = [&](const std::string& path) {
        return std::any_of(widgets.begin(), widgets.end(), [&](const Widget& w) { return w.path == path; });
    };
    auto owns = [&](const Target& b, const Widget& w) {
        if (Under(w.path, b.path)) return true;
        // Only a tap area that draws itself (a row's plate) has a caption beside it.
        const size_t slash = b.path.rfind('/');
        return slash != std::string::npos && b.draws && Under(w.path, b.path.substr(0, slash)) &&
               w.shown.Inside(b.rect);
    };
    for (const auto& t : layout["targets"]) {
        if (t.value("screen", "") != screen || t.value("drags", false) || t.value("field", false)) continue;
        Target button{t.value("path", ""), BoxOf(t["rect"])};
        // A clipping panel takes no taps outside its region: a list's row
        // scrolled out of view is no button, and one scrolled partly out
        // may show its plate without its caption.
        bool partlyScrolled = false;
        if (t.contains("clip")) {
            const Box clip = BoxOf(t["clip"]);
            partlyScrolled = t.value("scrolls", false) && !button.rect.Inside(clip);
            button.rect = button.rect.Cut(clip);
        }
        if (button.rect.empty()) continue;
        button.draws = drawsItself(button.path);
        // A mask that takes the taps around a pop-up: no button.
        if (button.rect.Cut(window).Inside(window) && button.rect.left <= kSlack &&
            button.rect.top <= kSlack && button.rect.right >= window.right - kSlack &&
            button.rect.bottom >= window.bottom - kSlack)
            continue;
        const std::string& path = button.path;
        const Box& rect = button.rect;
        bool shows = false, marked = false;
        for (const Widget& w : widgets) {
            if (!owns(button, w)) continue;
            const bool plain = w.kind == "sprite" && w.sprite.empty();
            shows = shows || !plain;
            // A plate is a sliced sprite drawn wide (a button's pill); a small
            // or square one is a sign.
            const float width = w.rect.right - w.rect.left, height = w.rect.bottom - w.rect.top;
            const bool plate = w.sliced && width >= 1.6f * height;
            if ((w.kind == "label" && w.hasText) || w.kind == "texture" ||
                (w.kind == "sprite" && !w.sprite.empty() && !plate))
                marked = true;
        }
        if (!shows || rect.empty()) continue;
        const std::string name = ShortPath(path, root);
        if (!marked && !partlyScrolled) fault("button " + name + " has no label or icon");
        buttons.push_back(button);
    }

    // Overlaps: labels by their lines, buttons by their tap areas.
    struct Item {
        std::string path, what;
        Box box;
        const Widget* label = nullptr;
        const Target* button = nullptr;
    };
    std::vector<Item> items;
    for (const Widget& w : widgets)
        if (w.kind == "label" && w.hasText)
            items.push_back({w.path, "label " + ShortPath(w.path, root) + " " + Quoted(w.text),
                             w.clipped ? w.textBox.Cut(w.shown) : w.textBox, &w, nullptr});
    for (const Target& b : buttons)
        items.push_back({b.path, "button " + ShortPath(b.path, root), b.rect, nullptr, &b});
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j) {
            const Item &a = items[i], &b = items[j];
            if (a.box.empty() || b.box.empty() || !a.box.Overlaps(b.box)) continue;
            // A button's own label, a label's own tap area, buttons inside buttons.
            if (Under(a.path, b.path) || Under(b.path, a.path)) continue;
            if ((a.label && b.button && owns(*b.button, *a.label)) ||
                (b.label && a.button && owns(*a.button, *b.label)))
                continue;
            fault(a.what + " overlaps " + b.what + " at " + a.box.Cut(b.box).Text());
        }

    for (const std::string& line : faults) std::printf("%s: %s\n", screen.c_str(), line.c_str());
    return faults.empty() ? 0 : 1;
}
