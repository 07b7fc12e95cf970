/*
 * Drives tweens frame by frame and checks the factor, the value written to the object and the
 * finished callbacks. A play call starts a tween, quarter-second frames move its factor between 0
 * and 1, and easing turns the factor into a position, size, colour or the like. A tween that does
 * not loop fires onFinished at its end and is disabled, unless a callback plays it again.
 * SetFactor and Sample reach a state without frames, and Begin makes and starts a tween in one
 * call. A group player runs several tweens and finishes once for all of them.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/core/Time.h"
#include "engine/ui/Tweens.h"

namespace {

using engine::Vector3;
using uitest::UiFixture;

// Frames of a quarter second: below the default cap, so unscaled = raw.
constexpr double kQuarter = 0.25;

class TweenerTest : public UiFixture {
protected:
    // The tween starts disabled, so frames leave it alone until a test plays it. Its x runs from 0
    // to 100, so the position read back is 100 times the eased factor.
    engine::Ref<ui::TweenPosition> MakeTween(float duration = 1) {
        auto go = tree.Add("Mover");
        auto tween = go->AddComponent<ui::TweenPosition>();
        tween->enabled = false;
        tween->from = {0, 0, 0};
        tween->to = {100, 0, 0};
        tween->duration = duration;
        return tween;
    }
    float x(const engine::Ref<ui::TweenPosition>& t) { return t->transform()->localPosition().x; }
};

TEST_F(TweenerTest, DirectionsContinueFromThePresentFactorAndOnceFinishes) {
    auto tween = MakeTween();
    int finished = 0;
    tween->onFinished.Add([&] { ++finished; });

    // The rows share one tween, so each starts where the last one ended: 0.5 after two frames
    // forward, 0.25 after one back, then 1 after three more. The finished column is a running
    // total.
    struct Step {
        const char* action;
        int frames;
        float factor;
        bool enabled;
        int finished;
    } steps[] = {
        {"forward", 2, 0.5f, true, 0},
        {"reverse", 1, 0.25f, true, 0},
        {"forward", 3, 1.0f, false, 1},  // the end is written, then the tween stops
        {"none", 2, 1.0f, false, 1},
        {"forward", 0, 1.0f, false, 2},  // played the way it finished: finishes at once
        {"toggle", 2, 0.5f, true, 2},    // at the end a toggle turns back
        {"disable", 2, 0.5f, false, 2},  // disabling stops at the present value
    };
    for (const auto& s : steps) {
        std::string a = s.action;
        if (a == "forward") tween->PlayForward();
        if (a == "reverse") tween->PlayReverse();
        if (a == "toggle") tween->Toggle();
        if (a == "disable") tween->enabled = false;
        tree.Frames(s.frames, kQuarter);
        EXPECT_NEAR(tween->factor(), s.factor, 1e-5) << a;
        EXPECT_NEAR(x(tween), 100 * s.factor, 1e-3) << a;
        EXPECT_EQ(bool(tween->enabled), s.enabled) << a;
        EXPECT_EQ(finished, s.finished) << a;
    }
}

TEST_F(TweenerTest, ResetToBeginningRewindsToTheStartOfTheDirection) {
    struct Case {
        bool reverse;
        float factor;
    } cases[] = {{false, 0}, {true, 1}};  // after PlayReverse the beginning is 1
    for (const auto& c : cases) {
        auto tween = MakeTween();
        tween->SetFactor(0.5f);
        if (c.reverse)
            tween->PlayReverse();
        else
            tween->PlayForward();
        // The direction outlives the disabling, and the rewind depends on it: from 0.5 the factor
        // goes to 0 after PlayForward and to 1 after PlayReverse.
        tween->enabled = false;
        tween->ResetToBeginning();
        EXPECT_FLOAT_EQ(tween->factor(), c.factor);
        EXPECT_FLOAT_EQ(x(tween), 100 * c.factor);
        EXPECT_FALSE(tween->enabled);  // resetting does not play
        engine::Destroy(tween->gameObject());
    }
}

TEST_F(TweenerTest, DelayWaitsAfterEachStartAndTimeBaseFollowsTheFlag) {
    auto tween = MakeTween();
    tween->delay = 0.5f;
    tween->PlayForward();
    tree.Frames(2, kQuarter);
    EXPECT_FLOAT_EQ(tween->factor(), 0);
    // The two delay frames add nothing to the factor; the third moves it by its own 0.25.
    tree.Frame(kQuarter);
    EXPECT_FLOAT_EQ(tween->factor(), 0.25f);
    // The tween is still enabled here, so it runs on after the rewind without another play call.
    tween->ResetToBeginning();  // restarts the delay
    tree.Frames(2, kQuarter);
    EXPECT_FLOAT_EQ(tween->factor(), 0);
    tree.Frame(kQuarter);
    EXPECT_FLOAT_EQ(tween->factor(), 0.25f);

    // Time scale 0 stops only tweens that follow the scaled clock.
    engine::Time::setScale(0);
    tree.Frame(kQuarter);
    // The factor advances even at scale 0, since a tween ignores the time scale until its flag is
    // cleared.
    EXPECT_FLOAT_EQ(tween->factor(), 0.5f);
    tween->ignoreTimeScale = false;
    tree.Frame(kQuarter);
    EXPECT_FLOAT_EQ(tween->factor(), 0.5f);
    engine::Time::setScale(1);
}

TEST_F(TweenerTest, FinishedListsAddSetAndOnce) {
    auto tween = MakeTween(0.25f);
    std::string log;
    tween->onFinished.Add([&] { log += "a"; });
    tween->onFinished.Add([&] { log += "b"; });
    tween->onFinished.AddOnce([&] { log += "o"; });
    tween->PlayForward();
    tree.Frame(kQuarter);
    EXPECT_EQ(log, "abo");
    tween->onFinished.Set([&] { log += "s"; });
    // Without the rewind the tween would stand at its end, and PlayForward would finish inside the
    // call instead of in the frame.
    tween->ResetToBeginning();
    tween->PlayForward();
    tree.Frame(kQuarter);
    EXPECT_EQ(log, "abos");
    EXPECT_EQ(ui::Tweener::current(), nullptr);
}

TEST_F(TweenerTest, AFinishedCallbackThatPlaysAgainKeepsTheTweenRunning) {
    auto tween = MakeTween(0.5f);
    int ends = 0;
    tween->onFinished.Add([&] {
        ++ends;
        EXPECT_EQ(ui::Tweener::current(), tween);
        // Playing from inside the callback has to win over the stop that a finish brings, so the
        // tween is still enabled after frame two. The second end, at 0, plays nothing and lets it
        // stop.
        if (ends == 1) tween->PlayReverse();
    });
    tween->PlayForward();
    tree.Frames(2, kQuarter);
    EXPECT_TRUE(tween->enabled);
    tree.Frames(2, kQuarter);
    EXPECT_EQ(ends, 2);
    EXPECT_FLOAT_EQ(tween->factor(), 0);
    EXPECT_FALSE(tween->enabled);
}

TEST_F(TweenerTest, LoopsWrapPingPongsTurnAndNeitherFinishes) {
    struct Case {
        ui::Style style;
        int frames;
        float factor;
    } cases[] = {
        {ui::Style::Loop, 5, 0.25f}, {ui::Style::PingPong, 5, 0.75f}, {ui::Style::PingPong, 9, 0.25f}};
    // Five frames add up to 1.25: Loop drops the whole part and leaves 0.25, while PingPong turns
    // at 1 and comes back to 0.75. After nine frames, 2.25, PingPong has also turned at 0 and is
    // on its way up at 0.25.
    for (const auto& c : cases) {
        auto tween = MakeTween();
        tween->style = c.style;
        int finished = 0;
        tween->onFinished.Add([&] { ++finished; });
        tween->PlayForward();
        tree.Frames(c.frames, kQuarter);
        EXPECT_NEAR(tween->factor(), c.factor, 1e-5) << c.frames;
        EXPECT_EQ(finished, 0);
        EXPECT_TRUE(tween->enabled);
        engine::Destroy(tween->gameObject());
    }
}

TEST_F(TweenerTest, EasingAndCurvesShapeTheValue) {
    auto tween = MakeTween();
    struct Case {
        ui::Ease method;
        float at, value;
    } cases[] = {{ui::Ease::Linear, 0.5f, 0.5f},           {ui::Ease::EaseIn, 0.5f, 0.29289323f},
                 {ui::Ease::EaseOut, 0.5f, 0.70710677f},   {ui::Ease::EaseInOut, 0.5f, 0.5f},
                 {ui::Ease::EaseInOut, 0.25f, 0.0908451f}, {ui::Ease::BounceOut, 1.0f, 1.0f}};
    // Sample writes the value directly, so no frame is needed. EaseIn at 0.5 matches 1 - sin(45
    // degrees) = 0.2929, and EaseInOut at 0.25 matches 0.25 - 1 / (2 * pi) = 0.0908.
    for (const auto& c : cases) {
        tween->method = c.method;
        tween->Sample(c.at, false);
        EXPECT_NEAR(x(tween), 100 * c.value, 1e-3);
    }
    tween->method = ui::Ease::Linear;
    tween->curve = engine::AnimationCurve::Linear(0, 1, 1, 0);  // runs backwards
    tween->Sample(0.25f, false);
    EXPECT_NEAR(x(tween), 75, 1e-3);
}

TEST_F(TweenerTest, BeginStartsFromThePresentValueOfEachKind) {
    auto panel = AddPanel("P", 0);
    auto sprite = AddSprite("S", panel->transform(), 0, {10, 0, 0}, 100, 40, false);
    auto go = sprite->gameObject();

    // Begin takes the start from the object, so x runs from 10 to 110 and stands at 60 after half
    // a second.
    auto position = ui::TweenPosition::Begin(go, 1, {110, 0, 0});
    auto width = ui::TweenWidth::Begin(go, 1, 201);
    auto alpha = ui::TweenAlpha::Begin(go, 1, 0);
    auto color = ui::TweenColor::Begin(go, 1, engine::Color(0, 0, 0, 0));
    auto scale = ui::TweenScale::Begin(go, 0, {2, 2, 2});  // no duration: at once
    tree.Frames(2, kQuarter);
    EXPECT_NEAR(go->transform()->localPosition().x, 60, 1e-3);
    EXPECT_EQ(sprite->width(), 150);  // 100 + 0.5 * 101 = 150.5, rounded half to even
    EXPECT_NEAR(sprite->color.r, 0.5f, 1e-5);
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
    EXPECT_FALSE(scale->enabled);
    (void)position, (void)width, (void)alpha, (void)color;

    // Alpha on a panel object fades the panel; on a plain parent, every widget below.
    auto panelFade = ui::TweenAlpha::Begin(panel->gameObject(), 0, 0.25f);
    // With no duration Begin writes the end value inside the call; no frame runs before this
    // check.
    EXPECT_FLOAT_EQ(panel->alpha, 0.25f);
    auto holder = tree.Add("Holder");
    auto a = AddSprite("a", holder->transform(), 0, {}, 10, 10, false);
    auto b = AddSprite("b", holder->transform(), 0, {}, 10, 10, false);
    ui::TweenAlpha::Begin(holder, 0, 0.5f);
    EXPECT_FLOAT_EQ(a->alpha(), 0.5f);
    EXPECT_FLOAT_EQ(b->alpha(), 0.5f);
    (void)panelFade;

    auto spin = ui::TweenRotation::Begin(tree.Add("Spinner"), 1, engine::Quaternion::Euler({0, 0, 90}));
    tree.Frames(2, kQuarter);
    EXPECT_NEAR(spin->transform()->localEulerAngles().z, 45, 1e-3);
}

TEST_F(TweenerTest, GroupPlayerPlaysItsGroupAndFinishesWhenAllHave) {
    auto host = tree.Add("Host");
    auto shortOne = tree.Add<ui::TweenScale>("Host/A");
    auto longOne = tree.Add<ui::TweenScale>("Host/B");
    auto other = tree.Add<ui::TweenScale>("Host/C");
    for (auto t : {shortOne, longOne, other}) {
        t->enabled = false;
        t->group = 1;
        t->from = {0, 0, 0};
        t->to = {1, 1, 1};
    }
    other->group = 2;
    shortOne->duration = 0.5f;
    longOne->duration = 1;
    // The tweens sit on the host's children, so the player reaches them through includeChildren,
    // and the group number then leaves out Host/C.
    auto player = host->AddComponent<ui::TweenGroupPlayer>();
    player->includeChildren = true;
    player->group = 1;
    player->resetOnPlay = true;
    int finished = 0;
    player->onFinished.Add([&] { ++finished; });

    longOne->SetFactor(0.75f);  // reset on play puts it back to 0
    player->Play(true);
    EXPECT_FLOAT_EQ(longOne->factor(), 0);
    EXPECT_FALSE(other->enabled);
    // After 0.5 s the short tween is done but the long one is halfway, so the player waits. It
    // finishes at 1 s, and the idle frames after that do not count again.
    tree.Frames(2, kQuarter);
    EXPECT_EQ(finished, 0);
    EXPECT_FALSE(shortOne->enabled);
    tree.Frames(2, kQuarter);
    EXPECT_EQ(finished, 1);
    tree.Frames(2, kQuarter);
    EXPECT_EQ(finished, 1);

    player->Play(false);  // reversed from their ends
    tree.Frames(4, kQuarter);
    EXPECT_EQ(finished, 2);
    EXPECT_EQ(longOne->transform()->localScale(), Vector3(0, 0, 0));
}

}  // namespace
