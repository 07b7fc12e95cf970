/*
 * Renders characters into a CPU copy of the atlas, m_pixels, and answers size questions from the
 * same faces. Drawing goes through Lookup, which finds a rendered glyph room with Place and writes
 * its coverage; measuring goes through Measure and leaves the pixels alone. Both pick a face with
 * FontFor, which opens faces through FaceOf, and both cache their results, failures included, by
 * font, size and character. New pixels only set m_dirty, so Flush has to run after a frame's last
 * Glyph call and before its quads are drawn.
 */
#include "engine/backend/sdl/GlyphAtlas.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "engine/core/Log.h"

namespace engine::sdl {

namespace {
// Empty pixels left to the right of and above each glyph, so that bilinear sampling at a quad's
// edge does not pick up its neighbour.
constexpr int kPadding = 1;

std::shared_ptr<std::vector<uint8_t>> ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    return std::make_shared<std::vector<uint8_t>>(std::istreambuf_iterator<char>(in),
                                                  std::istreambuf_iterator<char>());
}
}  // namespace

GlyphAtlas::GlyphAtlas(int side) : m_side(side) {
    m_texture = MakeAsset<Texture2D>(side, side);
    m_texture->name = "Glyph Atlas";
    m_texture->filterMode = FilterMode::Bilinear;
    m_texture->wrapMode = TextureWrapMode::Clamp;
    Restart();
    // Restart counts itself, and setting up the empty atlas is not a restart.
    m_restarts = 0;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::Error(std::string("text: SDL2_ttf did not start: ") + TTF_GetError());
        return;
    }
    m_latinBytes = ReadFile(kLatinFont);
    m_cjkBytes = ReadFile(kCjkFont);
    if (!m_latinBytes) Log::Error(std::string("text: the Latin font is missing: ") + kLatinFont);
    if (!m_cjkBytes) Log::Warning(std::string("text: the CJK fallback font is missing: ") + kCjkFont);
    m_ok = m_latinBytes != nullptr;
}

GlyphAtlas::~GlyphAtlas() {
    for (auto& [key, face] : m_faces)
        if (face.font) TTF_CloseFont(face.font);
}

TTF_Font* GlyphAtlas::FaceOf(int which, const ui::Font* font, int size) {
    if (!m_ok) return nullptr;
    size = std::clamp(size, 1, 512);
    // The Latin and CJK faces are keyed with a null font, so all labels share one face of each per
    // size.
    auto key = std::make_tuple(which, which == 0 ? font : nullptr, size);
    auto it = m_faces.find(key);
    if (it != m_faces.end()) return it->second.font;
    Face face;
    if (which == 0 && font && !font->bytes.empty())
        face.bytes = std::make_shared<std::vector<uint8_t>>(font->bytes);
    else if (which == 1)
        face.bytes = m_latinBytes;
    else if (which == 2)
        face.bytes = m_cjkBytes;
    if (face.bytes) {
        // SDL_RWFromConstMem copies nothing, so the Face keeps the bytes for as long as its font
        // is open. The 1 hands rw to SDL2_ttf, which closes it with the font.
        SDL_RWops* rw = SDL_RWFromConstMem(face.bytes->data(), static_cast<int>(face.bytes->size()));
        face.font = rw ? TTF_OpenFontRW(rw, 1, size) : nullptr;
        if (!face.font) Log::Error(std::string("text: a font could not be opened: ") + TTF_GetError());
    }
    // A null font is stored too: a face that cannot be opened is tried and logged once per size,
    // not at each character.
    return m_faces.emplace(key, std::move(face)).first->second.font;
}

TTF_Font* GlyphAtlas::FontFor(const ui::Font* font, int size, char32_t c) {
    for (int which = font ? 0 : 1; which <= 2; ++which)
        if (TTF_Font* f = FaceOf(which, font, size); f && TTF_GlyphIsProvided32(f, c)) return f;
    // No face has the character, so the Latin one stands in with its missing-glyph shape.
    return FaceOf(1, font, size);
}

// Fills shelves from left to right, each as high as its tallest glyph. On a side of 1024 with
// m_shelfX at 1000, a glyph 30 wide needs 1031 and so opens a new shelf. False means there is no
// room, and the caller has to restart the atlas before trying again.
bool GlyphAtlas::Place(int width, int height, int& x, int& y) {
    if (width + kPadding > m_side || height + kPadding > m_side) return false;
    if (m_shelfX + width + kPadding > m_side) {
        m_shelfY += m_shelfHeight + kPadding;
        m_shelfX = 0;
        m_shelfHeight = 0;
    }
    if (m_shelfY + height + kPadding > m_side) return false;
    x = m_shelfX;
    y = m_shelfY;
    m_shelfX += width + kPadding;
    m_shelfHeight = std::max(m_shelfHeight, height);
    return true;
}

void GlyphAtlas::Restart() {
    // Clear pixels are white with alpha 0, so filtering at a glyph's edge fades its alpha without
    // darkening its colour.
    m_pixels.assign(static_cast<size_t>(m_side) * static_cast<size_t>(m_side), Color32(255, 255, 255, 0));
    m_dirty = true;
    m_glyphs.clear();
    m_shelfX = m_shelfY = m_shelfHeight = 0;
    ++m_restarts;
}

float GlyphAtlas::Measure(const ui::Font* font, int size, char32_t c) {
    auto key = std::make_tuple(font, size, c);
    if (auto it = m_advances.find(key); it != m_advances.end()) return it->second;
    float advance = 0;
    int minx = 0, maxx = 0, miny = 0, maxy = 0, pixels = 0;
    if (TTF_Font* face = FontFor(font, size, c);
        face && TTF_GlyphMetrics32(face, c, &minx, &maxx, &miny, &maxy, &pixels) == 0)
        advance = static_cast<float>(pixels);
    return m_advances.emplace(key, advance).first->second;
}

const GlyphAtlas::Cached& GlyphAtlas::Lookup(const ui::Font* font, int size, char32_t c) {
    auto key = std::make_tuple(font, size, c);
    if (auto it = m_glyphs.find(key); it != m_glyphs.end()) return it->second;
    Cached cached;
    TTF_Font* face = FontFor(font, size, c);
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    const bool measured = face && TTF_GlyphMetrics32(face, c, &minx, &maxx, &miny, &maxy, &advance) == 0;
    // Spaces, tabs and glyphs without width are cached as not drawn and take no room.
    if (measured && c != U' ' && c != U'\t' && maxx > minx) {
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(face, c, SDL_Color{255, 255, 255, 255});
        SDL_Surface* surface =
            rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (rendered) SDL_FreeSurface(rendered);
        int x = 0, y = 0;
        if (surface && !Place(surface->w, surface->h, x, y)) {
            Log::Warning("text: the glyph atlas is full and starts over");
            Restart();
            if (!Place(surface->w, surface->h, x, y)) {
                SDL_FreeSurface(surface);
                surface = nullptr;
            }
        }
        if (surface) {
            // The surface's first row is its top; the atlas keeps rows bottom-up.
            const auto* src = static_cast<const uint8_t*>(surface->pixels);
            for (int row = 0; row < surface->h; ++row)
                for (int col = 0; col < surface->w; ++col) {
                    uint8_t alpha = src[row * surface->pitch + col * 4 + 3];
                    // With y at 10 and a surface 20 high, row 0 lands in atlas row 29 and row 19
                    // in row 10.
                    size_t at = static_cast<size_t>(y + surface->h - 1 - row) * static_cast<size_t>(m_side) +
                                static_cast<size_t>(x + col);
                    m_pixels[at] = Color32(255, 255, 255, alpha);
                }
            m_dirty = true;
            float side = static_cast<float>(m_side);
            cached.drawn = true;
            cached.quad.uv =
                Rect(float(x) / side, float(y) / side, float(surface->w) / side, float(surface->h) / side);
            cached.quad.width = static_cast<float>(surface->w);
            cached.quad.height = static_cast<float>(surface->h);
            SDL_FreeSurface(surface);
        }
    }
    return m_glyphs.emplace(key, cached).first->second;
}

void GlyphAtlas::Flush() {
    if (!m_dirty) return;
    m_texture->SetPixels32(m_pixels);
    m_texture->Apply();
    m_dirty = false;
}

bool GlyphAtlas::Glyph(const ui::Font* font, int fontSize, char32_t character, GlyphQuad& out) {
    // The reference holds only until the next Lookup, which may clear m_glyphs, so the quad is
    // copied out at once.
    const Cached& c = Lookup(font, fontSize, character);
    if (c.drawn) out = c.quad;
    return c.drawn;
}

float GlyphAtlas::Advance(const ui::Font* font, int fontSize, char32_t character) {
    // Without fonts the layout still gets widths: at size 20 a wide character takes 20 and any
    // other 10.
    if (!m_ok) return static_cast<float>(fontSize) * (ui::IsWide(character) ? 1.0f : 0.5f);
    return Measure(font, fontSize, character);
}

float GlyphAtlas::LineHeight(const ui::Font* font, int fontSize) {
    TTF_Font* face = FaceOf(font ? 0 : 1, font, fontSize);
    if (!face) face = FaceOf(1, font, fontSize);
    return face ? static_cast<float>(TTF_FontHeight(face)) : static_cast<float>(fontSize);
}

}  // namespace engine::sdl
