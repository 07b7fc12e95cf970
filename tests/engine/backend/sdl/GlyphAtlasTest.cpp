#include <gtest/gtest.h>

#include "engine/backend/sdl/GlyphAtlas.h"

namespace engine::sdl {
namespace {

// A label that shrinks its text to fit measures it at every size on the way
// down; only the size it is drawn at takes room in the atlas, so a screen of
// such labels does not fill the atlas and start it over.
TEST(GlyphAtlasTest, MeasuringTakesNoRoomOnlyDrawingDoes) {
    GlyphAtlas atlas(128);
    if (!atlas.ok()) GTEST_SKIP() << "no Latin font at " << GlyphAtlas::kLatinFont;
    float previous = 0;
    for (int size = 8; size <= 200; ++size) {
        const float advance = atlas.Advance(nullptr, size, U'W');
        EXPECT_GE(advance, previous) << "size " << size;
        previous = advance;
    }
    EXPECT_GT(previous, atlas.Advance(nullptr, 8, U'W'));
    EXPECT_EQ(atlas.restarts(), 0);

    GlyphQuad quad;
    ASSERT_TRUE(atlas.Glyph(nullptr, 40, U'W', quad));
    EXPECT_GT(quad.width, 0);
    EXPECT_FALSE(atlas.Glyph(nullptr, 40, U' ', quad)) << "a space draws nothing";
    // Drawn glyphs fill the small atlas, which starts over; measurements
    // stay what they were.
    const float before = atlas.Advance(nullptr, 60, U'M');
    for (char32_t c = U'A'; c <= U'Z'; ++c) atlas.Glyph(nullptr, 60, c, quad);
    EXPECT_GT(atlas.restarts(), 0);
    EXPECT_EQ(atlas.Advance(nullptr, 60, U'M'), before);
    EXPECT_TRUE(atlas.Glyph(nullptr, 60, U'Z', quad));
}

}  // namespace
}  // namespace engine::sdl
