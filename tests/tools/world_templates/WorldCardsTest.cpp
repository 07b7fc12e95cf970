// The menu cards' pictures the build writes: both pictures of every content
// world in the repository's built-in archive, named by the material
// manager's lists, each in the colours of its world's first theme.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BuildPaths.h"
#include "TexturePainter.h"
#include "WorldCards.h"
#include "engine/media/Texture.h"
#include "level/LevelDesigner.h"
#include "repository/Zip.h"
#include "tests/support/TempFolder.h"
#include "themes/MaterialManager.h"

namespace {

namespace fs = std::filesystem;
using game::LevelDesigner;
using game::MaterialManager;

// Worlds are numbered from 1 here, so both the entry lists and the level designer are indexed with
// world - 1.
const std::vector<int> kContentWorlds = {CONTENT_WORLDS};

// Read as raw bytes, since a text-mode read could alter a PNG. A file that cannot be opened gives
// an empty vector rather than an error, so callers have to notice that themselves.
std::vector<uint8_t> ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A decoded card, taken to be square: size() is the width alone and At() uses it for both axes.
// Until Load succeeds it holds a 1 by 1 texture.
struct Picture {
    engine::Texture2D texture{1, 1};
    bool Load(const std::vector<uint8_t>& png) { return texture.LoadImage(png); }
    int size() const { return texture.width(); }
    // From the top-left corner, in fractions of the picture.
    engine::Color32 At(float x, float y) const {
        // Texture rows count from the bottom while y counts from the top, hence the flip. At size
        // 65, At(0.25, 0.75) reads column 16 and row 64 - 48 = 16. Scaling by s - 1 keeps a
        // fraction of 1 on the last pixel instead of one past it.
        const int s = size();
        return engine::Color32(texture.GetPixel(static_cast<int>(x * static_cast<float>(s - 1)),
                                                s - 1 - static_cast<int>(y * static_cast<float>(s - 1))));
    }
};

// Summed over red, green and blue. Alpha is left out, so the tolerances below speak of colour
// only.
int Distance(engine::Color32 a, engine::Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

const game::ColorSet& FirstColours(int world) {
    return MaterialManager::ColorSetAt(LevelDesigner::GetStartingThemeIndexFor(world - 1));
}

// The share of the region's pixels within `tolerance` of the colour.
float Share(const Picture& picture, engine::Color32 colour, float left, float top, float right, float bottom,
            int tolerance) {
    // Samples on a grid of hundredths, whatever the picture's size, with the right and bottom
    // edges left out. The ball's region of 0.06 by 0.05 is about 30 samples, so each weighs some 3
    // percent.
    int all = 0, near = 0;
    for (float y = top; y < bottom; y += 0.01f)
        for (float x = left; x < right; x += 0.01f) {
            ++all;
            if (Distance(picture.At(x, y), colour) <= tolerance) ++near;
        }
    // An empty region counts as no match, which also avoids dividing by zero.
    return all ? static_cast<float>(near) / static_cast<float>(all) : 0;
}

// The archive is unpacked once for the suite into a folder the tests share and only read from.
class WorldCardsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new test::TempFolder();
        const fs::path archive = fs::path(ROLLING_GENERATED_RESOURCES_DIR) / "StreamingAssets/Repositorys.mz";
        ASSERT_TRUE(game::Zip::UnZip(archive.string(), folder->path().string() + "/")) << archive;
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }
    static Picture Unpacked(int world, bool thumbnail) {
        Picture picture;
        const auto bytes =
            ReadFile(folder->path() / (tools::templates::WorldCardPath(world, thumbnail) + ".png"));
        // EXPECT rather than ASSERT, because a fatal assertion cannot return from a function with
        // a result. After a failure the caller still gets a picture, and its own checks go on.
        EXPECT_TRUE(!bytes.empty() && picture.Load(bytes))
            << "world " << world << (thumbnail ? " thumbnail" : "");
        return picture;
    }
    static test::TempFolder* folder;
};
test::TempFolder* WorldCardsTest::folder = nullptr;

TEST_F(WorldCardsTest, EveryContentWorldHasBothPicturesNamedByTheManagersLists) {
    std::ifstream in(fs::path(ROLLING_GENERATED_RESOURCES_DIR) / "Prefab/Game/MaterialManager.tpl.json");
    // With exceptions off, a missing or malformed file gives a discarded value, which the next
    // line turns into a test failure.
    const auto manager = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(manager.is_discarded());
    const std::string text = manager.dump();
    // The built-in picture arrays stay empty: the game reads its worlds from
    // the repository.
    EXPECT_EQ(text.find("\"WorldShowTextures\""), std::string::npos);
    // The opening quote belongs to the search: without it the name would also be found inside
    // strWorldThumbnailTextures, which is expected to be there.
    EXPECT_EQ(text.find("\"WorldThumbnailTextures\""), std::string::npos);
    for (const bool thumbnail : {false, true}) {
        const auto entries = tools::templates::WorldCardEntries(kContentWorlds, thumbnail);
        const std::string field = thumbnail ? "strWorldThumbnailTextures" : "strWorldShowTextures";
        // Both sides are written by the same compact dump, so the whole list must match in content
        // and order, however the file itself is laid out.
        ASSERT_NE(text.find("\"" + field + "\":" + nlohmann::json(entries).dump()), std::string::npos)
            << field;
        ASSERT_LE(entries.size(), static_cast<size_t>(MaterialManager::WorldPictureCount));
        for (int world : kContentWorlds) {
            if (world > MaterialManager::WorldPictureCount) continue;
            const int want =
                thumbnail ? tools::templates::kWorldThumbnailSize : tools::templates::kWorldCardSize;
            EXPECT_EQ(entries[static_cast<size_t>(world - 1)],
                      tools::templates::WorldCardPath(world, thumbnail) + ".png|" + std::to_string(want) +
                          "|" + std::to_string(want));
            EXPECT_EQ(Unpacked(world, thumbnail).size(), want) << world;
        }
    }
    // A world without content has no picture, nor a world past the
    // manager's picture table.
    const auto few = tools::templates::WorldCardEntries({2, 4, MaterialManager::WorldPictureCount + 1}, true);
    // The list ends at world 4, the highest one within the table: slots 0 and 2 stay empty for
    // worlds 1 and 3, and the world past the table adds nothing.
    ASSERT_EQ(few.size(), 4u);
    EXPECT_EQ(few[0], "");
    EXPECT_EQ(few[1], tools::templates::WorldCardEntry(2, true));
    EXPECT_EQ(few[2], "");
    // The new level card's picture.
    Picture newLevel;
    EXPECT_TRUE(newLevel.Load(ReadFile(fs::path(ROLLING_GENERATED_RESOURCES_DIR) / "world94.png")));
}

TEST_F(WorldCardsTest, APictureShowsItsWorldsFirstSkyAndGroundAndItsThumbnailIsDimmed) {
    for (int world : kContentWorlds) {
        if (world > MaterialManager::WorldPictureCount) continue;
        SCOPED_TRACE("world " + std::to_string(world));
        const Picture card = Unpacked(world, false), thumbnail = Unpacked(world, true);
        const game::ColorSet& colours = FirstColours(world);
        // The run's textures and colours: the sky of its backdrop (above the
        // hills, where the picture's top looks), its tiles and its ball.
        const auto palette = tools::templates::PaletteOf(colours);
        const auto backdrop =
            tools::templates::PaintTexture(tools::templates::TextureKind::Background, colours);
        const engine::Color32 sky(backdrop.Sample(0.25f, 0.63f)), ground(palette.ground), ball(palette.ball);
        EXPECT_GE(Share(card, sky, 0.0f, 0.0f, 1.0f, 0.06f, 30), 0.8f) << "the sky's colour along the top";
        // The near tiles, lit a little lighter, between their rims.
        EXPECT_GE(Share(card, ground, 0.1f, 0.8f, 0.9f, 1.0f, 70), 0.3f)
            << "the ground's colour at the bottom";
        EXPECT_GE(Share(card, ball, 0.47f, 0.66f, 0.53f, 0.71f, 90), 0.3f) << "the ball in its set's colour";
        // Weighted brightness in whole numbers, ten times the usual scale as the weights add up to
        // 10. If the card gives 1500 at the point, the thumbnail must stay below 1000.
        const auto luma = [](engine::Color32 c) { return c.r * 3 + c.g * 6 + c.b; };
        EXPECT_LT(luma(thumbnail.At(0.3f, 0.95f)), luma(card.At(0.3f, 0.95f)) * 2 / 3)
            << "the thumbnail is dimmed";
    }
}

TEST_F(WorldCardsTest, WorldsOfDifferentFirstColourSetsLookDifferent) {
    std::map<int, int> firstOfSet;  // colour set -> its first world
    int compared = 0;
    for (int world : kContentWorlds) {
        if (world > MaterialManager::WorldPictureCount) continue;
        const int set = LevelDesigner::GetStartingThemeIndexFor(world - 1);
        // The first world is only remembered, and a world whose set was already met is skipped, as
        // emplace keeps the earlier entry.
        if (firstOfSet.contains(set) || firstOfSet.empty()) {
            firstOfSet.emplace(set, world);
            continue;
        }
        // The map is ordered by set, so this is the world of the lowest set met so far. With sets
        // 5, 3, 5, 7 in turn, the second world is compared with the first, the third is skipped
        // and the fourth is compared with the second.
        const int other = firstOfSet.begin()->second;
        firstOfSet.emplace(set, world);
        const Picture a = Unpacked(world, false), b = Unpacked(other, false);
        long apart = 0;
        for (float y = 0.05f; y < 1; y += 0.1f)
            for (float x = 0.05f; x < 1; x += 0.1f) apart += Distance(a.At(x, y), b.At(x, y));
        // Ten steps each way make 100 points, so this is the mean distance per point, cut to a
        // whole number: the sum must reach 3100.
        EXPECT_GT(apart / 100, 30) << "worlds " << world << " and " << other;
        ++compared;
    }
    // Keeps the test from passing without a comparison, so the content worlds must start in at
    // least two different sets.
    EXPECT_GT(compared, 0);
}

}  // namespace
