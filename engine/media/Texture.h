#pragma once
// Textures: pixel data kept in the engine (rows bottom-up, as drawn), handed
// to the desktop backend when applied. Headless, everything but drawing is
// real: sizes, pixels, PNG encoding, native handles.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector.h"

namespace engine {

enum class TextureFormat { RGBA32, ARGB32, RGB24, Alpha8 };
enum class TextureWrapMode { Repeat, Clamp };
enum class FilterMode { Point, Bilinear, Trilinear };

class Texture : public AssetObject {
public:
    static constexpr const char* kResourceKind = "Texture";
    ~Texture() override;

    std::string name;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
    FilterMode filterMode = FilterMode::Bilinear;
    int width() const { return m_width; }
    int height() const { return m_height; }
    // The GL name on the desktop; headless a unique number per texture.
    int32_t nativeHandle() const { return m_handle; }
    // The live texture with that handle, or null (the native texture loader
    // is given handles only).
    static Texture* FromNativeHandle(int32_t handle);

protected:
    Texture(int width, int height);
    int m_width, m_height;

private:
    int32_t m_handle;
};

class Texture2D : public Texture {
public:
    // Sides above this are refused by Resize and the constructor clamps to it.
    static constexpr int kMaxSide = 8192;
    // What LoadImage decodes at most, judged from the picture's header before
    // any decoding, and held to while decoding: 4096 pixels a side (what
    // phones' graphics take) and 64 MiB of decoded pixels (4096 x 4096 at
    // four 8-bit channels). Pictures come from bundles and downloads.
    static constexpr int kMaxImageSide = 4096;
    static constexpr size_t kMaxImageBytes = size_t{64} << 20;

    Texture2D(int width, int height, TextureFormat format = TextureFormat::RGBA32, bool mipmaps = false);

    TextureFormat format() const { return m_format; }
    bool mipmaps() const { return m_mipmaps; }

    Color GetPixel(int x, int y) const;  // clamped to the edges
    void SetPixel(int x, int y, Color color);
    std::vector<Color32> GetPixels32() const { return Pixels(); }
    // Exactly width x height pixels, else refused with one error.
    bool SetPixels32(std::span<const Color32> pixels);
    bool SetPixels(std::span<const Color> pixels);
    std::span<const Color32> pixels() const { return Pixels(); }
    // Marks the pixels for upload; the backend compares versions.
    void Apply(bool updateMipmaps = true);
    int version() const { return m_version; }
    // New size; the content is cleared.
    bool Resize(int width, int height);

    // Decodes PNG or JPEG bytes into this texture, taking the image's size;
    // false (content kept, one error) when they are neither, damaged or past
    // kMaxImageSide or kMaxImageBytes.
    bool LoadImage(std::span<const uint8_t> bytes);
    // As LoadImage, but a picture whose header passes is only read for its
    // size, and its pixels are decoded when first used: for a graphics device
    // that draws nothing, which never uses them. A picture damaged past its
    // header then reads as clear pixels, with one error, from that first use.
    bool LoadImageOnUse(std::span<const uint8_t> bytes);
    // As LoadImageOnUse, from the head of the picture's file (its first bytes,
    // which hold its header): the whole file is read when the pixels are
    // first used. False, with nothing logged or changed, when the head shows
    // no picture LoadImage would take: the caller then reads it whole.
    bool LoadImageFileOnUse(std::span<const uint8_t> head, std::string file);
    std::vector<uint8_t> EncodeToPNG() const;
    // Copies screen pixels into this texture at (destX, destY); only valid
    // once the frame has rendered (end-of-frame routines), else refused.
    bool ReadPixels(Rect source, int destX, int destY);

private:
    // The pixels, decoded first when a picture waits for its first use.
    std::vector<Color32>& Pixels() const {
        if (!m_encoded.empty() || !m_file.empty()) DecodeEncoded();
        return m_pixels;
    }
    void DecodeEncoded() const;

    TextureFormat m_format;
    bool m_mipmaps;
    int m_version = 0;
    mutable std::vector<Color32> m_pixels;  // row 0 is the bottom
    // The picture of LoadImageOnUse, or the file of LoadImageFileOnUse,
    // until its pixels are first used.
    mutable std::vector<uint8_t> m_encoded;
    mutable std::string m_file;
};

class RenderTexture : public Texture {
public:
    RenderTexture(int width, int height, int depthBits = 24, TextureFormat format = TextureFormat::ARGB32);
    int depth() const { return m_depth; }
    TextureFormat format() const { return m_format; }
    bool Create() {
        m_created = true;
        return true;
    }
    void Release() { m_created = false; }
    bool IsCreated() const { return m_created; }

private:
    int m_depth;
    TextureFormat m_format;
    bool m_created = false;
};

namespace detail {
// The screen's pixels of the rectangle, bottom row first; false outside the
// frame's readable window. Implemented by the render step.
bool ReadScreenPixels(Rect source, std::vector<Color32>& out, int& width, int& height);
}  // namespace detail

}  // namespace engine
