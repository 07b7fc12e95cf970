/*
 * Configures a world tile and checks the texts, colours, positions and overlay it ends up with.
 * SetUp builds one tile with its parts as separate objects, and the tests configure that same tile
 * repeatedly, so a later call must also undo what an earlier one showed. Hidden parts are
 * recognised by being moved far to the left. Preferences are cleared before and after each test so
 * that a recorded visit to a world does not carry over.
 */
#include "widgets/WorldDisplay.h"

#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "state/SelectViewShared.h"

namespace {

using game::WorldDisplay;

// A tile with every part, each on its own object under the tile.
class WorldDisplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::PlayerPrefs::DeleteAll();
        tile = tree.Add<WorldDisplay>("Tile");
        own = tile->gameObject()->AddComponent<engine::MeshRenderer>();
        // Overlay reads its value from this renderer's material, so one has to be assigned before
        // the tile is configured.
        own->sharedMaterial = engine::MakeAsset<engine::Material>();
        tile->padlock = Quad("Padlock");
        tile->infinity = Quad("Infinity");
        tile->worldGemsIcon = Quad("Gems/Icon");
        tile->worldTitleQuad = Quad("Title");
        tile->worldGemsGroup = tree.Add("Tile/Gems");
        tile->worldNewQuad = tree.Add("Tile/New");
        tile->worldPercent = tree.Add<engine::TextMesh>("Tile/Percent");
        tile->worldPercentOutline = tree.Add<engine::TextMesh>("Tile/PercentOutline");
        tile->worldGems = tree.Add<engine::TextMesh>("Tile/Gems/Count");
        tile->worldGemsOutline = tree.Add<engine::TextMesh>("Tile/Gems/CountOutline");
        tile->worldGemsTotal = tree.Add<engine::TextMesh>("Tile/Gems/Total");
    }
    void TearDown() override { engine::PlayerPrefs::DeleteAll(); }
    engine::Ref<engine::MeshRenderer> Quad(const std::string& name) {
        auto quad = tree.Add<engine::MeshRenderer>("Tile/" + name);
        // Separate materials keep a change to one quad from showing on another.
        quad->sharedMaterial = engine::MakeAsset<engine::Material>();
        return quad;
    }
    // Only two of the five colours differ from white. The percentage is expected in light and the
    // gem count in mid, so a mixed-up argument order shows. The gem total stays at 30.
    void Configure(const std::string& name, int percent, int gems, bool locked, bool endless) {
        tile->Configure(name, white, light, white, mid, white, percent, gems, 30, locked, endless);
    }
    // Looks at the part's own local position, so a part whose parent was moved away still counts
    // as shown.
    static bool Shown(const engine::Ref<engine::Component>& part) {
        return part->transform()->localPosition().x > -50000;
    }
    float Overlay() { return own->material()->GetFloat(WorldDisplay::overlayName); }

    engine::test::TreeBuilder tree;
    engine::Ref<WorldDisplay> tile;
    engine::Ref<engine::MeshRenderer> own;
    engine::Color white = engine::Color::white(), light{0.1f, 0.2f, 0.3f, 1}, mid{0.4f, 0.5f, 0.6f, 1};
};

TEST_F(WorldDisplayTest, LockedAndEndlessTilesShowNoPercentage) {
    struct Case {
        bool locked, endless;
        const char* percent;
        float overlay;
    };
    const Case cases[] = {
        {false, false, "73%", 0},
        {true, false, "", WorldDisplay::overlayAmmount},
        {false, true, "", 0},
    };
    // The tile is not rebuilt between cases: the padlock shown for the locked case has to be gone
    // again in the endless one, and the overlay back at 0.
    for (const Case& c : cases) {
        Configure("3", 73, 7, c.locked, c.endless);
        EXPECT_EQ(tile->worldPercent->text, c.percent);
        EXPECT_EQ(tile->worldPercentOutline->text, c.percent);
        EXPECT_FLOAT_EQ(Overlay(), c.overlay);
        EXPECT_EQ(Shown(tile->padlock), c.locked);
        EXPECT_EQ(Shown(tile->infinity), c.endless);
        // A locked tile keeps its gems; only the endless one hides the group.
        EXPECT_EQ(Shown(tile->worldGemsGroup->transform()), !c.endless) << "no gems on an endless tile";
    }
    EXPECT_EQ(tile->worldPercent->color, light);
}

TEST_F(WorldDisplayTest, TwoDigitGemCountsMoveTheTotalAndTheIcon) {
    Configure("3", 50, 7, false, false);
    EXPECT_EQ(tile->worldGems->text, "7");
    EXPECT_FLOAT_EQ(tile->worldGemsTotal->transform()->localPosition().x, WorldDisplay::oneDigitGemsTotalX);
    EXPECT_FLOAT_EQ(tile->worldGemsIcon->transform()->localPosition().x, WorldDisplay::oneDigitGemsIconX);
    EXPECT_EQ(tile->worldGems->color, mid);
    // 10 is the smallest count with two digits, so this pair of calls covers both layouts, and the
    // second has to replace the positions set by the first.
    Configure("3", 50, 10, false, false);
    EXPECT_FLOAT_EQ(tile->worldGemsTotal->transform()->localPosition().x, WorldDisplay::twoDigitGemsTotalX);
    EXPECT_FLOAT_EQ(tile->worldGemsIcon->transform()->localPosition().x, WorldDisplay::twoDigitGemsIconX);
}

TEST_F(WorldDisplayTest, WorldEightIsNewUntilItWasEntered) {
    Configure("8", 0, 0, false, false);
    EXPECT_TRUE(tile->worldNewQuad->activeSelf());
    // Another world's name on the same tile has to switch the mark off, since world 8 has just
    // switched it on.
    Configure("3", 0, 0, false, false);
    EXPECT_FALSE(tile->worldNewQuad->activeSelf());
    // Records the visit that ends the newness. The tile picks it up only at the next Configure
    // call.
    game::shared::SelectView::SaveEnterLevel(8);
    Configure("8", 0, 0, false, false);
    EXPECT_FALSE(tile->worldNewQuad->activeSelf());
    // The mark is both deactivated and moved away, so the two are checked separately.
    EXPECT_FALSE(Shown(tile->worldNewQuad->transform()));
}

}  // namespace
