/*
 * Drives a dissolve reveal frame by frame and checks its amount, its end callback, its material
 * and its place in the draw order. The fixture tests share one grid with a picture and a frame
 * below it, and read progress back from the picture's material. The last test builds its own
 * panels, because it compares render queues across them.
 */
#include "widgets/DisplayGrid.h"

#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Time.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"

namespace {

using game::DisplayGrid;

// A reveal whose picture and frame have shared materials of their own.
class DisplayGridTest : public ::testing::Test {
protected:
    // The time scale is global, so it is set to 1 here and again in TearDown; otherwise the
    // half-speed test would slow whichever test ran next.
    void SetUp() override {
        engine::Time::setScale(1);
        grid = tree.Add<DisplayGrid>("Reveal");
        picture = tree.Add<engine::MeshRenderer>("Reveal/Picture");
        frame = tree.Add<engine::MeshRenderer>("Reveal/Picture/Frame");
        picture->sharedMaterial = engine::MakeAsset<engine::Material>();
        frame->sharedMaterial = engine::MakeAsset<engine::Material>();
        grid->m_textureRenderer = picture;
    }
    void TearDown() override { engine::Time::setScale(1); }
    float Amount() { return picture->material()->GetFloat(DisplayGrid::kAmountName); }
    void Run(double seconds, double step = 1.0 / 60) {
        // The small tolerance absorbs rounding in the summed steps: 1.5 seconds at 1/60 should
        // give 90 frames, not a 91st because the sum fell just short.
        for (double t = 0; t < seconds - 1e-9; t += step) tree.Frame(step);
    }

    engine::test::TreeBuilder tree;
    engine::Ref<DisplayGrid> grid;
    engine::Ref<engine::MeshRenderer> picture, frame;
};

TEST_F(DisplayGridTest, TheDissolveRunsFromOneToZeroInAboutOneAndTwoThirdSecondsAndCallsBackOnce) {
    int finished = 0;
    grid->ResetToBeginning();
    EXPECT_FLOAT_EQ(Amount(), 1);
    grid->SetFinished([&] { ++finished; });
    grid->Play();
    Run(1.5);
    // The amount falls by about 0.6 a second, so roughly 0.1 is left after 1.5 seconds and zero is
    // reached near 1.67, inside the next quarter second.
    EXPECT_GT(Amount(), 0);
    EXPECT_EQ(finished, 0);
    Run(0.25);
    EXPECT_FLOAT_EQ(Amount(), 0);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(grid->m_isGo);
    Run(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(DisplayGridTest, TheDissolveFollowsTheScaledTime) {
    engine::Time::setScale(0.5f);
    grid->ResetToBeginning();
    grid->Play();
    Run(1);
    // One second at half scale is 0.5 scaled seconds, and 0.5 times 0.6 takes the amount from 1 to
    // 0.7. Unscaled time would give 0.4.
    EXPECT_NEAR(Amount(), 0.7f, 0.02f);
}

TEST_F(DisplayGridTest, AnEndActionThatResetsTheRevealLeavesItCovered) {
    // The callback has to run after the final amount is written and the run is stopped; a later
    // write of zero would undo this reset and uncover the picture.
    grid->SetFinished([this] { grid->ResetToBeginning(); });
    grid->Play();
    Run(2);
    EXPECT_FLOAT_EQ(Amount(), 1);
    EXPECT_FALSE(grid->m_isGo);

    // Without an end action it ends silently.
    grid->SetFinished(nullptr);
    grid->Play();
    Run(2);
    EXPECT_FLOAT_EQ(Amount(), 0);
}

TEST_F(DisplayGridTest, ThePictureGoesOnItsOwnMaterial) {
    auto texture = engine::MakeAsset<engine::Texture2D>(1, 1);
    // Taken before SetTexture, so the comparison below is with the material the renderer started
    // with.
    const auto shared = picture->sharedMaterial;
    grid->SetTexture(texture, 7);
    EXPECT_EQ(grid->m_material->mainTexture(), texture);
    EXPECT_NE(grid->m_material, shared) << "the picture's own instance";
}

// A backdrop panel under the screen's panel, and a mask panel over it: the
// picture and its frame draw after the backdrop and before the screen's own
// widgets, so the mask still covers them, also once the draw list changes.
TEST(DisplayGridOrderTest, ThePictureDrawsOverTheBackdropAndUnderItsPanelsWidgetsAndTheMask) {
    engine::test::TreeBuilder tree;
    auto backdrop = tree.Add<ui::Panel>("Backdrop");
    backdrop->depth = -10;
    tree.Add<ui::Sprite>("Backdrop/Dim");
    tree.Add<ui::Panel>("Screen");
    tree.Add<ui::Sprite>("Screen/Ribbon");
    auto grid = tree.Add<DisplayGrid>("Screen/Reveal");
    auto picture = tree.Add<engine::MeshRenderer>("Screen/Reveal/Picture");
    auto frame = tree.Add<engine::MeshRenderer>("Screen/Reveal/Picture/Frame");
    picture->sharedMaterial = engine::MakeAsset<engine::Material>();
    frame->sharedMaterial = engine::MakeAsset<engine::Material>();
    grid->m_textureRenderer = picture;
    auto mask = tree.Add<ui::Panel>("Mask");
    mask->depth = 50;
    tree.Add<ui::Sprite>("Mask/Dim");

    grid->SetTexture(engine::MakeAsset<engine::Texture2D>(1, 1), 0);
    const auto queueOf = [](const char* name) {
        return *ui::RenderQueueOf(*engine::GameObject::Find(name)->GetComponent<ui::Widget>());
    };
    EXPECT_EQ(picture->sharedMaterial->renderQueue(), queueOf("Ribbon"));
    EXPECT_GT(picture->sharedMaterial->renderQueue(), queueOf("Dim"));
    // With equal queues the sorting order decides between the two, which is why the next check
    // matters.
    EXPECT_EQ(frame->sharedMaterial->renderQueue(), picture->sharedMaterial->renderQueue());
    EXPECT_LT(frame->sortingOrder, picture->sortingOrder) << "the frame goes under the picture";

    // A second backdrop widget moves the screen's calls along: the picture follows.
    tree.Add<ui::Sprite>("Backdrop/Glow");
    // The new sprite changes the draw list, and the picture's queue is compared only after a frame
    // has let both catch up.
    tree.Frame();
    EXPECT_EQ(picture->sharedMaterial->renderQueue(), queueOf("Ribbon"));
    // Dim and Glow come before Ribbon, which puts it two places after the starting queue.
    EXPECT_EQ(queueOf("Ribbon"), ui::StartingRenderQueue + 2);
}

}  // namespace
