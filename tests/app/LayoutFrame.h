#pragma once
// A frame's layout as layout_check reads it (the game's --layout): the
// checked screen's visible widgets and buttons, every screen's widgets in
// drawing order, the scrolling lists and the open screens.

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace layout {

// Pixels of slack: rounding and anti-aliasing.
constexpr float kSlack = 1.5f;

struct Box {
    float left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right - left <= 0 || bottom - top <= 0; }
    float width() const { return right - left; }
    float height() const { return bottom - top; }
    float area() const { return empty() ? 0 : width() * height(); }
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
    // The gap between the boxes (negative when they overlap).
    float Gap(const Box& o) const {
        return std::max(std::max(o.left - right, left - o.right), std::max(o.top - bottom, top - o.bottom));
    }
    std::string Text() const;
};

Box BoxOf(const nlohmann::json& rect);

struct Widget {
    std::string path, screen, kind, text, sprite;
    Box rect, shown, clip, textBox;
    float alpha = 1, fontPx = 0;
    int order = 0;  // place in the frame's drawing order
    bool clipped = false, scrolls = false, sliced = false, hasText = false, field = false;
    bool backdrop = false;  // covers the whole window
};

struct Target {
    std::string path;
    Box rect;
    bool draws = false;           // a widget of its own is drawn
    bool taps = true;             // something handles a tap on it
    bool reached = true;          // a tap at its middle reaches it
    std::string hit;              // what that tap reaches instead
    bool partlyScrolled = false;  // a list's row partly scrolled out of view
};

struct Card {
    std::string path;
    Box rect;
};

struct List {
    std::string path;
    Box clip;
    std::vector<Card> cards;
    bool sign = false;
};

struct Frame {
    Box window;
    std::string screen, root;
    bool front = false;                  // the checked screen is the front one
    std::vector<std::string> openNames;  // the open screens
    std::vector<Widget> widgets;         // the screen's, visible, backdrops left out
    std::vector<Widget> drawn;           // every screen's visible widgets, backdrops too
    std::vector<Target> buttons;         // the screen's buttons
    std::vector<Target> masks;           // every screen's tap areas over the whole window
    std::vector<std::string> maskScreens;
    std::vector<List> lists;  // the screen's scrolling lists
};

// Whether `path` is `parent` or below it.
bool Under(const std::string& path, const std::string& parent);
std::string ShortPath(const std::string& path, const std::string& root);
// The last name of the path, in lower case.
std::string LeafName(const std::string& path);
std::string Quoted(std::string text);

// Reads the frame for the screen ("front": the one in front); false when
// the screen is not open in it.
bool ReadFrame(const nlohmann::json& layout, const std::string& screen, Frame& frame);
// Whether what lies below the button (or its caption beside it) is its own.
bool Owns(const Target& button, const Widget& widget);

using Faults = std::vector<std::string>;

// The faults of the layout itself: texts, the window, overlaps, captions.
void CheckLayout(const Frame& frame, Faults& faults);

// What a player sees beside them: the tab bar, buttons and badges touching,
// buttons across their panel's edge, close buttons off their panel's
// corner, lists cut with no sign, texts too small, taps that lead nowhere,
// pop-ups over pop-ups.
void CheckPlacement(const Frame& frame, Faults& faults);

// Texts: zero rewards, placeholders, Latin-only texts in a Chinese screen
// (prices, counts and the tables' `names` aside).
void CheckTexts(const Frame& frame, const std::vector<std::string>& names, Faults& faults);

// A picture of the frame: every icon slot of the screen drawn, in more than
// two colours.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> rgb;  // rows from the top, 0xRRGGBB
};
void CheckIcons(const Frame& frame, const Picture& picture, Faults& faults);

}  // namespace layout
