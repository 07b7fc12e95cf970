#pragma once
// The layout of the frame on screen, for the screens' gallery check: every
// widget the frame draws (and each picture drawn on a mesh in the UI, kind
// "picture"), with the object it sits on, the screen whose root
// holds it, its rectangle in window pixels, what clips it, and for a label
// its text, its drawn font size and the rectangle its lines take; every tap
// target (an object with a box collider) with its rectangle, whether
// anything handles a tap on it and whether a tap at its middle reaches it;
// the scrolling lists with their cards; the open screens, front first.
//
// Rectangles are [left, top, right, bottom] in window pixels from the
// top-left corner, as in the frame's picture. The file is JSON:
//   {"format": "layout1", "window": [W, H], "column": [rect of the part the
//    screens draw in: the UI's column on a wide window], "screens": [{"name", "root",
//    "front"}], "widgets": [{"path", "screen", "kind", "rect", "clip",
//    "scrolls", "alpha", "sprite", "sliced", "text", "textRect", "field",
//    "fontPx"}],
//   "targets": [{"path", "screen", "rect", "button", "field", "drags",
//    "taps", "reached", "hit"}],
//   "lists": [{"path", "screen", "clip", "cells": [{"path", "rect"}], "sign"}]}
// ("drags": a surface that only drags a list; "field": a text field, or a
// label that shows what one holds; "taps": something handles a tap on it;
// "reached": a tap at its middle reaches it, else "hit" names what it
// reaches; a list's "sign": an arrow or a scroll mark on its view)
// ("clip" and "textRect" only where there is one).

#include <string>

#include "engine/core/JsonText.h"

namespace app {

// The frame's layout as the JSON above.
nlohmann::json FrameLayout();
// Takes the layout of frame `frame`, or of the last frame drawn when the
// game quits before it, in that frame's render stage (what the picture of
// that frame shows, before the quit takes the scene down).
void TakeLayoutOfFrame(int frame);
// Writes the layout taken to the file; false with one error line when it
// cannot, or when none was taken.
bool WriteTakenLayout(const std::string& path);

}  // namespace app
