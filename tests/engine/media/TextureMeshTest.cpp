#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/JpegTables.h"
#include "engine/media/Mesh.h"
#include "engine/media/Texture.h"

using namespace engine;

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A PNG of the given header around the IDAT data (chunk checksums are left
// zero: the decoder does not read them).
std::vector<uint8_t> Png(uint32_t width, uint32_t height, uint8_t depth, const std::vector<uint8_t>& idat) {
    std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    auto chunk = [&](const char* type, const std::vector<uint8_t>& data) {
        Put32(png, static_cast<uint32_t>(data.size()));
        png.insert(png.end(), type, type + 4);
        png.insert(png.end(), data.begin(), data.end());
        Put32(png, 0);
    };
    std::vector<uint8_t> header;
    Put32(header, width);
    Put32(header, height);
    header.insert(header.end(), {depth, 6, 0, 0, 0});  // RGBA, no interlacing
    chunk("IHDR", header);
    chunk("IDAT", idat);
    chunk("IEND", {});
    return png;
}

// A zlib stream that inflates to a zero byte followed by `copies` x 258
// zeros: one fixed-code block of back-references, 13 bits each.
std::vector<uint8_t> ZerosStream(size_t copies) {
    std::vector<uint8_t> out = {0x78, 0x01};
    uint32_t bits = 0;
    int count = 0;
    auto put = [&](uint32_t value, int length) {  // LSB first
        bits |= value << count;
        count += length;
        while (count >= 8) {
            out.push_back(static_cast<uint8_t>(bits));
            bits >>= 8;
            count -= 8;
        }
    };
    auto code = [&](uint32_t value, int length) {  // Huffman codes go MSB first
        for (int i = length - 1; i >= 0; --i) put((value >> i) & 1, 1);
    };
    put(1, 1);      // the last block
    put(1, 2);      // fixed codes
    code(0x30, 8);  // literal 0
    for (size_t i = 0; i < copies; ++i) {
        code(0xC5, 8);  // length 258
        code(0, 5);     // distance 1
    }
    code(0, 7);  // end of block
    put(0, 7);
    Put32(out, 0);  // Adler-32, not checked
    return out;
}

TEST(TextureTest, PngRoundTripKeepsRowsBottomUp) {
    Texture2D source(3, 2);
    source.SetPixel(0, 0, Color::red());   // bottom-left
    source.SetPixel(2, 1, Color::blue());  // top-right
    source.SetPixel(1, 1, Color(0, 1, 0, 0.5f));
    std::vector<uint8_t> png = source.EncodeToPNG();
    ASSERT_GT(png.size(), 8u);
    EXPECT_EQ(png[1], 'P');

    Texture2D loaded(1, 1);
    int version = loaded.version();
    ASSERT_TRUE(loaded.LoadImage(png));
    EXPECT_EQ(loaded.width(), 3);
    EXPECT_EQ(loaded.height(), 2);
    EXPECT_EQ(loaded.GetPixels32(), source.GetPixels32());
    EXPECT_GT(loaded.version(), version);

    // A screen capture format drops alpha: colour channel type 2 in the header.
    Texture2D capture(2, 2, TextureFormat::RGB24);
    capture.SetPixel(0, 0, Color(1, 0, 0, 0.5f));
    std::vector<uint8_t> rgb = capture.EncodeToPNG();
    ASSERT_GT(rgb.size(), 26u);
    EXPECT_EQ(rgb[25], 2);
    ASSERT_TRUE(loaded.LoadImage(rgb));
    EXPECT_EQ(Color32(loaded.GetPixel(0, 0)), Color32(255, 0, 0, 255));
}

// Read on use, a picture takes its size at once and the same pixels on their
// first use; data damaged past a sound header reads as clear pixels with one
// error, and a picture LoadImage refuses is refused as it is.
TEST(TextureTest, PicturesReadOnUseDecodeWhenFirstUsed) {
    Texture2D source(3, 2);
    source.SetPixel(0, 0, Color::red());
    source.SetPixel(2, 1, Color::blue());
    const std::vector<uint8_t> png = source.EncodeToPNG();

    Texture2D later(1, 1);
    later.name = "Atlas";
    const int version = later.version();
    ASSERT_TRUE(later.LoadImageOnUse(png));
    EXPECT_EQ(later.width(), 3);
    EXPECT_EQ(later.height(), 2);
    EXPECT_GT(later.version(), version);
    EXPECT_EQ(later.GetPixels32(), source.GetPixels32());
    later.SetPixel(1, 0, Color::green());
    EXPECT_EQ(later.GetPixel(1, 0), Color::green());

    std::vector<uint8_t> damaged = png;
    damaged.resize(40);  // the header and the start of the data
    Texture2D broken(1, 1);
    broken.name = "Torn";
    test::LogCapture log;
    ASSERT_TRUE(broken.LoadImageOnUse(damaged));
    EXPECT_EQ(log.Count(LogSeverity::Error), 0);
    EXPECT_EQ(broken.GetPixel(2, 1), Color::clear());
    EXPECT_EQ(broken.pixels().size(), 6u);
    EXPECT_EQ(log.Count(LogSeverity::Error, "Torn"), 1);

    Texture2D refused(2, 2);
    refused.name = "Junk";
    EXPECT_FALSE(refused.LoadImageOnUse(std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(log.Count(LogSeverity::Error, "Junk"), 1);
    EXPECT_EQ(refused.width(), 2);
}

TEST(TextureTest, RefusesBadImagesAndKeepsContent) {
    Texture2D t(2, 2);
    t.name = "Icon";
    t.SetPixel(0, 0, Color::red());
    // A PNG header claiming 9000 x 1.
    std::vector<uint8_t> huge = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0,    0, 0,
                                 13,   'I', 'H', 'D', 'R',  0,    0,    0x23, 0x28, 0, 0,
                                 0,    1,   8,   6,   0,    0,    0,    0,    0,    0, 0};
    for (const auto& bytes : {std::vector<uint8_t>{}, std::vector<uint8_t>{1, 2, 3}, huge}) {
        test::LogCapture log;
        EXPECT_FALSE(t.LoadImage(bytes));
        EXPECT_EQ(log.Count(LogSeverity::Error, "Icon"), 1);
    }
    EXPECT_EQ(t.width(), 2);
    EXPECT_EQ(t.GetPixel(0, 0), Color::red());
}

TEST(TextureTest, PicturesAskingForTooMuchMemoryAreRefusedBeforeDecoding) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        // 57 bytes that ask for 8192 x 8192 pixels of 16-bit channels.
        {"a huge header", Png(8192, 8192, 16, {})},
        {"a side past the cap", Png(4097, 16, 8, {})},
        {"16-bit channels past the decoded cap", Png(4096, 4096, 16, {})},
        // A 1 x 1 picture whose data inflates to 80 MiB.
        {"data past the decoded cap", Png(1, 1, 8, ZerosStream(80u * 1024 * 1024 / 258))},
    };
    EXPECT_EQ(cases[0].bytes.size(), 57u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Texture2D t(2, 2);
        t.name = "Download";
        test::LogCapture log;
        EXPECT_FALSE(t.LoadImage(c.bytes));
        EXPECT_EQ(log.Count(LogSeverity::Error, "Download"), 1);
        EXPECT_EQ(log.Count(LogSeverity::Error, "refused"), 1) << "not left to fail inside the decoder";
        EXPECT_EQ(t.width(), 2);
    }
}

// A JPEG's start, then DHT segments of one table each, whose counts add up
// to the codes given, the values following.
std::vector<uint8_t> JpegWithTables(std::initializer_list<size_t> tables,
                                    std::vector<uint8_t> start = {0xFF, 0xD8}) {
    std::vector<uint8_t> bytes = std::move(start);
    for (size_t codes : tables) {
        const size_t length = 2 + 17 + codes;
        bytes.insert(bytes.end(), {0xFF, 0xC4, uint8_t(length >> 8), uint8_t(length), 0x00});
        for (size_t i = 0, left = codes; i < 16; ++i, left -= std::min<size_t>(left, 255))
            bytes.push_back(uint8_t(std::min<size_t>(left, 255)));
        bytes.insert(bytes.end(), codes, 0x01);
    }
    return bytes;
}

// The decoder writes past its tables for a table of more than 256 codes:
// such a picture is refused before the decoder reads any of it, wherever
// the table stands.
TEST(TextureTest, AJpegTableOfMoreCodesThanItHoldsIsRefusedBeforeDecoding) {
    // A scan's header, then coded data with a stuffed byte and a restart.
    const std::vector<uint8_t> scan = {0xFF, 0xD8, 0xFF, 0xDA, 0x00, 0x08, 1,    1,    0,   0,
                                       63,   0,    0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56};
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        bool fits;
    };
    const Case cases[] = {
        {"256 codes", JpegWithTables({256}), true},
        {"257 codes", JpegWithTables({257}), false},
        {"the second table", JpegWithTables({12, 4080}), false},
        {"after fill bytes", JpegWithTables({300}, {0xFF, 0xFF, 0xFF, 0xD8, 0xFF}), false},
        {"after a scan", JpegWithTables({400}, scan), false},
        {"no JPEG", {0x89, 'P', 'N', 'G', 0xFF, 0xC4, 0x00, 0x13, 0x00, 0xFF, 0xFF}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(JpegTablesFit(c.bytes), c.fits);
        if (c.fits) continue;
        for (bool onUse : {false, true}) {
            Texture2D t(2, 2);
            t.name = "Download";
            test::LogCapture log;
            EXPECT_FALSE(onUse ? t.LoadImageOnUse(c.bytes) : t.LoadImage(c.bytes));
            EXPECT_EQ(log.Count(LogSeverity::Error, "Huffman table"), 1);
            EXPECT_EQ(t.width(), 2);
        }
    }
}

TEST(TextureTest, PixelsHandlesAndReadPixelsOutsideTheFrame) {
    Texture2D a(2, 2), b(2, 2);
    RenderTexture r(64, 32, 16);
    std::set<int32_t> handles = {a.nativeHandle(), b.nativeHandle(), r.nativeHandle()};
    EXPECT_EQ(handles.size(), 3u);
    EXPECT_EQ(r.width(), 64);
    EXPECT_EQ(r.depth(), 16);
    {
        test::LogCapture log;
        EXPECT_FALSE(a.SetPixels32(std::vector<Color32>(3)));
        EXPECT_EQ(log.Count(LogSeverity::Error), 1);
    }
    EXPECT_TRUE(a.SetPixels32(std::vector<Color32>(4, Color32(1, 2, 3, 4))));
    EXPECT_EQ(Color32(a.GetPixel(9, -9)), Color32(1, 2, 3, 4));
    test::LogCapture log;
    EXPECT_FALSE(a.ReadPixels(Rect(0, 0, 2, 2), 0, 0));
    EXPECT_EQ(log.Count(LogSeverity::Error, "ReadPixels"), 1);
}

TEST(MeshTest, PrimitiveBounds) {
    struct Case {
        Mesh mesh;
        Vector3 size;
    };
    const std::vector<Case> cases = {
        {Mesh::Cube(), {1, 1, 1}},    {Mesh::Sphere(), {1, 1, 1}},   {Mesh::Quad(), {1, 1, 0}},
        {Mesh::Plane(), {10, 0, 10}}, {Mesh::Cylinder(), {1, 2, 1}}, {Mesh::Capsule(), {1, 2, 1}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.mesh.bounds().center, Vector3(0, 0, 0)) << c.mesh.name;
        Vector3 size = c.mesh.bounds().size();
        EXPECT_NEAR(size.x, c.size.x, 1e-5f) << c.mesh.name;
        EXPECT_NEAR(size.y, c.size.y, 1e-5f) << c.mesh.name;
        EXPECT_NEAR(size.z, c.size.z, 1e-5f) << c.mesh.name;
        EXPECT_EQ(c.mesh.triangles.size() % 3, 0u) << c.mesh.name;
        for (int i : c.mesh.triangles) ASSERT_LT(i, c.mesh.vertexCount()) << c.mesh.name;
    }
    // The quad faces -z.
    EXPECT_EQ(Mesh::Quad().normals.front(), Vector3(0, 0, -1));
}

TEST(MeshTest, ReadsMeshFiles) {
    auto m = Mesh::FromJson(R"({ "format": "mesh1", "name": "Tri",
        "vertices": [[0, 0, 0], [1, 0, 0], [0, 2, 0]], "uv": [[0, 0], [1, 0], [0, 1]], "triangles": [0, 2, 1] })",
                            "x");
    ASSERT_TRUE(m);
    EXPECT_EQ(m->name, "Tri");
    EXPECT_EQ(m->bounds().max(), Vector3(1, 2, 0));
    for (const char* bad : {R"({ "format": "mesh1", "vertices": [[0, 0, 0]], "triangles": [0, 0] })",
                            R"({ "format": "mesh1", "vertices": [[0, 0, 0]], "triangles": [0, 0, 1] })",
                            R"({ "format": "mesh1", "vertices": [[0, 0, 0]], "triangles": [0, 0, 9e66] })",
                            R"({ "format": "mesh1", "vertices": [[0, 0, 0]], "triangles": [0, 0, 0.5] })",
                            R"({ "format": "mesh1", "vertices": [[0, 0]] })",
                            R"({ "format": "mesh1", "vertices": [[0, 0, 0]], "uv": [[0, 0], [1, 1]] })",
                            R"({ "format": "mesh0", "vertices": [] })"}) {
        test::LogCapture log;
        EXPECT_FALSE(Mesh::FromJson(bad, "Broken")) << bad;
        EXPECT_EQ(log.Count(LogSeverity::Error, "Broken"), 1) << bad;
    }
}

}  // namespace
