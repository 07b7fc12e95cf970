#include <map>

#include "LayoutFrame.h"

namespace layout {

namespace {

// Smaller icons are signs too small to count colours in.
constexpr float kLeastIconPixels = 10;
// A colour counts when it holds this share of the slot's pixels.
constexpr float kColourShare = 0.03f;

// A widget the template means to show a picture in: a texture, a sprite
// named as an icon, or an object named for one.
bool IsIconSlot(const Widget& w) {
    if (w.kind == "texture") return true;
    if (w.kind != "sprite") return false;
    const std::string name = LeafName(w.path);
    for (const char* word : {"icon", "img", "pic", "flag", "head"})
        if (name.find(word) != std::string::npos) return true;
    return w.sprite.starts_with("Icon/");
}

// The colours that hold a share of the box, each channel in sixteen steps.
int Colours(const Picture& picture, const Box& box) {
    std::map<uint32_t, int> counts;
    int all = 0;
    for (int y = std::max(0, int(box.top)); y < std::min(picture.height, int(box.bottom)); ++y)
        for (int x = std::max(0, int(box.left)); x < std::min(picture.width, int(box.right)); ++x) {
            const uint32_t c = picture.rgb[size_t(y) * size_t(picture.width) + size_t(x)];
            ++counts[(c >> 4) & 0x0F0F0F];
            ++all;
        }
    int colours = 0;
    for (const auto& [colour, count] : counts)
        if (count >= kColourShare * float(all)) ++colours;
    return colours;
}

}  // namespace

void CheckIcons(const Frame& frame, const Picture& picture, Faults& faults) {
    for (const Widget& w : frame.widgets) {
        if (!IsIconSlot(w)) continue;
        const std::string name = ShortPath(w.path, frame.root);
        if (w.kind == "sprite" && w.sprite.empty()) {
            faults.push_back("icon " + name + " is a plain box: no picture is set");
            continue;
        }
        const Box seen = w.shown.Cut(frame.window);
        if (picture.rgb.empty() || seen.width() < kLeastIconPixels || seen.height() < kLeastIconPixels)
            continue;
        if (const int colours = Colours(picture, seen); colours <= 2)
            faults.push_back("icon " + name + " at " + seen.Text() + " is drawn in " +
                             std::to_string(colours) + (colours == 1 ? " colour" : " colours"));
    }
}

}  // namespace layout
