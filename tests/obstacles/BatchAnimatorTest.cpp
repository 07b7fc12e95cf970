// The per-frame riser store and the pendulum's impact event.

#include <gtest/gtest.h>

#include <stdexcept>

#include "ClipPlayerFixture.h"
#include "engine/core/GameObject.h"
#include "engine/media/AudioSource.h"
#include "obstacles/AnimationEvtByBaichui.h"
#include "obstacles/BatchAnimator.h"
#include "persistence/UserSettings.h"
#include "state/CameraControlShared.h"

namespace {

using game::BatchAnimator;

class BatchAnimatorTest : public test::ClipPlayerFixture {};

TEST_F(BatchAnimatorTest, RisersAreStoredForTheFrameOnlyAndOncePerPair) {
    engine::Ref<BatchAnimator> store = BatchAnimator::Instance();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->gameObject()->name, "BatchController");
    EXPECT_TRUE(BatchAnimator::Instance() == store);
    // The store is one shared instance, so riser values another test may have left in it are
    // cleared before the first question.
    store->riserAnims.reset();

    // Asking is enough to fill the emptied optional: the answer is no, yet the store has a value
    // afterwards.
    EXPECT_FALSE(store->RiserBatched(2, 7));
    EXPECT_TRUE(store->riserAnims.has_value());
    store->BatchRiser(2, 7, 0.1f, 0.2f, 0.3f, true);
    EXPECT_TRUE(store->RiserBatched(2, 7));
    // The pair is ordered, so (7, 2) is another key than (2, 7): it counts as not batched, and
    // reading it throws instead of giving a default.
    EXPECT_FALSE(store->RiserBatched(7, 2));
    EXPECT_EQ(store->GetBatchedRiser(2, 7), game::floatTriBool(0.1f, 0.2f, 0.3f, true));
    EXPECT_THROW(store->GetBatchedRiser(7, 2), std::out_of_range);

    // A second value for the pair in the frame is refused; the first stays.
    store->BatchRiser(2, 7, game::floatTriBool(9, 9, 9, false));
    EXPECT_EQ(
        log.Errors("Error BRS_RAE - attempt to redundantly batch already existing riser anim values for "
                   "tile index: "),
        1);
    EXPECT_EQ(store->GetBatchedRiser(2, 7).i, 0.1f);

    // LateUpdate ends the frame by hand here. Without it the pair would still count as batched,
    // and values for the next frame would be refused as the 9s were above.
    store->LateUpdate();
    EXPECT_FALSE(store->RiserBatched(2, 7));
}

TEST_F(BatchAnimatorTest, ThePendulumsImpactSoundsOnlyInAStartedRunWithSoundOnButAlwaysShakes) {
    auto pendulum = tree.Add<game::AnimationEvtByBaichui>("pendulum");
    pendulum->sound =
        engine::GameObject::Create("impact", pendulum->transform())->AddComponent<engine::AudioSource>();
    pendulum->sound->clip = sound;
    struct Case {
        bool soundOn;
        bool started;
        int plays;
    };
    for (Case c : {Case{true, true, 1}, Case{false, true, 0}, Case{true, false, 0}}) {
        game::UserSettings::SetSoundTo(c.soundOn);
        game::shared::GameManager::GameStarted = c.started;
        // The shake is zeroed for each case, so the 0.29289 read below must come from this case's
        // event and not from the one before. It is 1 - 0.70711, the same with or without the
        // sound.
        game::shared::CameraControl::shakePercent = 0;
        ForgetPlays();
        // The clip's event mark reaches the component by name.
        pendulum->gameObject()->SendMessage("Execute", "");
        EXPECT_EQ(Plays("impact"), c.plays) << c.soundOn << c.started;
        EXPECT_NEAR(game::shared::CameraControl::shakePercent, 0.29289f, 1e-4f);
    }
    EXPECT_FLOAT_EQ(pendulum->sound->volume, 0.25f);
}

}  // namespace
