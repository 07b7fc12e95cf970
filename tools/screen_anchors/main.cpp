// screen_anchors DESCRIPTION FOLDER [--check]: writes the anchoring that the
// description (Anchors.txt beside this tool) gives every template
// (*.tpl.json) of the folder into it, as ui::ScreenAnchor components,
// rewriting the templates that change. With --check it writes nothing and
// names each template whose anchoring differs: exit 1 when there is one, 2
// on a bad command line, description or template.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenAnchors.h"

namespace {

// Read in binary, so the text holds the file's bytes unchanged; `text` is left as it was when the
// file does not open.
bool ReadFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    text = s.str();
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    // Removes the flag wherever it stands, so exactly the description and the folder must remain.
    const bool check = std::erase(args, std::string("--check")) > 0;
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: screen_anchors DESCRIPTION FOLDER [--check]\n");
        return 2;
    }
    std::string text, error;
    if (!ReadFile(args[0], text)) {
        std::fprintf(stderr, "screen_anchors: cannot read %s\n", args[0].c_str());
        return 2;
    }
    const auto description = screen_anchors::ParseDescription(text, &error);
    if (!description) {
        std::fprintf(stderr, "screen_anchors: %s: %s\n", args[0].c_str(), error.c_str());
        return 2;
    }
    std::vector<std::filesystem::path> files;
    std::error_code ignored;
    // A folder that cannot be opened gives an empty range here and so ends at the "no templates"
    // message.
    for (const auto& entry : std::filesystem::directory_iterator(args[1], ignored)) {
        const std::string name = entry.path().filename().string();
        if (name.ends_with(".tpl.json")) files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the messages come in the same order on every
    // run.
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        std::fprintf(stderr, "screen_anchors: no templates in %s\n", args[1].c_str());
        return 2;
    }
    std::vector<std::string> known;
    // Neither count stops the loop, so one run reports the problems of all the templates.
    int differing = 0, bad = 0;
    for (const auto& file : files) {
        std::string name = file.filename().string();
        name.erase(name.size() - std::string(".tpl.json").size());
        // Noted before the file is read, so a template that is unreadable or not JSON is not also
        // reported as nonexistent at the end.
        known.push_back(name);
        if (!ReadFile(file, text)) {
            std::fprintf(stderr, "screen_anchors: cannot read %s\n", file.string().c_str());
            ++bad;
            continue;
        }
        // With exceptions off, bad JSON comes back as a discarded value. The ordered type keeps
        // the keys in file order, so a rewrite does not shuffle them.
        const auto tpl = nlohmann::ordered_json::parse(text, nullptr, false);
        if (tpl.is_discarded()) {
            std::fprintf(stderr, "screen_anchors: %s is not JSON\n", file.string().c_str());
            ++bad;
            continue;
        }
        std::vector<std::string> missing;
        const auto anchored =
            screen_anchors::WithAnchors(tpl, screen_anchors::AnchorsOf(tpl, name, *description), &missing);
        // A path without an object makes the run end with 2, but the template's other anchors are
        // still compared and written.
        for (const auto& path : missing) {
            std::fprintf(stderr, "screen_anchors: %s has no object %s\n", name.c_str(), path.c_str());
            ++bad;
        }
        // Parsed values are compared, not bytes, so spacing alone never causes a rewrite. Order
        // does count: an anchor that is not last among its components differs, because WithAnchors
        // appends it at the end.
        if (anchored == tpl) continue;
        ++differing;
        if (check) {
            std::printf("%s: its anchoring is not what %s gives (run screen_anchors without --check)\n",
                        file.string().c_str(), args[0].c_str());
            continue;
        }
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        // The whole file is laid out anew with an indent of one space, not only the changed
        // objects.
        out << anchored.dump(1) << "\n";
        std::printf("screen_anchors: wrote %s\n", file.string().c_str());
    }
    // The loop above only looks up names of files it found, so a misspelt template in the
    // description would otherwise go unnoticed.
    for (const auto& name : description->screens)
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            std::fprintf(stderr, "screen_anchors: no template %s\n", name.c_str());
            ++bad;
        }
    for (const auto& [name, anchors] : description->anchors)
        if (std::find(known.begin(), known.end(), name) == known.end()) {
            std::fprintf(stderr, "screen_anchors: no template %s\n", name.c_str());
            ++bad;
        }
    // Problems outrank differences: a --check run with both exits with 2.
    if (bad) return 2;
    return check && differing ? 1 : 0;
}
