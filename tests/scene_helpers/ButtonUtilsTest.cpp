/*
 * Checks button hit tests and the button's looks and movement in a small scene. A camera at the
 * origin casts a ray through the pointer, and boxes placed on or beside that ray decide what is
 * hit. Lookups in collections report the hit as an index, key, button or transform, and a miss
 * overwrites the earlier answer. The button tests read the resulting positions, since hiding and
 * sliding both work by moving transforms.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/media/Camera.h"
#include "engine/media/Collider.h"
#include "engine/media/Renderer.h"
#include "scene_helpers/ButtonUtils.h"
#include "tests/support/LogGate.h"

namespace BU = game::ButtonUtils;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

namespace {
class ButtonUtilsTest : public ::testing::Test {
protected:
    engine::test::TreeBuilder tree;

    void SetUp() override {
        // A camera at the origin looking along +z; the pointer at the screen's
        // centre casts straight ahead.
        tree.Add<engine::Camera>("Eye")->gameObject()->tag = "MainCamera";
        engine::InputFeed::MouseMove({engine::Screen::width() / 2.0f, engine::Screen::height() / 2.0f});
        // The move is only queued until it is gathered, so without this the pointer would not yet
        // be at the centre.
        engine::InputFeed::Gather();
    }
    // The input feed is shared by all tests, so the pointer is cleared again.
    void TearDown() override { engine::InputFeed::Reset(); }

    // A root with a box collider on the pointer's ray at depth z.
    Ref<Transform> Target(const std::string& name, float z) {
        auto t = tree.Add(name, {.position = {0, 0, z}})->transform();
        t->gameObject()->AddComponent<engine::BoxCollider>();
        return t;
    }
    // Fifty units to the side, so the ray along the z axis passes its box by.
    Ref<Transform> Off(const std::string& name) {
        auto t = tree.Add(name, {.position = {50, 0, 5}})->transform();
        t->gameObject()->AddComponent<engine::BoxCollider>();
        return t;
    }
    // Hidden parts are moved far away along negative x instead of being switched off, so the
    // position tells whether something is shown.
    static bool Shown(const Ref<Transform>& t) { return t->localPosition().x > -50000; }
};
}  // namespace

TEST_F(ButtonUtilsTest, SingleButtonsCompareTheHitRootOnly) {
    // The far box's collider is made first, so the engine lists its hit first.
    auto far = Target("Far", 10);
    auto near = Target("Near", 5);
    auto parent = tree.Add("Holder", {.position = {0, 0, 20}})->transform();
    tree.Add("Holder/Child")->AddComponent<engine::BoxCollider>();
    auto missed = Off("Missed");

    EXPECT_TRUE(BU::CheckButtonHit(near));
    // CheckButtonHit accepts only the nearest box, while ButtonWasHit accepts a box behind another
    // one too.
    EXPECT_FALSE(BU::CheckButtonHit(far));
    EXPECT_TRUE(BU::ButtonWasHit(far));
    // This one goes by all hits, so it is not the opposite of CheckButtonHit: for the far box both
    // are false.
    EXPECT_FALSE(BU::CheckButtonNotHit(far));
    // The ray does meet the child's box, but a hit on a child does not count for its parent.
    EXPECT_FALSE(BU::ButtonWasHit(parent));
    EXPECT_TRUE(BU::ButtonWasNotHit(missed));
    EXPECT_FALSE(BU::ButtonWasHit(Ref<Transform>{}));
}

TEST_F(ButtonUtilsTest, CollectionsTakeTheFirstHitInEngineOrder) {
    auto far = Target("Far", 10);
    auto near = Target("Near", 5);
    auto missed = Off("Missed");

    // A start value that no call here returns, so an index left unwritten would show.
    int32_t index = 7;
    Ref<Transform> hitTransform;
    EXPECT_TRUE(BU::ButtonWasHit(BU::Transforms{missed, near, far}, index));
    // The far box wins although the near one is closer and earlier in the array: the order of the
    // engine's hits decides, not depth or place in the collection.
    EXPECT_EQ(index, 2);
    EXPECT_TRUE(BU::ButtonWasHit(BU::Transforms{missed, near}, hitTransform));
    EXPECT_EQ(hitTransform, near);
    EXPECT_FALSE(BU::ButtonWasHit(BU::Transforms{}, index));
    EXPECT_EQ(index, -1);
    EXPECT_FALSE(BU::ButtonWasHit(BU::Transforms{missed}, hitTransform));
    // The miss clears the transform, which still held the near box from the call before.
    EXPECT_FALSE(hitTransform);

    BU::TransformList list;
    list.Add(missed);
    list.Add(near);
    EXPECT_TRUE(BU::ButtonWasHit(list, index));
    EXPECT_EQ(index, 1);
    BU::TransformList empty;
    EXPECT_FALSE(BU::ButtonWasHit(empty));

    game::ArrayUtils::SmartDict<BU::Name, BU::ButtonRef> buttons(false);
    auto pause = std::make_shared<BU::Button>(BU::Name::Pause, near);
    buttons.Add(BU::Name::Back, std::make_shared<BU::Button>(BU::Name::Back, missed));
    buttons.Add(BU::Name::Pause, pause);
    BU::Name key = BU::Name::Debug;
    BU::ButtonRef button;
    EXPECT_TRUE(BU::ButtonWasHit(buttons, key));
    EXPECT_EQ(key, BU::Name::Pause);
    EXPECT_TRUE(BU::ButtonWasHit(buttons, button));
    EXPECT_EQ(button, pause);
    EXPECT_TRUE(BU::ButtonWasHit(buttons, index));
    // The index counts entries in the order they were added: Back is 0 and Pause is 1.
    EXPECT_EQ(index, 1);
    EXPECT_TRUE(BU::ButtonWasHit(buttons, hitTransform));
    EXPECT_EQ(hitTransform, near);

    game::ArrayUtils::SmartDict<BU::Name, BU::ButtonRef> misses(false);
    misses.Add(BU::Name::Back, std::make_shared<BU::Button>(BU::Name::Back, missed));
    EXPECT_FALSE(BU::ButtonWasHit(misses, key));
    EXPECT_EQ(key, BU::Name::Null);
    EXPECT_FALSE(BU::ButtonWasHit(misses, button));
    // A miss hands back a null button object, not an empty pointer, so callers can use the result
    // without a check.
    ASSERT_TRUE(button);
    EXPECT_TRUE(button->IsNull());
    EXPECT_FALSE(BU::ButtonWasHit(misses, hitTransform));
    EXPECT_FALSE(hitTransform);

    game::ArrayUtils::SmartDict<std::string, Ref<Transform>> byName(false);
    byName.Add("missed", missed);
    byName.Add("far", far);
    std::string name;
    EXPECT_TRUE(BU::ButtonWasHit(byName, name));
    // The missed entry comes first but has no hit, so the key is that of the far box.
    EXPECT_EQ(name, "far");
    EXPECT_TRUE(BU::ButtonWasHit(byName, hitTransform));
    EXPECT_EQ(hitTransform, far);
}

TEST_F(ButtonUtilsTest, LooksPressAndHideWithTheRoot) {
    auto root = tree.Add("Pause")->transform();
    // The two looks are found by child name, state1 for pressed and State0 for normal; the
    // differing capitals here show that case does not matter.
    auto pressed = tree.Add("Pause/state1")->transform();
    auto normal = tree.Add("Pause/State0")->transform();
    tree.Add("Pause/label")->AddComponent<engine::TextMesh>();
    BU::Button button(BU::Name::Pause, root);

    EXPECT_TRUE(button.HasText());
    EXPECT_TRUE(Shown(normal));
    EXPECT_FALSE(Shown(pressed));
    EXPECT_TRUE(button.IsShownNotPressed());
    button.Press();
    EXPECT_TRUE(Shown(pressed));
    EXPECT_FALSE(Shown(normal));
    EXPECT_TRUE(button.IsPressed());
    EXPECT_TRUE(button.IsShownPressed());
    button.Hide();
    EXPECT_TRUE(button.IsHidden());
    EXPECT_FALSE(Shown(root));
    // The button was hidden while pressed, but both of the combined tests also need it to be
    // shown, so both are false.
    EXPECT_FALSE(button.IsShownPressed());
    EXPECT_FALSE(button.IsShownNotPressed());
    // Despite its name this brings back the normal look, not the pressed one, and returns the root
    // to its place.
    button.ShowDepressed();
    EXPECT_TRUE(Shown(root));
    EXPECT_TRUE(Shown(normal));
    EXPECT_TRUE(button.IsShownNotPressed());

    // With one text, the two-text form sets the one there is.
    button.SetText("On", "Off");
    EXPECT_EQ(button.textMeshs()[0]->text, "On");

    BU::Button plain(BU::Name::Back, tree.Add("Plain")->transform());
    // Without children for the two looks there is nothing to switch, so the press does not
    // register.
    plain.Press();
    EXPECT_FALSE(plain.IsPressed());
    EXPECT_TRUE(plain.IsNotPressed());
    EXPECT_FALSE(plain.HasText());

    // A null button accepts every call without effect. It counts as neither shown nor hidden, so
    // one cannot be taken as the opposite of the other.
    BU::Button none(true);
    none.Press();
    none.Hide();
    none.SetText("x", "y");
    EXPECT_TRUE(none.IsNull());
    EXPECT_EQ(none.Name(), BU::Name::Null);
    EXPECT_FALSE(none.IsPressed());
    EXPECT_TRUE(none.IsNotPressed());
    EXPECT_FALSE(none.IsShown());
    EXPECT_FALSE(none.IsHidden());
}

TEST_F(ButtonUtilsTest, SlidesBetweenOnAndOffScreen) {
    test::OpenLog log;
    BU::Button button(BU::Name::Pause, tree.Add("Pause", {.position = {0, 5, 0}})->transform());
    // With no range set the call only logs the error, and the button stays at 5.
    button.Onscreen();
    EXPECT_EQ(
        log.Count(engine::LogSeverity::Error,
                  "BTUT: ERROR: Attempt to move button Pause on/off screen before any offscreenRange was "
                  "set.  Please first call SetOffscreenX, SetOffscreenY or SetOffscreenZ to set an "
                  "offscreenRange"),
        1);
    EXPECT_FLOAT_EQ(button.Transform()->localPosition().y, 5);

    // The range is an offset from the on-screen place, so off screen is 5 - 2 = 3. The second
    // argument moves the button there at once.
    button.SetOffscreenY(-2, true);
    EXPECT_FLOAT_EQ(button.Transform()->localPosition().y, 3);
    // Each step starts where the last one ended, so their order matters. As a share of the range,
    // 0 is on screen and 1 is off: sliding on by 0.25 from 1 leaves 0.75, or 5 - 1.5 = 3.5. A
    // position of 1.5 is held at 1, giving 3, and sliding off by -1 from there goes back to 0,
    // giving 5.
    struct Step {
        void (*move)(BU::Button&);
        float y;
    } steps[] = {
        {[](BU::Button& b) { b.SlideOnscreen(0.25f); }, 3.5f},
        {[](BU::Button& b) { b.Onscreen(); }, 5},
        {[](BU::Button& b) { b.SetPosition(1.5f); }, 3},
        {[](BU::Button& b) { b.SlideOffscreen(-1); }, 5},
    };
    for (const auto& step : steps) {
        step.move(button);
        EXPECT_FLOAT_EQ(button.Transform()->localPosition().y, step.y);
    }
    button.Reset();
    button.Offscreen();
    // After Reset the button no longer goes to its old off-screen place, which would be 3.
    EXPECT_FLOAT_EQ(button.Transform()->localPosition().y, 5);
}
