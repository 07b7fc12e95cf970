/*
 * Tests the way from raw input to widgets: the event camera finds the object under a pointer and
 * sends it presses, drags and clicks, which buttons, toggles and text inputs turn into state
 * changes and callbacks. Most tests queue input through InputFeed and then run frames, since
 * queued input takes effect only when a frame runs; others ask Raycast directly. Screen(x, y)
 * turns design coordinates, with the origin in the middle, into a window position. Handlers write
 * words into a string, so one comparison covers both which events came and their order.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/core/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventCamera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"

namespace {

using engine::Vector2;
using engine::InputFeed::TouchDown;
using engine::InputFeed::TouchMove;
using engine::InputFeed::TouchUp;
using uitest::UiFixture;

// Records every pointer event of its object.
struct Log : engine::Behaviour, ui::PointerHandler {
    // Each event adds a word and a space, so a missing, extra or misplaced event changes the
    // string.
    std::string events;
    // The sum of all drag steps, which does not depend on how many reports the movement was split
    // into.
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
    // This panel has the highest depth of the three, so only its clipping can let a tap on
    // "inClip" through to the panels below. Of the sprite's y 20..220 just 150..220 is visible,
    // which is why a tap at y 200 hits it and one at y 40 does not.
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
        {0, 0, "highBack"},    // a higher panel beats a deeper widget of a lower one
        {40, 0, "highFront"},  // same panel: widget depth
        {0, 200, "inClip"},    // inside the clip region
        {0, 40, "highBack"},   // the clipped widget's hidden part lets the tap through
        {0, -300, "below"},    // disabled colliders take nothing
        {300, 500, nullptr},
    };
    for (const auto& c : cases) {
        auto hit = ui::EventCamera::Raycast(Screen(c.x, c.y));
        // A null hit is compared as the word "none", so hits and misses go through the same check
        // and read well in a failure message.
        EXPECT_EQ(hit ? hit->name : std::string("none"), c.hit ? c.hit : "none") << c.x << "," << c.y;
    }
}

TEST_F(EventCameraTest, OnAWideScreenOnlyTheUiColumnTakesTaps) {
    // A mask far wider than the design frame, as a pop-up's is: in a
    // landscape window the UI draws in the middle column and a tap beside
    // it reaches no widget.
    engine::Screen::SetResolution(1280, 720, false);
    // Called by hand because this test runs no frame that could bring the root up to date with the
    // new window.
    root->UpdateScale();
    auto panel = AddPanel("P", 0);
    // At 720 / 1280 = 0.5625 window pixels per design pixel the mask is 1620 pixels wide and high,
    // more than the whole window. A miss can therefore come only from the limit to the column.
    AddSprite("mask", panel->transform(), 0, {0, 0, 0}, 2880, 2880);
    // The column is 720 * 0.5625 = 405 pixels wide around x 640, so it runs from 437.5 to 842.5.
    // The tap at 445 lies just inside its left edge, those at 100 and 1200 outside.
    struct Case {
        float x, y;  // window pixels from the bottom-left
        const char* hit;
    } cases[] = {{640, 360, "mask"}, {445, 20, "mask"}, {100, 360, nullptr}, {1200, 700, nullptr}};
    for (const auto& c : cases) {
        auto hit = ui::EventCamera::Raycast({c.x, c.y});
        EXPECT_EQ(hit ? hit->name : std::string("none"), c.hit ? c.hit : "none") << c.x << "," << c.y;
    }
}

TEST_F(EventCameraTest, DragThresholdsAndClickAfterDrag) {
    auto panel = AddPanel("P", 0);
    auto target = AddSprite("t", panel->transform(), 0, {}, 400, 400);
    auto log = target->gameObject()->AddComponent<Log>();

    // The thresholds are tested from both sides: a touch has to move more than 40 pixels to drag,
    // a mouse more than 4.
    struct Case {
        bool mouse;
        float move;
        const char* events;
    } cases[] = {
        {false, 40, "down up click "},                 // touch: 40 px is not yet a drag
        {false, 41, "down start drag end up click "},  // click also after a drag
        {true, 4, "down up click "},                   // mouse: 4 px is not a drag
        {true, 5, "down start drag end up click "},
    };
    for (const auto& c : cases) {
        log->events.clear();
        log->dragged = {};
        Vector2 start = Screen(0, 0), end = Screen(c.move, 0);
        if (c.mouse) {
            // The mouse must be at the start point before the button goes down, or the press would
            // count from where the case before left it. Press, move and release get a frame each,
            // so that they are seen one after the other.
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
        // An idle frame after the release must add nothing, as the event string is compared as a
        // whole.
        tree.Frame();
        EXPECT_EQ(log->events, c.events) << (c.mouse ? "mouse " : "touch ") << c.move;
        if (std::string(c.events).find("drag") != std::string::npos) {
            // The first report holds the whole way from the press, 41 for a move of 41, and not
            // just the part beyond the threshold.
            EXPECT_EQ(log->dragged, Vector2(c.move, 0));
        }
    }
}

TEST_F(EventCameraTest, DragReportsMovementSinceTheLastReportAndReleaseElsewhereIsNoClick) {
    auto panel = AddPanel("P", 0);
    auto target = AddSprite("t", panel->transform(), 0, {}, 200, 200);
    auto log = target->gameObject()->AddComponent<Log>();
    std::vector<Vector2> deltas;
    // The listener sits on the same object as the Log component, and both hear the drags.
    auto listener = ui::Listener::Get(target->gameObject());
    listener->onDrag = [&](Vector2 d) { deltas.push_back(d); };
    TouchDown(0, Screen(0, 0));
    tree.Frame();
    TouchMove(0, Screen(0, 50));
    tree.Frame();
    // Ten pixels are less than the touch threshold, but that counts only for the start of a drag.
    // Once it runs, smaller moves are reported too.
    TouchMove(0, Screen(0, 60));
    tree.Frame();
    TouchMove(0, Screen(0, 500));  // leaves the object: drags keep coming, the release is no click
    tree.Frame();
    TouchUp(0, Screen(0, 500));
    tree.Frame();
    EXPECT_EQ(log->events, "down start drag drag drag end up ");
    ASSERT_EQ(deltas.size(), 3u);
    // The steps follow the pointer's y of 0, 50, 60 and 500, so they are 50, 10 and 440.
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
    // current() has to name the button whose list is running, which lets a shared callback find
    // out who was clicked.
    button->onClick.Add([&] { log += button == ui::Button::current() ? "button " : "wrong "; });
    auto listener = ui::Listener::Get(sprite->gameObject());
    // A second Get on the same object returns the listener that is already there.
    EXPECT_EQ(ui::Listener::Get(sprite->gameObject()), listener);
    listener->onClick = [&] { log += "first "; };
    // The slot holds one function, so this assignment replaces the first one, unlike Add on the
    // button's list.
    listener->onClick = [&] { log += "last "; };

    TouchDown(0, Screen(0, 0));
    tree.Frame();
    EXPECT_EQ(sprite->spriteName, "down");
    EXPECT_EQ(button->state(), ui::ButtonState::Pressed);
    TouchUp(0, Screen(0, 0));
    tree.Frame();
    EXPECT_EQ(log, "button last ");
    // After the release the sprite shows the name it had before the press.
    EXPECT_EQ(sprite->spriteName, "idle");

    log.clear();
    // Disabling stops the button's own list, but the object still takes clicks: the listener's
    // "last " is all that the tap below adds to the log.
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
    // With the time scale at 0 the blend can move on only if it counts real time.
    engine::Time::setScale(0);
    button->SetState(ui::ButtonState::Pressed, false);
    // Half of the duration takes red halfway from 1 to 0.
    tree.Frames(6, 1.0 / 60);  // 0.1 s of 0.2 s
    EXPECT_NEAR(sprite->color.r, 0.5f, 1e-4);
    // 13 frames make about 0.217 s. The one frame beyond 0.2 s keeps rounding from leaving the
    // blend just short, so the end colour can be compared exactly.
    tree.Frames(7, 1.0 / 60);
    EXPECT_EQ(sprite->color, button->pressed);
    // With true as second argument the colour is there at once; no frame runs before the check.
    button->SetState(ui::ButtonState::Normal, true);
    EXPECT_EQ(sprite->color, engine::Color::white());
    // The time scale is static, so it is set back for the tests that follow.
    engine::Time::setScale(1);
}

}  // namespace

namespace {

TEST_F(EventCameraTest, WorldSpaceEventCamerasTakeTheNearestColliderBehindTheUi) {
    auto eye = tree.Add("Eye", {.position = {0, 0, -10}});
    auto camera = eye->AddComponent<engine::Camera>();
    camera->cullingMask = 1u << 0;
    eye->AddComponent<ui::EventCamera>();
    // The far box is made first, so being found first cannot be the reason why the near one wins.
    // From z -10 the boxes are centred 15 and 10 away.
    auto far = tree.Add("Far", {.position = {0, 0, 5}});
    far->AddComponent<engine::BoxCollider>();
    auto nearBox = tree.Add("Near", {.position = {0, 0, 0}});
    nearBox->AddComponent<engine::BoxCollider>();
    EXPECT_EQ(ui::EventCamera::Raycast(Screen(0, 0)), nearBox);

    auto panel = AddPanel("P", 0);
    auto button = AddSprite("Over", panel->transform(), 0);
    EXPECT_EQ(ui::EventCamera::Raycast(Screen(0, 0)), button->gameObject());  // the UI camera draws in front
}

TEST_F(EventCameraTest, TogglesFlipOnClicksAndRadioGroupsKeepOneOn) {
    auto panel = AddPanel("P", 0);
    auto a = AddSprite("a", panel->transform(), 0, {-100, 0, 0})->gameObject()->AddComponent<ui::Toggle>();
    auto b = AddSprite("b", panel->transform(), 0, {100, 0, 0})->gameObject()->AddComponent<ui::Toggle>();
    std::string log;
    for (auto t : {a, b})
        t->onChange.Add([&] {
            // The callback asks current() and does not touch the loop variable t, which no longer
            // exists when a click comes.
            log += ui::Toggle::current()->gameObject()->name + (ui::Toggle::current()->value() ? "+ " : "- ");
        });
    auto click = [&](float x) {
        engine::InputFeed::Tap(0, Screen(x, 0));
        tree.Frames(2);
    };
    click(-100);
    click(-100);
    EXPECT_EQ(log, "a+ a- ");
    // Both toggles are off at this point, the first having been clicked twice. A shared group
    // number other than 0 makes them a radio group.
    a->group = b->group = 1;
    log.clear();
    click(-100);
    click(100);
    click(100);  // a radio toggle stays on
    // Clicking b turns a off before b reports itself on. The last click changes nothing, so it
    // runs no callback.
    EXPECT_EQ(log, "a+ a- b+ ");
    EXPECT_FALSE(a->value());
    EXPECT_TRUE(b->value());
}

TEST_F(EventCameraTest, InputsTakeTextWhileSelectedAndValidateIt) {
    auto panel = AddPanel("P", 0);
    auto field = AddSprite("field", panel->transform(), 0);
    auto label = field->gameObject()->AddComponent<ui::Label>();
    // The text the label has before the first frame serves as the input's default text, which the
    // last check of this test reads back.
    label->SetText("请输入");
    auto input = field->gameObject()->AddComponent<ui::Input>();
    tree.Frame();
    input->Insert("12");
    EXPECT_EQ(input->value(), "");  // not selected yet
    engine::InputFeed::Tap(0, Screen(0, 0));
    tree.Frames(2);
    ASSERT_TRUE(input->isSelected());

    // A minus is taken only at the front, so "-1a2-3" gives "-123", and a second point is dropped,
    // so "1.5.2x" gives "1.52". The limit counts characters and not bytes: three Chinese
    // characters fit a limit of 3. A limit of 0 means none.
    struct Case {
        ui::Validation validation;
        int limit;
        const char* typed;
        const char* value;
    } cases[] = {
        {ui::Validation::None, 0, "名字 ok", "名字 ok"}, {ui::Validation::Integer, 0, "-1a2-3", "-123"},
        {ui::Validation::Float, 0, "1.5.2x", "1.52"},    {ui::Validation::Alphanumeric, 0, "ab_c 9", "abc9"},
        {ui::Validation::None, 3, "一二三四", "一二三"},
    };
    for (const auto& c : cases) {
        input->validation = c.validation;
        input->characterLimit = c.limit;
        // The value is emptied after the new rule is set, so nothing typed in the case before is
        // left in the result.
        input->SetValue("");
        input->Insert(c.typed);
        EXPECT_EQ(input->value(), c.value) << c.typed;
        EXPECT_EQ(label->text(), c.value);
    }
    int submitted = 0;
    input->onSubmit.Add([&] { ++submitted; });
    // The frame's typing, in order: Backspace takes a whole character.
    engine::InputFeed::Text("\b");
    tree.Frame();
    EXPECT_EQ(input->value(), "一二");
    input->characterLimit = 0;
    // The keys work one by one: "一二x", "一二", "一", "一名".
    engine::InputFeed::Text("x\b\b名");
    tree.Frame();
    EXPECT_EQ(input->value(), "一名");
    // Return submits and deselects: what follows it is not typed.
    engine::InputFeed::Text("字\n后");
    tree.Frame();
    EXPECT_EQ(submitted, 1);
    EXPECT_EQ(input->value(), "一名字");
    EXPECT_FALSE(input->isSelected());
    input->SetValue("");
    EXPECT_EQ(label->text(), "请输入");  // the default text shows while empty
}

}  // namespace
