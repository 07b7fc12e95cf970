// The screens' atlases as the build draws them, and the check that every
// sprite a template names has a picture.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "SpriteCheck.h"
#include "UiAtlas.h"
#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/media/Texture.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Font.h"

namespace {

using tools::ui_atlas::CheckSprites;
using tools::ui_atlas::SpriteCheckInput;

TEST(UiAtlasTest, EveryCellOfEveryBuiltAtlasIsInItsPictureAndNotBlank) {
    ui::InstallLoaders();
    const auto names = tools::ui_atlas::SpriteNames();
    ASSERT_TRUE(names.count(tools::ui_atlas::kAtlasPath));
    for (const auto& [path, list] : names) {
        const auto atlas = engine::Resources::Load<ui::Atlas>(path);
        ASSERT_TRUE(atlas) << path;
        const auto picture = atlas->texture.as<engine::Texture2D>();
        ASSERT_TRUE(picture) << path;
        EXPECT_EQ(atlas->sprites.size(), list.size()) << path << ": an entry was refused";
        for (const auto& name : list) {
            const ui::AtlasSprite* sprite = atlas->GetSprite(name);
            ASSERT_TRUE(sprite) << path << " " << name;
            ASSERT_LE(sprite->x + sprite->width, picture->width()) << name;
            ASSERT_LE(sprite->y + sprite->height, picture->height()) << name;
            float coverage = 0;
            for (int y = sprite->y; y < sprite->y + sprite->height; ++y)
                for (int x = sprite->x; x < sprite->x + sprite->width; ++x)
                    coverage += picture->GetPixel(x, picture->height() - 1 - y).a;  // rows from the bottom
            EXPECT_GT(coverage, 0.05f * sprite->width * sprite->height)
                << path << " " << name << " is (nearly) blank";
        }
    }
}

// A sprite filtered at its edges samples the pixels beyond them: there each
// cell's own edge goes on, so a backdrop of a few pixels stretched over the
// window keeps its colour to the window's edges (it faded out over the tab
// bar and showed it through).
TEST(UiAtlasTest, EveryCellsEdgesGoOnIntoTheGapAroundIt) {
    ui::InstallLoaders();
    for (const auto& [path, list] : tools::ui_atlas::SpriteNames()) {
        const auto atlas = engine::Resources::Load<ui::Atlas>(path);
        ASSERT_TRUE(atlas) << path;
        const auto picture = atlas->texture.as<engine::Texture2D>();
        ASSERT_TRUE(picture) << path;
        // Rows from the top, as the atlas places its cells.
        auto pixel = [&](int x, int y) { return picture->GetPixel(x, picture->height() - 1 - y); };
        for (const auto& name : list) {
            const ui::AtlasSprite* sprite = atlas->GetSprite(name);
            ASSERT_TRUE(sprite) << path << " " << name;
            const int left = sprite->x, top = sprite->y, right = left + sprite->width - 1,
                      bottom = top + sprite->height - 1, midX = (left + right) / 2, midY = (top + bottom) / 2;
            const struct {
                int x, y, beyondX, beyondY;
            } edges[] = {{left, midY, left - 1, midY},
                         {right, midY, right + 1, midY},
                         {midX, top, midX, top - 1},
                         {midX, bottom, midX, bottom + 1},
                         {left, top, left - 1, top - 1}};
            for (const auto& e : edges)
                EXPECT_EQ(pixel(e.beyondX, e.beyondY), pixel(e.x, e.y))
                    << path << " " << name << " at " << e.x << ", " << e.y;
        }
    }
}

TEST(UiAtlasTest, ThePicturesAreBuiltWhereTheScreensLoadThem) {
    const auto drawn = tools::ui_atlas::DrawAll();
    ASSERT_TRUE(drawn.error.empty()) << drawn.error;
    int pictures = 0;
    for (const auto& files : drawn.files) {
        if (!files.json.empty()) continue;
        ++pictures;
        const auto texture = engine::Resources::Load<engine::Texture>(files.path).as<engine::Texture2D>();
        ASSERT_TRUE(texture) << files.path;
        EXPECT_GT(texture->GetPixel(texture->width() / 2, texture->height() / 2).a, 0.5f) << files.path;
    }
    EXPECT_GT(pictures, 0);
    EXPECT_TRUE(engine::Resources::Load<engine::Texture>("Icon/frag")) << "the result's role-fragment entry";
}

// The boards' first place shows no rank number: its badge must carry a sign
// of its own (the 1 on the medal), not be a plain disc of a rim and a face.
TEST(UiAtlasTest, TheFirstPlacesBadgeCarriesASignOnItsFace) {
    ui::InstallLoaders();
    const auto atlas = engine::Resources::Load<ui::Atlas>(tools::ui_atlas::kAtlasPath);
    ASSERT_TRUE(atlas);
    const auto picture = atlas->texture.as<engine::Texture2D>();
    ASSERT_TRUE(picture);
    // The colours that each cover a visible part of the cell (edges' blends
    // cover too little to count).
    auto colours = [&](const char* name) {
        const ui::AtlasSprite* sprite = atlas->GetSprite(name);
        EXPECT_TRUE(sprite) << name;
        if (!sprite) return 0;
        std::map<int, int> pixels;
        for (int y = sprite->y; y < sprite->y + sprite->height; ++y)
            for (int x = sprite->x; x < sprite->x + sprite->width; ++x) {
                const engine::Color c = picture->GetPixel(x, picture->height() - 1 - y);
                if (c.a < 0.99f) continue;
                auto level = [](float v) { return static_cast<int>(v * 15 + 0.5f); };
                ++pixels[(level(c.r) * 16 + level(c.g)) * 16 + level(c.b)];
            }
        int count = 0;
        for (const auto& [colour, n] : pixels) count += n * 50 >= sprite->width * sprite->height;
        return count;
    };
    EXPECT_EQ(colours("rank_bg"), 2) << "the other ranks' plate: a rim and a face under the number";
    EXPECT_GE(colours("rank_first"), 3) << "no sign on the first place's face";
}

// A resource folder with one atlas of two sprites and the templates of a case.
class SpriteCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_root = (std::filesystem::temp_directory_path() /
                  ("sprite_check_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                     .string();
        ASSERT_TRUE(engine::fs::Delete(m_root));
        ASSERT_TRUE(engine::fs::MakeDirectories(m_root + "/UI"));
        ASSERT_TRUE(engine::fs::WriteText(
            m_root + "/UI/Set.atlas.json",
            R"({"format": "atlas1", "texture": "UI/Set", "sprites": [)"
            R"({"name": "btn", "rect": [0, 0, 4, 4]}, {"name": "btn_down", "rect": [4, 0, 4, 4]}]})"));
    }
    void TearDown() override { EXPECT_TRUE(engine::fs::Delete(m_root)); }

    // A template of one object holding the components' JSON.
    void Template(const std::string& name, const std::string& components) {
        ASSERT_TRUE(engine::fs::WriteText(m_root + "/" + name + ".tpl.json",
                                          R"({"format": "tpl1", "root": {"id": 1, "name": ")" + name +
                                              R"(", "components": [)" + components + "]}}"));
    }
    tools::ui_atlas::SpriteCheckResult Check(std::vector<std::string> unfinished = {}) {
        return CheckSprites({{m_root}, {m_root}, std::move(unfinished)});
    }
    std::string m_root;
};

std::string Sprite(const std::string& name, const std::string& atlas = "UI/Set") {
    std::string fields = R"("spriteName": ")" + name + "\"";
    if (!atlas.empty()) fields += R"(, "atlas": {"$asset": ")" + atlas + R"(", "type": "Atlas"})";
    return R"({"type": "ui::Sprite", "fields": {)" + fields + "}}";
}
std::string Button(const std::string& pressed) {
    return R"({"type": "ui::Button", "fields": {"normalSprite": "btn", "pressedSprite": ")" + pressed +
           "\"}}";
}

TEST_F(SpriteCheckTest, NamesFromAnAtlasMustBeInItButtonStatesToo) {
    struct Case {
        std::string components;
        std::string problem;  // empty: none
    } cases[] = {
        {Sprite("btn") + "," + Button("btn_down"), ""},
        {Sprite(""), ""},  // a plain colour
        {Sprite("renamed"), "A: sprite \"renamed\" has no picture in UI/Set"},
        {Sprite("btn") + "," + Button("btn_pressed"),
         "A: ui::Button.pressedSprite \"btn_pressed\" has no picture in UI/Set"},
        {Sprite("btn", "UI/Gone"), "A: sprite \"btn\" is from UI/Gone, which no folder holds"},
        {Sprite("btn", ""), "A: sprite \"btn\" has no atlas"},
    };
    for (const Case& c : cases) {
        Template("A", c.components);
        const auto result = Check();
        EXPECT_EQ(result.templates, 1);
        if (c.problem.empty()) {
            EXPECT_TRUE(result.problems.empty()) << c.components << ": " << result.problems[0];
        } else {
            ASSERT_EQ(result.problems.size(), 1u) << c.components;
            EXPECT_EQ(result.problems[0], "A: " + c.problem) << c.components;
        }
    }
}

TEST_F(SpriteCheckTest, UnfinishedTemplatesAreReportedAndTheListOnlyShrinks) {
    Template("Done", Sprite("btn"));
    Template("Open", Sprite("panel", "") + "," + Button("panel_down"));
    auto result = Check({"Open"});
    EXPECT_TRUE(result.problems.empty());
    ASSERT_EQ(result.reported.size(), 1u);
    EXPECT_EQ(result.reported[0], "Open: 3 without an atlas: panel btn panel_down");
    // A finished template on the list, a path that is no template: both refused.
    result = Check({"Open", "Done", "Gone"});
    ASSERT_EQ(result.problems.size(), 2u);
    EXPECT_EQ(result.problems[0], "Done names every sprite from an atlas: take it off the unfinished list");
    EXPECT_EQ(result.problems[1], "Gone is on the unfinished list but is no template");
    EXPECT_EQ(tools::ui_atlas::ReadTemplateList("# heading\n Prefab/UI/A \n\nPrefab/UI/B # note\n"),
              (std::vector<std::string>{"Prefab/UI/A", "Prefab/UI/B"}));
}

}  // namespace
