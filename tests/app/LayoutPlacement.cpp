#include "LayoutFrame.h"

#include <cmath>
#include <cstdio>

namespace layout {

namespace {

// The least gap, in window pixels, between two buttons or a badge and a
// button: closer, a finger cannot tell them apart.
constexpr float kTouchGap = 4;
// The smallest text a player reads.
constexpr float kLeastFontPixels = 12;
// A panel: a sliced plate at least this large in window pixels.
constexpr float kPanelWidth = 150, kPanelHeight = 120;

std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.0f", value);
    return text;
}

bool Contains(const std::string& text, std::initializer_list<const char*> words) {
    for (const char* word : words)
        if (text.find(word) != std::string::npos) return true;
    return false;
}

bool IsBadge(const Widget& w) {
    return w.kind == "sprite" &&
           (Contains(w.sprite, {"badge", "red_dot", "red_point"}) || Contains(LeafName(w.path), {"badge"}));
}

// A close button is a sign: about square (a wide "close" button is a
// button like the others).
bool IsClose(const Target& b) {
    const std::string name = LeafName(b.path);
    return (Contains(name, {"close"}) || name == "btn_x") && b.rect.width() < 1.5f * b.rect.height() &&
           b.rect.height() < 1.5f * b.rect.width();
}

// The tab bar: the menu's widgets under its TabBar, when the checked
// screen's own opaque backdrop is not drawn over it.
Box TabBar(const Frame& frame) {
    Box bar{1e9f, 1e9f, -1e9f, -1e9f};
    int last = -1;
    for (const Widget& w : frame.drawn) {
        if (w.screen != "LoginViewModule" || w.path.find("/TabBar") == std::string::npos) continue;
        bar = {std::min(bar.left, w.shown.left), std::min(bar.top, w.shown.top),
               std::max(bar.right, w.shown.right), std::max(bar.bottom, w.shown.bottom)};
        last = std::max(last, w.order);
    }
    if (bar.empty()) return {};
    for (const Widget& w : frame.drawn)
        if (w.screen == frame.screen && w.backdrop && w.alpha >= 0.95f && w.order > last) return {};
    return bar;
}

// The panels of the screen: sliced plates no button owns.
std::vector<const Widget*> Panels(const Frame& frame) {
    std::vector<const Widget*> panels;
    for (const Widget& w : frame.widgets) {
        if (w.kind != "sprite" || !w.sliced || w.sprite.empty() || w.shown.width() < kPanelWidth ||
            w.shown.height() < kPanelHeight)
            continue;
        const bool owned = std::any_of(frame.buttons.begin(), frame.buttons.end(),
                                       [&](const Target& b) { return Under(w.path, b.path); });
        if (!owned) panels.push_back(&w);
    }
    return panels;
}

void CheckTabBar(const Frame& frame, Faults& faults) {
    if (frame.screen == "LoginViewModule") return;
    const Box bar = TabBar(frame);
    if (bar.empty()) return;
    std::vector<std::string> said;
    for (const Widget& w : frame.widgets) {
        if (!w.shown.Overlaps(bar)) continue;
        if (std::any_of(said.begin(), said.end(), [&](const std::string& p) { return Under(w.path, p); }))
            continue;
        said.push_back(w.path);
        faults.push_back(ShortPath(w.path, frame.root) + " lies on the tab bar at " +
                         w.shown.Cut(bar).Text());
    }
}

void CheckTouching(const Frame& frame, Faults& faults) {
    const auto& buttons = frame.buttons;
    for (size_t i = 0; i < buttons.size(); ++i)
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            const Target &a = buttons[i], &b = buttons[j];
            if (Under(a.path, b.path) || Under(b.path, a.path)) continue;
            const float gap = a.rect.Gap(b.rect);
            // Overlapping ones are told as overlaps.
            if (gap >= kTouchGap || a.rect.Overlaps(b.rect)) continue;
            faults.push_back("button " + ShortPath(a.path, frame.root) + " touches button " +
                             ShortPath(b.path, frame.root) + ": " + Number(gap) + " px apart");
        }
    for (const Widget& w : frame.widgets) {
        if (!IsBadge(w)) continue;
        for (const Target& b : buttons) {
            if (Under(w.path, b.path) || w.rect.Gap(b.rect) >= kTouchGap) continue;
            faults.push_back("badge " + ShortPath(w.path, frame.root) + " lies on button " +
                             ShortPath(b.path, frame.root));
        }
    }
}

void CheckPanels(const Frame& frame, Faults& faults) {
    const auto panels = Panels(frame);
    for (const Target& b : frame.buttons) {
        if (b.partlyScrolled) continue;
        const std::string name = ShortPath(b.path, frame.root);
        if (IsClose(b)) {
            // A close button stands at a top corner of the largest panel it
            // lies on or beside.
            const float reach = std::max(b.rect.width(), b.rect.height());
            const float x = (b.rect.left + b.rect.right) / 2, y = (b.rect.top + b.rect.bottom) / 2;
            const Widget* own = nullptr;
            for (const Widget* p : panels) {
                const Box near{p->shown.left - reach, p->shown.top - reach, p->shown.right + reach,
                               p->shown.bottom + reach};
                if (x >= near.left && x <= near.right && y >= near.top && y <= near.bottom &&
                    (!own || p->shown.area() > own->shown.area()))
                    own = p;
            }
            if (!own) continue;
            const float fromCorner =
                std::min(std::max(std::abs(x - own->shown.left), std::abs(y - own->shown.top)),
                         std::max(std::abs(x - own->shown.right), std::abs(y - own->shown.top)));
            if (fromCorner > reach)
                faults.push_back("close button " + name + " at " + b.rect.Text() + " is not at a corner of " +
                                 ShortPath(own->path, frame.root) + " " + own->shown.Text());
            continue;
        }
        for (const Widget* p : panels) {
            if (p->shown.Inside(b.rect)) continue;
            const float inside = b.rect.Cut(p->shown).area(), all = b.rect.area();
            if (inside > 0.15f * all && inside < 0.95f * all)
                faults.push_back("button " + name + " crosses the edge of " + ShortPath(p->path, frame.root) +
                                 ": " + b.rect.Text() + " on " + p->shown.Text());
        }
    }
}

// A text partly on a plate (a sliced sprite, or a picture drawn on a mesh)
// it does not belong to lies across the plate's edge: a subtitle over a
// list's first row, a world card's score over its picture's lower edge. Texts wholly
// on a plate, or beside it, are right, and so is a text over a bar thinner
// than itself (a result's percentage on its progress bar); a button's
// caption goes with its button, which the panels' rule sees.
void CheckPlates(const Frame& frame, Faults& faults) {
    for (const Widget& l : frame.widgets) {
        if (l.kind != "label" || !l.hasText) continue;
        if (std::any_of(frame.buttons.begin(), frame.buttons.end(),
                        [&](const Target& b) { return Under(l.path, b.path); }))
            continue;
        const Box text = l.clipped ? l.textBox.Cut(l.shown) : l.textBox;
        if (text.empty()) continue;
        for (const Widget& p : frame.widgets) {
            const bool plate = p.kind == "picture" || (p.kind == "sprite" && p.sliced && !p.sprite.empty());
            if (!plate || Under(l.path, p.path) || p.shown.height() < text.height()) continue;
            const float inside = text.Cut(p.shown).area(), all = text.area();
            if (inside > 0.15f * all && inside < 0.95f * all)
                faults.push_back("label " + ShortPath(l.path, frame.root) + " " + Quoted(l.text) +
                                 " crosses the edge of " + ShortPath(p.path, frame.root) + ": " +
                                 text.Text() + " on " + p.shown.Text());
        }
    }
}

void CheckLists(const Frame& frame, Faults& faults) {
    for (const List& list : frame.lists) {
        if (list.sign) continue;
        for (const Card& card : list.cards) {
            const Box seen = card.rect.Cut(list.clip);
            if (seen.empty() || card.rect.Inside(list.clip) || seen.width() <= 2 * kSlack ||
                seen.height() <= 2 * kSlack)
                continue;
            faults.push_back("list " + ShortPath(list.path, frame.root) + " shows part of its card " +
                             ShortPath(card.path, frame.root) + " (" + seen.Text() + " of " +
                             card.rect.Text() + ") with no sign that it scrolls");
            break;
        }
    }
}

void CheckTextSize(const Frame& frame, Faults& faults) {
    for (const Widget& w : frame.widgets)
        if (w.kind == "label" && w.hasText && w.fontPx > 0 && w.fontPx < kLeastFontPixels - 0.5f)
            faults.push_back("label " + ShortPath(w.path, frame.root) + " " + Quoted(w.text) + " is " +
                             Number(w.fontPx) + " px high");
}

void CheckTaps(const Frame& frame, Faults& faults) {
    for (const Target& b : frame.buttons) {
        if (b.partlyScrolled) continue;
        const std::string name = ShortPath(b.path, frame.root);
        if (!b.taps)
            faults.push_back("button " + name + " leads nowhere: nothing handles a tap on it");
        else if (!b.reached)
            faults.push_back("button " + name + " cannot be tapped: a tap at its middle reaches " +
                             (b.hit.empty() ? std::string("nothing") : ShortPath(b.hit, frame.root)));
    }
}

void CheckPopUps(const Frame& frame, Faults& faults) {
    if (!frame.front || frame.maskScreens.size() < 2) return;
    std::string names;
    for (const std::string& name : frame.maskScreens) names += (names.empty() ? "" : ", ") + name;
    faults.push_back(std::to_string(frame.maskScreens.size()) +
                     " pop-ups over the whole window at once: " + names);
}

}  // namespace

void CheckPlacement(const Frame& frame, Faults& faults) {
    CheckTabBar(frame, faults);
    CheckTouching(frame, faults);
    CheckPanels(frame, faults);
    CheckPlates(frame, faults);
    CheckLists(frame, faults);
    CheckTextSize(frame, faults);
    CheckTaps(frame, faults);
    CheckPopUps(frame, faults);
}

}  // namespace layout
