#pragma once
// Text rasterised with SDL2_ttf into one atlas texture, white with the
// glyph's coverage as alpha, so that labels and 3-D text draw as tinted
// quads. A character comes from the label's own font when it has it, else
// from DejaVu Sans (Latin scripts), else from the CJK fallback font. Only
// drawn glyphs take room: measuring (a label shrinking its text to fit
// tries every size on the way down) reads the fonts' metrics alone. When
// the atlas is full it starts over empty (one warning), which costs one
// frame of re-rasterising.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "engine/backend/sdl/UiDrawList.h"
#include "engine/media/Texture.h"
#include "engine/ui/Font.h"

typedef struct _TTF_Font TTF_Font;

namespace engine::sdl {

class GlyphAtlas : public GlyphSource {
public:
    static constexpr const char* kLatinFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kCjkFont = "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf";

    explicit GlyphAtlas(int side = 1024);
    ~GlyphAtlas() override;
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    // False when SDL2_ttf or the Latin font could not be opened: nothing is drawn then.
    bool ok() const { return m_ok; }

    bool Glyph(const ui::Font* font, int fontSize, char32_t character, GlyphQuad& out) override;
    float Advance(const ui::Font* font, int fontSize, char32_t character) override;
    float LineHeight(const ui::Font* font, int fontSize) override;
    Asset<Texture> texture() override { return m_texture; }
    // Hands the glyphs added since the last call to the texture (once per
    // frame, after the draw lists are built).
    void Flush();
    // Times the atlas filled up and started over.
    int restarts() const { return m_restarts; }

private:
    struct Face {
        std::shared_ptr<std::vector<uint8_t>> bytes;  // the memory SDL2_ttf reads from
        TTF_Font* font = nullptr;
    };
    struct Cached {
        bool drawn = false;
        GlyphQuad quad;
    };
    // 0: the label's font, 1: Latin, 2: CJK; null when the face cannot open.
    TTF_Font* FaceOf(int which, const ui::Font* font, int size);
    TTF_Font* FontFor(const ui::Font* font, int size, char32_t character);
    // The drawn glyph, placed in the atlas on first use.
    const Cached& Lookup(const ui::Font* font, int size, char32_t character);
    // The advance from the font's metrics, drawing nothing.
    float Measure(const ui::Font* font, int size, char32_t character);
    bool Place(int width, int height, int& x, int& y);
    void Restart();

    bool m_ok = false;
    int m_side;
    Asset<Texture2D> m_texture;
    std::vector<Color32> m_pixels;  // row 0 is the bottom
    bool m_dirty = false;
    std::shared_ptr<std::vector<uint8_t>> m_latinBytes, m_cjkBytes;
    std::map<std::tuple<int, const ui::Font*, int>, Face> m_faces;
    std::map<std::tuple<const ui::Font*, int, char32_t>, Cached> m_glyphs;
    // Kept when the atlas starts over: metrics take no room in it.
    std::map<std::tuple<const ui::Font*, int, char32_t>, float> m_advances;
    int m_shelfX = 0, m_shelfY = 0, m_shelfHeight = 0;
    int m_restarts = 0;
};

// Layout metrics from the same fonts, so that wrapped labels fit what is drawn.
class GlyphMeasurer : public ui::TextMeasurer {
public:
    explicit GlyphMeasurer(std::shared_ptr<GlyphAtlas> atlas) : m_atlas(std::move(atlas)) {}
    float Advance(char32_t character, const ui::Font* font, int fontSize) const override {
        return m_atlas->Advance(font, fontSize, character);
    }
    float LineHeight(const ui::Font* font, int fontSize) const override {
        return m_atlas->LineHeight(font, fontSize);
    }

private:
    std::shared_ptr<GlyphAtlas> m_atlas;
};

}  // namespace engine::sdl
