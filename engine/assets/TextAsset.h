#pragma once
// A text resource (.txt, .json, .bytes, .csv): the file's bytes as they are,
// and its text as UTF-8 without a leading byte-order mark. The text is made
// from the bytes the first time it is read, so a binary file (a config
// table) is never held twice.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class TextAsset : public AssetObject {
public:
    static constexpr const char* kResourceKind = "TextAsset";

    TextAsset() = default;
    TextAsset(std::string name, std::vector<uint8_t> bytes);

    // The bytes as text; made on the first call, from the bytes as they are then.
    const std::string& text() const;

    std::string name;  // the file's name without its extension
    std::vector<uint8_t> bytes;

private:
    mutable std::optional<std::string> m_text;
};

}  // namespace engine
