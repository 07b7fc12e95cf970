/*
 * Turns the text lists that tie templates to worlds into bundle paths, and writes one zip bundle
 * for a template. Both list readers split their text with LinesOf and parse the number with
 * LeadingValue, so they agree on what a value is. ReadBundlePaths fills the map in which
 * BundleTemplatesOf looks its values up, so it has to run first. Both stop at the first bad line
 * with the reason in the error text, and what they stored before that line stays in the output.
 */
#include "TemplateBundles.h"

#include <charconv>
#include <string_view>

#include <nlohmann/json.hpp>

#include "LevelPackage.h"

namespace tools::package {

namespace {

// The views point into the caller's text, which must outlive them. A carriage return is cut before
// the test for emptiness, so a blank line with either line ending is dropped.
std::vector<std::string_view> LinesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (!line.empty()) lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

bool LeadingValue(std::string_view line, int& value) {
    const std::string_view field = line.substr(0, line.find(','));
    auto [end, failed] = std::from_chars(field.data(), field.data() + field.size(), value);
    // The number has to fill the whole field: "12,a" gives 12, while "12x,a", " 12,a", "-3,a" and
    // an empty field are refused. The value may have been written even when the answer is false.
    return failed == std::errc() && end == field.data() + field.size() && value >= 0;
}

// Whether the path stays inside the bundle folder.
bool IsBundlePath(std::string_view path) {
    // The loop below would accept "a/", because nothing is left after the slash, so a closing
    // slash is refused here.
    if (path.empty() || path.front() == '/' || path.back() == '/' ||
        path.find('\\') != std::string_view::npos)
        return false;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (part.empty() || part == "." || part == "..") return false;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return true;
}

}  // namespace

bool ReadBundlePaths(const std::string& text, const std::string& file, std::map<int, std::string>& paths,
                     std::string& error) {
    int number = 0;
    for (std::string_view line : LinesOf(text)) {
        ++number;
        const std::string where = file + " line " + std::to_string(number) + ": ";
        int value = 0;
        const size_t comma = line.find(',');
        if (comma == std::string_view::npos || !LeadingValue(line, value)) {
            error = where + "\"" + std::string(line) + "\" is no template value and path";
            return false;
        }
        // The path is everything after the first comma, so further commas belong to it.
        const std::string path(line.substr(comma + 1));
        if (!IsBundlePath(path)) {
            error = where + "\"" + path + "\" is no path inside the bundle folder";
            return false;
        }
        if (!paths.emplace(value, path).second) {
            error = where + "template " + std::to_string(value) + " has a path already";
            return false;
        }
    }
    return true;
}

bool BundleTemplatesOf(const std::string& list, const std::string& file,
                       const std::map<int, std::string>& paths, std::vector<std::string>& found,
                       std::string& error) {
    int number = 0;
    for (std::string_view line : LinesOf(list)) {
        ++number;
        int value = 0;
        if (!LeadingValue(line, value)) {
            error = file + " line " + std::to_string(number) + ": \"" + std::string(line) +
                    "\" names no template value";
            return false;
        }
        const auto path = paths.find(value);
        // A pool list may name templates that have no bundle; those are no error.
        if (path == paths.end()) continue;
        bool known = false;
        // Compared by path, since two values may share one. Entries already in the caller's list
        // count too, so one list can be filled from several calls without repeats.
        for (const std::string& listed : found) known = known || listed == path->second;
        if (!known) found.push_back(path->second);
    }
    return true;
}

bool WriteTemplateBundle(const std::filesystem::path& bundle, const std::string& path,
                         const std::vector<uint8_t>& templateJson, std::string& error) {
    // Without a slash rfind gives npos, and adding 1 wraps to 0, which keeps the whole path.
    // "x/y/z" gives the name "z" and the entry "a/z.tpl.json".
    const std::string name = path.substr(path.rfind('/') + 1);
    const std::string entry = "a/" + name + ".tpl.json";
    nlohmann::ordered_json manifest;
    manifest["format"] = "ab1";
    manifest["name"] = "Pack/World/" + path;
    manifest["main"] = name;
    manifest["dependencies"] = nlohmann::json::array();
    manifest["assets"] = nlohmann::json::array({{{"name", name}, {"type", "Template"}, {"entry", entry}}});
    const std::string text = manifest.dump();
    return WriteZip(bundle, {{"manifest.json", {text.begin(), text.end()}}, {entry, templateJson}}, error);
}

}  // namespace tools::package
