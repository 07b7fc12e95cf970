#include "engine/media/Texture.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <unordered_map>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/media/JpegTables.h"

namespace {
// The decoder allocates through these. No allocation of a decode may pass
// the decoded cap, plus a filter byte per row and the decoder's own tables:
// that stops data inflating past what the picture's header announced.
constexpr size_t kMaxDecoderAllocation = engine::Texture2D::kMaxImageBytes + (size_t{1} << 20);
thread_local bool t_allocationRefused = false;

void* DecoderMalloc(size_t size) {
    if (size > kMaxDecoderAllocation) {
        t_allocationRefused = true;
        return nullptr;
    }
    return std::malloc(size);
}
// The decoder copies empty chunks from a buffer it has not made yet:
// memcpy may not be given a null pointer even for no bytes.
void* CopyBytes(void* to, const void* from, size_t count) {
    return count ? std::memcpy(to, from, count) : to;
}
void* DecoderRealloc(void* block, size_t size) {
    if (size > kMaxDecoderAllocation) {
        t_allocationRefused = true;
        return nullptr;
    }
    return std::realloc(block, size);
}
}  // namespace

#define memcpy(to, from, count) CopyBytes(to, from, count)
#define STBI_MALLOC(size) DecoderMalloc(size)
#define STBI_REALLOC(block, size) DecoderRealloc(block, size)
#define STBI_FREE(block) std::free(block)
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#include <stb/stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>
#undef memcpy

namespace engine {

namespace {
int32_t NextHandle() {
    static int32_t next = 1;
    return next++;
}
int ClampSide(int side) {
    return std::clamp(side, 0, Texture2D::kMaxSide);
}
std::unordered_map<int32_t, Texture*>& LiveTextures() {
    static std::unordered_map<int32_t, Texture*> textures;
    return textures;
}
}  // namespace

Texture::Texture(int width, int height)
    : m_width(ClampSide(width)), m_height(ClampSide(height)), m_handle(NextHandle()) {
    LiveTextures()[m_handle] = this;
}
Texture::~Texture() {
    // A copy shares the handle without being registered under it.
    auto& live = LiveTextures();
    auto it = live.find(m_handle);
    if (it != live.end() && it->second == this) live.erase(it);
}

Texture* Texture::FromNativeHandle(int32_t handle) {
    auto& live = LiveTextures();
    auto it = live.find(handle);
    return it == live.end() ? nullptr : it->second;
}

Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : Texture(width, height),
      m_format(format),
      m_mipmaps(mipmaps),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), Color32(0, 0, 0, 0)) {}

Color Texture2D::GetPixel(int x, int y) const {
    const auto& pixels = Pixels();
    if (pixels.empty()) return Color::clear();
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
}

void Texture2D::SetPixel(int x, int y, Color color) {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    Pixels()[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)] = Color32(color);
}

bool Texture2D::SetPixels32(std::span<const Color32> pixels) {
    if (pixels.size() != Pixels().size()) {
        Log::Error("Texture2D '" + name + "': SetPixels32 with " + std::to_string(pixels.size()) +
                   " pixels for " + std::to_string(m_width) + "x" + std::to_string(m_height));
        return false;
    }
    std::copy(pixels.begin(), pixels.end(), m_pixels.begin());
    return true;
}

bool Texture2D::SetPixels(std::span<const Color> pixels) {
    std::vector<Color32> bytes(pixels.begin(), pixels.end());
    return SetPixels32(bytes);
}

void Texture2D::Apply(bool) {
    ++m_version;
}

bool Texture2D::Resize(int width, int height) {
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) return false;
    m_encoded.clear();
    m_file.clear();
    m_width = width;
    m_height = height;
    m_pixels.assign(static_cast<size_t>(width) * static_cast<size_t>(height), Color32(0, 0, 0, 0));
    return true;
}

namespace {
// The size a picture's header states; false with one error when it is not a
// PNG or JPEG image or is past what LoadImage decodes.
bool ImageHeaderPasses(std::span<const uint8_t> bytes, const std::string& name, int& w, int& h) {
    int channels = 0;
    // Before the decoder reads even the header: it writes past its tables
    // for one of more codes than they hold.
    if (!JpegTablesFit(bytes)) {
        Log::Error("Texture2D '" + name +
                   "': damaged image (a Huffman table of more than 256 codes); refused");
        return false;
    }
    if (bytes.empty() ||
        !stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels)) {
        Log::Error("Texture2D '" + name + "': not a PNG or JPEG image");
        return false;
    }
    // Judged before decoding: four channels of one or two bytes a pixel.
    const bool wide = stbi_is_16_bit_from_memory(bytes.data(), static_cast<int>(bytes.size())) != 0;
    const size_t decoded = static_cast<size_t>(w) * static_cast<size_t>(h) * 4 * (wide ? 2 : 1);
    if (w <= 0 || h <= 0 || w > Texture2D::kMaxImageSide || h > Texture2D::kMaxImageSide ||
        decoded > Texture2D::kMaxImageBytes) {
        Log::Error("Texture2D '" + name + "': a picture of " + std::to_string(w) + "x" + std::to_string(h) +
                   (wide ? " with 16-bit channels" : "") + " is refused: at most " +
                   std::to_string(Texture2D::kMaxImageSide) + " pixels a side and " +
                   std::to_string(Texture2D::kMaxImageBytes) + " bytes decoded");
        return false;
    }
    return true;
}

// The picture's pixels, four bytes each, top row first (stbi_image_free
// releases them); none with one error when its data is damaged.
stbi_uc* DecodeImage(std::span<const uint8_t> bytes, const std::string& name, int& w, int& h) {
    int channels = 0;
    t_allocationRefused = false;
    stbi_uc* data = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!data) {
        if (t_allocationRefused)
            Log::Error("Texture2D '" + name + "': the picture's data decodes past " +
                       std::to_string(Texture2D::kMaxImageBytes) + " bytes; refused");
        else
            Log::Error("Texture2D '" + name + "': damaged image (" + std::string(stbi_failure_reason()) +
                       ")");
    }
    return data;
}

// Images are stored top row first; textures bottom row first.
void CopyRowsBottomUp(const stbi_uc* data, int w, int h, std::vector<Color32>& pixels) {
    for (int y = 0; y < h; ++y) {
        const stbi_uc* row = data + static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) * 4;
        std::memcpy(&pixels[static_cast<size_t>(y) * static_cast<size_t>(w)], row,
                    static_cast<size_t>(w) * 4);
    }
}
}  // namespace

bool Texture2D::LoadImage(std::span<const uint8_t> bytes) {
    int w = 0, h = 0;
    if (!ImageHeaderPasses(bytes, name, w, h)) return false;
    stbi_uc* data = DecodeImage(bytes, name, w, h);
    if (!data) return false;
    Resize(w, h);
    CopyRowsBottomUp(data, w, h, m_pixels);
    stbi_image_free(data);
    Apply();
    return true;
}

bool Texture2D::LoadImageOnUse(std::span<const uint8_t> bytes) {
    int w = 0, h = 0;
    if (!ImageHeaderPasses(bytes, name, w, h)) return false;
    m_width = w;
    m_height = h;
    m_pixels.clear();
    m_file.clear();
    m_encoded.assign(bytes.begin(), bytes.end());
    Apply();
    return true;
}

bool Texture2D::LoadImageFileOnUse(std::span<const uint8_t> head, std::string file) {
    int w = 0, h = 0, channels = 0;
    // Quietly: a head too short for its header is read whole by the caller,
    // which judges it as LoadImage does.
    if (head.empty() || !JpegTablesFit(head) ||
        !stbi_info_from_memory(head.data(), static_cast<int>(head.size()), &w, &h, &channels))
        return false;
    const bool wide = stbi_is_16_bit_from_memory(head.data(), static_cast<int>(head.size())) != 0;
    const size_t decoded = static_cast<size_t>(w) * static_cast<size_t>(h) * 4 * (wide ? 2 : 1);
    if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide || decoded > kMaxImageBytes) return false;
    m_width = w;
    m_height = h;
    m_pixels.clear();
    m_encoded.clear();
    m_file = std::move(file);
    Apply();
    return true;
}

void Texture2D::DecodeEncoded() const {
    std::vector<uint8_t> encoded = std::move(m_encoded);
    m_encoded.clear();
    m_pixels.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), Color32(0, 0, 0, 0));
    if (!m_file.empty()) {
        // The whole file now, judged as a picture first: one that changed or
        // broke since its head was read reads as clear pixels.
        const std::string file = std::move(m_file);
        m_file.clear();
        auto bytes = fs::ReadBytes(file);
        if (!bytes) {
            Log::Error("Texture2D '" + name + "': " + bytes.error().message);
            return;
        }
        encoded = std::move(bytes).value();
        int w = 0, h = 0;
        if (!ImageHeaderPasses(encoded, name, w, h)) return;
        if (w != m_width || h != m_height) {
            Log::Error("Texture2D '" + name + "': the picture changed size since it was first read");
            return;
        }
    }
    int w = 0, h = 0;
    stbi_uc* data = DecodeImage(encoded, name, w, h);
    if (!data) return;
    if (w == m_width && h == m_height) CopyRowsBottomUp(data, w, h, m_pixels);
    stbi_image_free(data);
}

std::vector<uint8_t> Texture2D::EncodeToPNG() const {
    std::vector<uint8_t> out;
    const auto& pixels = Pixels();
    if (pixels.empty()) return out;
    // RGB24 textures (screen captures) are written without alpha.
    const int channels = m_format == TextureFormat::RGB24 ? 3 : 4;
    const auto stride = static_cast<size_t>(m_width) * static_cast<size_t>(channels);
    std::vector<uint8_t> rows(stride * static_cast<size_t>(m_height));
    for (int y = 0; y < m_height; ++y) {
        uint8_t* row = &rows[static_cast<size_t>(m_height - 1 - y) * stride];
        for (int x = 0; x < m_width; ++x) {
            const Color32& p =
                pixels[static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)];
            const uint8_t rgba[4] = {p.r, p.g, p.b, p.a};
            std::memcpy(row + static_cast<size_t>(x) * static_cast<size_t>(channels), rgba,
                        static_cast<size_t>(channels));
        }
    }
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* bytes = static_cast<std::vector<uint8_t>*>(context);
            auto* begin = static_cast<uint8_t*>(data);
            bytes->insert(bytes->end(), begin, begin + size);
        },
        &out, m_width, m_height, channels, rows.data(), static_cast<int>(stride));
    return out;
}

bool Texture2D::ReadPixels(Rect source, int destX, int destY) {
    std::vector<Color32> screen;
    int w = 0, h = 0;
    if (!detail::ReadScreenPixels(source, screen, w, h)) {
        Log::Error("Texture2D.ReadPixels: the screen can only be read once the frame has rendered");
        return false;
    }
    auto& pixels = Pixels();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            int tx = destX + x, ty = destY + y;
            if (tx < 0 || ty < 0 || tx >= m_width || ty >= m_height) continue;
            pixels[static_cast<size_t>(ty) * static_cast<size_t>(m_width) + static_cast<size_t>(tx)] =
                screen[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)];
        }
    return true;
}

RenderTexture::RenderTexture(int width, int height, int depthBits, TextureFormat format)
    : Texture(width, height), m_depth(depthBits), m_format(format) {}

}  // namespace engine
