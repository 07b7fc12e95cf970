#pragma once
// A text resource (.txt, .json, .bytes, .csv): the file's bytes as they are,
// and its text as UTF-8 without a leading byte-order mark.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Asset.h"

namespace engine {

class TextAsset : public AssetObject {
public:
    static constexpr const char* kResourceKind = "TextAsset";

    TextAsset() = default;
    TextAsset(std::string name, std::vector<uint8_t> bytes);

    std::string name;  // the file's name without its extension
    std::string text;
    std::vector<uint8_t> bytes;
};

}  // namespace engine
