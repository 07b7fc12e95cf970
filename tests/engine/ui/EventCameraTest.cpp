#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventCamera.h"

namespace {

using engine::InputFeed::TouchDown;
using engine::InputFeed::TouchMove;
using engine::InputFeed::TouchUp;
using engine::Vector2;
using uitest::UiFixture;

// Records every pointer event of its object.
struct Log : engine::Behaviour, ui::PointerHandler {
    std::string events;
    Vector2 dragged;
    void OnPress(bool p) override { events += p ? "down " : "up "; }
    void OnClick() override { events += "click "; }
    void OnDragStart() override { events += "start "; }
    void OnDrag(Vector2 d) override {
        events += "drag ";
        dragged += d;
    }
    void OnDragEnd() override { events += "end "; }
};

using EventCameraTest = UiFixture;

TEST_F(EventCameraTest, TheFrontMostHitWinsByPanelThenWidgetDepthAndClippingHidesHits) {
    auto low = AddPanel("Low", 1);
    auto high = AddPanel("High", 2);
    auto clipped = AddPanel("Clipped", 9);
    clipped->clipping = ui::Clipping::SoftClip;
    clipped->baseClipRegion = {0, 200, 100, 100};  // shows design y 150..250 only
    AddSprite("lowTop", low->transform(), 50, {0, 0, 0});
    AddSprite("highBack", high->transform(), 0, {0, 0, 0});
    AddSprite("highFront", high->transform(), 1, {80, 0, 0});
    AddSprite("inClip", clipped->transform(), 0, {0, 120, 0}, 100, 200);  // covers y 20..220
    auto disabled = AddSprite("disabled", clipped->transform(), 5, {0, -300, 0});
    disabled->GetComponent<engine::BoxCollider>()->enabled = false;
    AddSprite("below", low->transform(), 0, {0, -300, 0});

    struct Case {
        float x, y;
        const char* hit;
    } cases[] = {
        {0, 0, "highBack"},      // a higher panel beats a deeper widget of a lower one
        {40, 0, "highFront"},    // same panel: widget depth
        {0, 200, "inClip"},      // inside the clip region
        {0, 40, "highBack"},     // the clipped widget's hidden part lets the tap through
        {0, -300, "below"},      // disabled colliders take nothing
        {300, 500, nullptr},
    };
    for (const auto& c : cases) {
        auto hit = ui::EventCamera::Raycast(Screen(c.x, c.y));
        EXPECT_EQ(hit ? hit->name : std::string("none"), c.hit ? c.hit : "none") << c.x << "," << c.y;
    }
}

TEST_F(EventCameraTest, DragThresholdsAndClickAfterDrag) {
    auto panel = AddPanel("P", 0);
    auto target = AddSprite("t", panel->transform(), 0, {}, 400, 400);
    auto log = target->gameObject()->AddComponent<Log>();

    struct Case {
        bool mouse;
        float move;
        const char* events;
    } cases[] = {
        {false, 40, "down up click "},                       // touch: 40 px is not yet a drag
        {false, 41, "down start drag end up click "},        // click also after a drag
        {true, 4, "down up click "},                         // mouse: 4 px is not a drag
        {true, 5, "down start drag end up click "},
    };
    for (const auto& c : cases) {
        log->events.clear();
        log->dragged = {};
        Vector2 start = Screen(0, 0), end = Screen(c.move, 0);
        if (c.mouse) {
            engine::InputFeed::MouseMove(start);
            engine::InputFeed::MouseDown(0);
            tree.Frame();
            engine::InputFeed::MouseMove(end);
            tree.Frame();
            engine::InputFeed::MouseUp(0);
            tree.Frame();
        } else {
            TouchDown(1, start);
            tree.Frame();
            TouchMove(1, end);
            tree.Frame();
            TouchUp(1, end);
            tree.Frame();
        }
        tree.Frame();
        EXPECT_EQ(log->events, c.events) << (c.mouse ? "mouse " : "touch ") << c.move;
        if (std::string(c.events).find("drag") != std::string::npos) {
            EXPECT_EQ(log->dragged, Vector2(c.move, 0));
        }
    }
}

TEST_F(EventCameraTest, DragReportsMovementSinceTheLastReportAndReleaseElsewhereIsNoClick) {
    auto panel = AddPanel("P", 0);
    auto target = AddSprite("t", panel->transform(), 0, {}, 200, 200);
    auto log = target->gameObject()->AddComponent<Log>();
    std::vector<Vector2> deltas;
    auto listener = ui::Listener::Get(target->gameObject());
    listener->onDrag = [&](Vector2 d) { deltas.push_back(d); };
    TouchDown(0, Screen(0, 0));
    tree.Frame();
    TouchMove(0, Screen(0, 50));
    tree.Frame();
    TouchMove(0, Screen(0, 60));
    tree.Frame();
    TouchMove(0, Screen(0, 500));  // leaves the object: drags keep coming, the release is no click
    tree.Frame();
    TouchUp(0, Screen(0, 500));
    tree.Frame();
    EXPECT_EQ(log->events, "down start drag drag drag end up ");
    ASSERT_EQ(deltas.size(), 3u);
    EXPECT_EQ(deltas[0], Vector2(0, 50));
    EXPECT_EQ(deltas[1], Vector2(0, 10));
    EXPECT_EQ(deltas[2], Vector2(0, 440));
}

TEST_F(EventCameraTest, ButtonsRunTheirListWhileEnabledAndListenersKeepTheLastSlot) {
    auto panel = AddPanel("P", 0);
    auto sprite = AddSprite("b", panel->transform(), 0);
    sprite->spriteName = "idle";
    auto button = sprite->gameObject()->AddComponent<ui::Button>();
    button->pressedSprite = "down";
    std::string log;
    button->onClick.Add([&] { log += button == ui::Button::current() ? "button " : "wrong "; });
    auto listener = ui::Listener::Get(sprite->gameObject());
    EXPECT_EQ(ui::Listener::Get(sprite->gameObject()), listener);
    listener->onClick = [&] { log += "first "; };
    listener->onClick = [&] { log += "last "; };

    TouchDown(0, Screen(0, 0));
    tree.Frame();
    EXPECT_EQ(sprite->spriteName, "down");
    EXPECT_EQ(button->state(), ui::ButtonState::Pressed);
    TouchUp(0, Screen(0, 0));
    tree.Frame();
    EXPECT_EQ(log, "button last ");
    EXPECT_EQ(sprite->spriteName, "idle");

    log.clear();
    button->SetIsEnabled(false);
    EXPECT_EQ(sprite->color, button->disabledColor);
    engine::InputFeed::Tap(0, Screen(0, 0));
    tree.Frames(3);
    EXPECT_EQ(log, "last ");
}

TEST_F(EventCameraTest, SetStateBlendsOverTheDurationInRealTime) {
    auto panel = AddPanel("P", 0);
    auto sprite = AddSprite("b", panel->transform(), 0);
    auto button = sprite->gameObject()->AddComponent<ui::Button>();
    button->pressed = engine::Color(0, 0, 0, 1);
    engine::Time::setScale(0);
    button->SetState(ui::ButtonState::Pressed, false);
    tree.Frames(6, 1.0 / 60);  // 0.1 s of 0.2 s
    EXPECT_NEAR(sprite->color.r, 0.5f, 1e-4);
    tree.Frames(7, 1.0 / 60);
    EXPECT_EQ(sprite->color, button->pressed);
    button->SetState(ui::ButtonState::Normal, true);
    EXPECT_EQ(sprite->color, engine::Color::white());
    engine::Time::setScale(1);
}

}  // namespace
