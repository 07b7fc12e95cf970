#pragma once
// Fonts and text measuring. A Font is the TrueType file as loaded (the
// desktop backend rasterises it with SDL2_ttf, Latin first, then the CJK
// fallback). Layout asks a TextMeasurer for advances; until a backend
// installs one, a simple metric stands in: CJK and other wide characters
// advance by the font size, everything else by half of it, lines are one
// font size high. Headless layout numbers therefore follow that metric.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

namespace ui {

class Font : public engine::AssetObject {
public:
    static constexpr const char* kResourceKind = "Font";
    std::string name;
    std::vector<uint8_t> bytes;  // the .ttf file
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Horizontal advance of one character at the size, in virtual pixels.
    virtual float Advance(char32_t character, const Font* font, int fontSize) const = 0;
    virtual float LineHeight(const Font* font, int fontSize) const = 0;
};

// The measurer in use (the simple metric unless one is installed).
const TextMeasurer& Measurer();
// Installs a measurer; none returns to the simple metric. Labels lay out
// again when the measurer changes.
void SetMeasurer(std::unique_ptr<TextMeasurer> measurer);
// Bumped by each SetMeasurer.
int MeasurerVersion();

// East Asian wide and full-width characters (CJK ideographs, kana, Hangul,
// full-width forms and punctuation).
bool IsWide(char32_t character);

// Code points of UTF-8 text; malformed bytes read as U+FFFD each.
std::vector<char32_t> DecodeUtf8(std::string_view text);
std::string EncodeUtf8(const std::vector<char32_t>& characters);

// Registers the Atlas and Font resource loaders (idempotent).
void InstallLoaders();

}  // namespace ui
