/*
 * Supplies text metrics, UTF-8 conversion and the loaders for Atlas and Font resources. Measurer
 * returns the installed measurer or a built-in simple one, and a version number tells users when
 * to measure again. The loaders register themselves during static initialisation, before main runs
 * in a normally linked program.
 */
#include "engine/ui/Font.h"

#include "engine/assets/Resources.h"
#include "engine/ui/Atlas.h"

#include "engine/ui/Toolkit.h"

namespace ui {

namespace {

class SimpleMeasurer final : public TextMeasurer {
public:
    float Advance(char32_t c, const Font*, int fontSize) const override {
        if (c == U'\n') return 0;
        // Half sizes round up: at size 15 a narrow character advances 8 and a wide one 15.
        return IsWide(c) ? float(fontSize) : float((fontSize + 1) / 2);
    }
    float LineHeight(const Font*, int fontSize) const override { return float(fontSize); }
};

// A local static is built on first use, so the measurer can be reached from other static
// initialisers whatever their order.
std::unique_ptr<TextMeasurer>& Installed() {
    static std::unique_ptr<TextMeasurer> measurer;
    return measurer;
}

}  // namespace

// Don't keep the reference across SetMeasurer, which destroys the measurer it replaces.
const TextMeasurer& Measurer() {
    static SimpleMeasurer simple;
    return Installed() ? *Installed() : simple;
}

namespace {
int g_measurerVersion = 0;
}

void SetMeasurer(std::unique_ptr<TextMeasurer> measurer) {
    Installed() = std::move(measurer);
    // Goes up for a null measurer too, since falling back to the simple metric also changes
    // widths.
    ++g_measurerVersion;
}

int MeasurerVersion() {
    return g_measurerVersion;
}

bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
           (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    size_t i = 0, n = text.size();
    while (i < n) {
        auto b = static_cast<unsigned char>(text[i]);
        size_t extra = 0;
        char32_t c = b;
        if (b >= 0x80) {
            if ((b >> 5) == 6)
                extra = 1, c = b & 0x1F;
            else if ((b >> 4) == 14)
                extra = 2, c = b & 0x0F;
            else if ((b >> 3) == 30)
                extra = 3, c = b & 0x07;
            else
                extra = n;  // a stray continuation or invalid byte
        }
        // False when the sequence would run past the end of the text, and for an invalid lead
        // byte, whose extra was set to n for this purpose.
        bool ok = i + extra < n;
        // Each continuation byte adds six bits: E4 B8 AD starts as 4, becomes 0x138, then 0x4E2D.
        for (size_t k = 1; ok && k <= extra; ++k) {
            auto cb = static_cast<unsigned char>(text[i + k]);
            if ((cb & 0xC0) != 0x80)
                ok = false;
            else
                c = (c << 6) | (cb & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so decoding resumes at the very next one: C3 41 gives
            // U+FFFD and then 'A', not a lost letter.
            ++i;
            continue;
        }
        out.push_back(c);
        i += extra + 1;
    }
    return out;
}

// The first byte's high bits tell the length and each later byte holds six bits: U+00E9 becomes C3
// A9.
std::string EncodeUtf8(const std::vector<char32_t>& characters) {
    std::string out;
    for (char32_t c : characters) {
        if (c < 0x80) {
            out += char(c);
        } else if (c < 0x800) {
            out += char(0xC0 | (c >> 6));
            out += char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += char(0xE0 | (c >> 12));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        } else {
            out += char(0xF0 | (c >> 18));
            out += char(0x80 | ((c >> 12) & 0x3F));
            out += char(0x80 | ((c >> 6) & 0x3F));
            out += char(0x80 | (c & 0x3F));
        }
    }
    return out;
}

void InstallLoaders() {
    // Makes repeated calls harmless, as the static initialiser below already makes one.
    static bool installed = false;
    if (installed) return;
    installed = true;
    engine::Resources::RegisterLoader("Atlas", [](const engine::ResourceData& data) -> engine::AssetAny {
        std::string text(data.bytes.begin(), data.bytes.end());
        auto atlas = Atlas::Parse(data.name, text);
        // Text that doesn't parse yields an empty asset.
        if (!atlas) return {};
        return engine::AssetAny(engine::Asset<Atlas>::Adopt(std::move(atlas)));
    });
    engine::Resources::RegisterLoader("Font", [](const engine::ResourceData& data) -> engine::AssetAny {
        auto font = std::make_unique<Font>();
        font->name = data.name;
        font->bytes = data.bytes;
        return engine::AssetAny(engine::Asset<Font>::Adopt(std::move(font)));
    });
}

// The comma expression exists to run InstallLoaders at static initialisation; the value itself
// isn't used.
[[maybe_unused]] static const bool g_loadersInstalled = (InstallLoaders(), true);

// Referencing this empty function keeps the object file, and so the loader registration above, in
// a static-library link.
void detail::LinkFont() {}

}  // namespace ui
