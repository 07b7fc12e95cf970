// layout_check LAYOUT SCREEN [--picture PNG] [--names FOLDER|FILE.txt]...: checks the
// screen's widgets in a frame's layout (the game's --layout, written beside
// its picture) and prints each fault on a line of its own; exit 1 when there
// is one, 2 when the layout cannot be read. SCREEN "front" checks the
// screen in front, whichever it is.
//
// Of the screen's widgets (those under its root) it looks at the visible
// ones: drawn, not transparent, not wholly clipped away or off the window;
// a widget that covers the whole window is a backdrop and is left out, and
// one as wide (or as high) as the window is a bar that may reach past it.
// A button is a tap target that shows something: a box collider whose
// object has a drawn widget on it or below it, other than a plain colour
// (a surface that only drags a list is none, and a text field is a field:
// its box shows where to type), taken where its clipping panels let taps
// through. A fault is
//   - a label with no text (a text field's, empty until typed into, aside);
//   - a label whose lines are cut by its panel (a scrolling list's rows
//     excepted) or by the window;
//   - a widget reaching out of the window;
//   - two labels, two buttons, or a label and a button overlapping (a
//     button's own label and icons are part of it);
//   - a button with neither a label with text nor an icon;
//   - a widget on the menu's tab bar;
//   - two buttons, or a badge and a button not its own, closer than a
//     finger tells apart;
//   - a button across the edge of a panel, a close button away from its
//     panel's top corners, a text across the edge of a plate not its own;
//   - a scrolling list showing part of a card with no sign that it scrolls;
//   - a text under 12 pixels high;
//   - a button that nothing handles, or that a tap at its middle misses;
//   - more than one pop-up over the whole window (told by the front one);
//   - a text showing a reward of nothing ("x0", "+0") or a placeholder;
//   - a text in Latin letters on a Chinese screen, but for prices, counts
//     and names: those the tables hold (every text of the tables' sources
//     in FOLDER but the language tables') and the lines of FILE.txt;
//   - with the frame's picture, an icon slot with no picture or drawn in
//     no more than two colours (a plain disc, a grey box).

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "LayoutFrame.h"
#include "engine/media/Texture.h"

namespace {

using Json = nlohmann::json;

Json ReadJson(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return in ? Json::parse(text.str(), nullptr, false) : Json(Json::value_t::discarded);
}

void CollectNames(const Json& value, std::vector<std::string>& names) {
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        if (std::any_of(text.begin(), text.end(),
                        [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }))
            names.push_back(text);
    } else if (value.is_structured()) {
        for (const auto& item : value) CollectNames(item, names);
    }
}

// Every text of the tables' sources below the folder, the language tables'
// aside (their texts are the screens' own); of a text file, its lines but
// comments (#).
void AddNames(const std::string& folder, std::vector<std::string>& names) {
    if (folder.ends_with(".txt")) {
        std::ifstream in(folder);
        for (std::string line; std::getline(in, line);)
            if (!line.empty() && line[0] != '#') names.push_back(line);
        return;
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".json" || file.starts_with("Language")) continue;
        const Json table = ReadJson(entry.path().string());
        if (!table.is_discarded()) CollectNames(table, names);
    }
}

bool ReadPicture(const std::string& path, layout::Picture& picture) {
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Texture2D texture(2, 2);
    if (!texture.LoadImage(bytes)) return false;
    picture.width = texture.width();
    picture.height = texture.height();
    picture.rgb.resize(size_t(picture.width) * size_t(picture.height));
    const auto pixels = texture.pixels();
    // Rows are stored from the bottom.
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const auto& c = pixels[size_t(picture.height - 1 - y) * size_t(picture.width) + size_t(x)];
            picture.rgb[size_t(y) * size_t(picture.width) + size_t(x)] =
                (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | uint32_t(c.b);
        }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string picturePath;
    std::vector<std::string> names;
    for (size_t i = 2; i + 1 < args.size(); i += 2) {
        if (args[i] == "--picture")
            picturePath = args[i + 1];
        else if (args[i] == "--names")
            AddNames(args[i + 1], names);
        else
            args.clear();
    }
    if (args.size() < 2 || args.size() % 2 != 0) {
        std::fprintf(stderr,
                     "usage: layout_check LAYOUT SCREEN [--picture PNG] [--names FOLDER|FILE.txt]...\n");
        return 2;
    }
    const std::string screen = args[1];
    const Json layout = ReadJson(args[0]);
    if (layout.is_discarded() || !layout.is_object() || layout.value("format", "") != "layout1") {
        std::fprintf(stderr, "layout_check: %s is no layout\n", args[0].c_str());
        return 2;
    }
    layout::Picture picture;
    if (!picturePath.empty() && !ReadPicture(picturePath, picture)) {
        std::fprintf(stderr, "layout_check: %s is no picture\n", picturePath.c_str());
        return 2;
    }
    layout::Frame frame;
    if (!layout::ReadFrame(layout, screen, frame)) {
        std::printf("%s: the screen is not open in this frame\n", screen.c_str());
        return 1;
    }
    layout::Faults faults;
    layout::CheckLayout(frame, faults);
    layout::CheckPlacement(frame, faults);
    layout::CheckTexts(frame, names, faults);
    layout::CheckIcons(frame, picture, faults);
    for (const std::string& line : faults) std::printf("%s: %s\n", frame.screen.c_str(), line.c_str());
    return faults.empty() ? 0 : 1;
}
