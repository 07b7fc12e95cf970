#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/Log.h"
#include "engine/Mesh.h"
#include "engine/Texture.h"

using namespace engine;

namespace {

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
                            R"({ "format": "mesh1", "vertices": [[0, 0]] })",
                            R"({ "format": "mesh1", "vertices": [[0, 0, 0]], "uv": [[0, 0], [1, 1]] })",
                            R"({ "format": "mesh0", "vertices": [] })"}) {
        test::LogCapture log;
        EXPECT_FALSE(Mesh::FromJson(bad, "Broken")) << bad;
        EXPECT_EQ(log.Count(LogSeverity::Error, "Broken"), 1) << bad;
    }
}

}  // namespace
