/*
 * Turns a file's bytes into text on demand and hands out a reference to the kept string.
 */
#include "engine/assets/TextAsset.h"

#include "engine/core/Files.h"

namespace engine {

TextAsset::TextAsset(std::string name_, std::vector<uint8_t> bytes_)
    : name(std::move(name_)), bytes(std::move(bytes_)) {}

const std::string& TextAsset::text() const {
    // An empty file fills the optional too.
    if (!m_text)
        m_text = std::string(
            fs::StripBom(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())));
    return *m_text;
}

}  // namespace engine
