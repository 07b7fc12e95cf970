// make_bundle_seeds <bundles> <manifests> <sound> <texture> <material> <mesh> <clip> <template>:
// the bundle seeds of the fuzz targets, made from shipped content at build
// time: a music bundle of the sound (as the level package makes the worlds'
// music bundles, whose tracks are too long for a seed), a bundle holding one
// asset of every other kind (into the folder <bundles>), and the manifest
// of the latter (into <manifests>). Exit status 1 when
// something cannot be read or written, 2 on a bad command line.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "LevelPackage.h"

namespace fs = std::filesystem;

namespace {

bool Read(const fs::path& path, std::vector<uint8_t>& bytes) {
    std::ifstream in(path, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return in.good() || in.eof();
}

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 9) {
        std::fprintf(
            stderr,
            "usage: make_bundle_seeds <bundles> <manifests> <sound> <texture> <material> <mesh> <clip> "
            "<template>\n");
        return 2;
    }
    const fs::path folder = argv[1], manifests = argv[2];
    fs::create_directories(folder);
    fs::create_directories(manifests);
    std::string error;
    std::vector<uint8_t> sound;
    if (!Read(argv[3], sound) || !tools::package::WriteMusicBundle(folder / "music.ab", 3, sound, error)) {
        std::fprintf(stderr, "make_bundle_seeds: %s: %s\n", argv[3],
                     error.empty() ? "cannot be read" : error.c_str());
        return 1;
    }
    const std::pair<const char*, const char*> kinds[] = {{"Texture", ".png"},
                                                         {"Material", ".mat.json"},
                                                         {"Mesh", ".mesh.json"},
                                                         {"AnimationClip", ".anim.json"},
                                                         {"Template", ".tpl.json"}};
    nlohmann::json assets = nlohmann::json::array();
    std::vector<std::pair<std::string, std::vector<uint8_t>>> entries;
    for (size_t i = 0; i < std::size(kinds); ++i) {
        std::vector<uint8_t> bytes;
        if (!Read(argv[4 + i], bytes)) {
            std::fprintf(stderr, "make_bundle_seeds: %s cannot be read\n", argv[4 + i]);
            return 1;
        }
        const std::string name = fs::path(argv[4 + i]).filename().string();
        const std::string entry = "a/" + name;
        assets.push_back(
            {{"name", name.substr(0, name.find('.'))}, {"type", kinds[i].first}, {"entry", entry}});
        entries.emplace_back(entry, std::move(bytes));
    }
    nlohmann::json manifest;
    manifest["format"] = "ab1";
    manifest["name"] = "Pack/World/Seed";
    manifest["main"] = "";
    manifest["dependencies"] = nlohmann::json::array();
    manifest["assets"] = assets;
    const std::string text = manifest.dump();
    entries.insert(entries.begin(), {"manifest.json", Bytes(text)});
    if (!tools::package::WriteZip(folder / "world.ab", entries, error)) {
        std::fprintf(stderr, "make_bundle_seeds: %s\n", error.c_str());
        return 1;
    }
    std::ofstream(manifests / "world.json", std::ios::binary) << text;
    return 0;
}
