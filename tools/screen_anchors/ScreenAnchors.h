#pragma once
// The screens' anchoring, written into their templates from one
// description (Anchors.txt): which objects of which template keep to which
// side of the visible screen, as ui::ScreenAnchor components.
//
// Every template: a sprite at the design frame's centre that covers the
// whole frame (720 x 1280 or more: a dimming mask, a backdrop) stretches to
// the visible screen. The description's lines add to that:
//   screen TEMPLATE                   a full-screen template: from its root
//       down, the first object in the top band (at least 440 above the
//       centre) keeps to the top, in the bottom band (440 below) to the
//       bottom; in either band, one at least 200 off the middle keeps to
//       that corner. Objects in neither band stay with the centre; the
//       children of those that are plain groups (no widget, list or grid)
//       are looked at in turn. Positions are in the design frame (a
//       scaled object's children at its scale).
//   anchor TEMPLATE PATH SIDE [stretch AXIS [MARGIN]]
//       the object at PATH (names from the root's child, "/" between;
//       "." the root) keeps to SIDE (a ui::ScreenSide), stretched along
//       AXIS (Horizontal, Vertical, Both) plus MARGIN pixels; Center with no
//       stretch keeps it (and what is below it) with the centre.
// "#" starts a comment. TEMPLATE is the file name without ".tpl.json".

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace screen_anchors {

struct Anchor {
    std::string side = "Center";
    std::string stretch = "None";
    int margin = 0;
    bool operator==(const Anchor&) const = default;
};

struct Description {
    std::vector<std::string> screens;  // full-screen templates
    // Template, then object path: the explicit anchors.
    std::map<std::string, std::map<std::string, Anchor>> anchors;
};

// The description of the text; none, with "line N: why", when a line is wrong.
std::optional<Description> ParseDescription(const std::string& text, std::string* error);

// The anchors the description gives the template's objects, by path ("."
// for the root).
std::map<std::string, Anchor> AnchorsOf(const nlohmann::ordered_json& tpl, const std::string& name,
                                        const Description& description);

// The template with exactly those anchors (every other ScreenAnchor gone);
// paths the template has no object for are listed in `missing`.
nlohmann::ordered_json WithAnchors(nlohmann::ordered_json tpl, const std::map<std::string, Anchor>& anchors,
                                   std::vector<std::string>* missing);

}  // namespace screen_anchors
