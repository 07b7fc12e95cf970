// The rising pickup value.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Time.h"
#include "engine/media/Renderer.h"
#include "screens/hud/CollectionTextAnimator.h"
#include "screens/hud/Install.h"
#include "state/CollectionTextAnimatorShared.h"

using game::CollectionTextAnimator;

namespace {

// Start() creates or reuses a static parent for the texts, while the tree supplies the texts and
// the frames that move them.
class CollectionTextAnimatorTest : public ::testing::Test {
protected:
    void SetUp() override { game::InstallScreensHud(); }
    // The parent is static and so outlives the fixture; clearing it keeps one test's parent from
    // reaching the next.
    void TearDown() override { CollectionTextAnimator::collectionTextParent = {}; }

    // A pooled text: an object with a text mesh on a child.
    engine::Ref<engine::Transform> Text(const std::string& name) {
        auto text = tree.Add(name);
        auto mesh = tree.Add<engine::TextMesh>(name + "/mesh");
        mesh->characterSize = 1;
        return text->transform();
    }
    static engine::Ref<engine::TextMesh> Mesh(const engine::Ref<engine::Transform>& text) {
        return text->gameObject()->GetComponentInChildren<engine::TextMesh>(true);
    }

    engine::test::TreeBuilder tree;
};

TEST_F(CollectionTextAnimatorTest, ValuesShowWithTheirSignAndColour) {
    struct Case {
        int value;
        const char* shown;
        engine::Color color;
    };
    // Zero takes the plus sign and white like a gain; the negative value alone turns red.
    for (const Case c : {Case{0, "+0", engine::Color::white()}, Case{1, "+1", engine::Color::white()},
                         Case{-5, "-5", engine::Color::red()}}) {
        const auto text = Text("text" + std::to_string(c.value));
        ASSERT_TRUE(game::shared::CollectionTextAnimator::Start(text, engine::Vector3(2, 30, 0), c.value, 0));
        EXPECT_EQ(Mesh(text)->text, c.shown);
        EXPECT_EQ(Mesh(text)->color, c.color) << c.value;
        EXPECT_EQ(text->parent()->gameObject()->name, "_Collection Text");
    }
}

TEST_F(CollectionTextAnimatorTest, TheTextEasesOutDownTheTrackAndFadesOverASecond) {
    const auto first = Text("first");
    const auto second = Text("second");
    game::shared::CollectionTextAnimator::Start(first, engine::Vector3(2, 30, 0), 3, 0);
    tree.Frames(15);
    game::shared::CollectionTextAnimator::Start(second, engine::Vector3(0, 10, 0), 1, 0.5f);
    EXPECT_FLOAT_EQ(Mesh(second)->characterSize, 2.0f);  // halfway to the largest size
    tree.Frames(15);

    const auto animator = first->gameObject()->GetComponent<CollectionTextAnimator>();
    // Progress is read from the timer, so position and fade can be held to 1e-4 while the frame
    // count only has to land near one half. At p = 0.5, s is about 0.71, giving z of about -1.77
    // and alpha of about 0.29.
    const float p = animator->riseTimer.PercentElapsed();
    const float s = std::sin(p * std::numbers::pi_v<float> / 2);
    EXPECT_NEAR(first->position().z, -2.5f * s, 1e-4f);
    EXPECT_NEAR(Mesh(first)->color.a, 1 - s, 1e-4f);
    EXPECT_NEAR(p, 0.5f, 0.02f);
    EXPECT_NEAR(s, 0.71f, 0.02f);
    EXPECT_EQ(first->parent(), second->parent());

    // The first text has now run 15 + 15 + 35 = 65 frames, past its second at 60 frames a second;
    // the second text has run 50 and must still be active.
    tree.Frames(35);
    EXPECT_EQ(animator->state, CollectionTextAnimator::State::DeActivated);
    EXPECT_EQ(second->gameObject()->GetComponent<CollectionTextAnimator>()->state,
              CollectionTextAnimator::State::Activated);
    // The first text started with a size factor of 0, so it ends at the 1 that Text() gave it.
    EXPECT_FLOAT_EQ(Mesh(first)->characterSize, 1.0f);
}

}  // namespace
