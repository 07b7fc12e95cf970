/*
 * Checks how the event bus delivers: in subscription order, with duplicates, and from a list that
 * may change while it is walked. Recorders subscribe under an id, the bus calls their HandleEvent
 * with the dispatched event, and they append their names to a shared trace that the test compares
 * with the expected order. The last two tests look at the event's typed payload and at the numbers
 * behind the ids.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "engine/core/Log.h"
#include "framework/EventSystem.h"

using namespace game;

namespace {

constexpr auto kId = LocalMessageType::CC_PROP_REFRESH;

// Writes its name into a shared trace, then runs an optional action.
struct Recorder : EventObserver {
    std::string name;
    // Not owned: the vector has to outlive the last event this recorder receives.
    std::vector<std::string>* trace;
    std::function<void(const EventObject&)> action;
    Recorder(std::string n, std::vector<std::string>* t) : name(std::move(n)), trace(t) {}
    void HandleEvent(const EventObject& event) override {
        // The name goes in before the action runs, so an action can see its own entry in the
        // trace, and a handler that throws still leaves one.
        trace->push_back(name);
        if (action) action(event);
    }
};

}  // namespace

TEST(EventSystemTest, DeliversInSubscriptionOrderWithDuplicates) {
    EventSystem bus;
    std::vector<std::string> trace;
    Recorder a("a", &trace), b("b", &trace);
    bus.DispatchEvent(EventObject(kId, 1));  // nobody subscribed yet
    bus.SubscribeEvent(kId, &a);
    bus.SubscribeEvent(kId, &b);
    bus.SubscribeEvent(kId, &a);
    // This id has a list of its own, so b appears once in the trace below, not twice.
    bus.SubscribeEvent(LocalMessageType::CC_GAME_ESC, &b);
    bus.DispatchEvent(EventObject(kId, 1));
    EXPECT_EQ(trace, (std::vector<std::string>{"a", "b", "a"}));

    trace.clear();
    // One call removes one entry, the first match: a, b, a becomes b, a.
    bus.UnSubscribeEvent(kId, &a);
    bus.UnSubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, &a);  // no list: nothing happens
    bus.DispatchEvent(EventObject(kId, 1));
    EXPECT_EQ(trace, (std::vector<std::string>{"b", "a"}));

    // A list stays once created, even when emptied.
    bus.UnSubscribeEvent(kId, &a);
    bus.UnSubscribeEvent(kId, &b);
    ASSERT_NE(bus.GetByKey(static_cast<int32_t>(kId)), nullptr);
    EXPECT_TRUE(bus.GetByKey(static_cast<int32_t>(kId))->empty());
}

TEST(EventSystemTest, ChangesDuringDispatchAffectThatDispatch) {
    EventSystem bus;
    std::vector<std::string> trace;
    Recorder first("first", &trace), second("second", &trace), third("third", &trace), late("late", &trace);
    Recorder nested("nested", &trace);

    // Subscribing during the walk: the newcomer gets the same event, even if
    // the list reallocates underneath.
    first.action = [&](const EventObject&) {
        // The trace holds just the name of first at this point, so the subscribing happens once.
        // One real observer and 63 nulls are appended; the nulls are passed over, which leaves
        // "late" as the only addition to the trace.
        if (trace.size() == 1)
            for (int i = 0; i < 64; ++i) bus.SubscribeEvent(kId, i == 0 ? &late : nullptr);
    };
    bus.SubscribeEvent(kId, &first);
    bus.DispatchEvent(EventObject(kId, 1));
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "late"}));

    // Unsubscribing oneself: the next entry moves down and misses the event.
    EventSystem bus2;
    trace.clear();
    // first sits at index 0. Removing it moves second to 0 and third to 1, and the walk goes on at
    // 1, so second is missed.
    first.action = [&](const EventObject&) { bus2.UnSubscribeEvent(kId, &first); };
    bus2.SubscribeEvent(kId, &first);
    bus2.SubscribeEvent(kId, &second);
    bus2.SubscribeEvent(kId, &third);
    bus2.DispatchEvent(EventObject(kId, 1));
    EXPECT_EQ(trace, (std::vector<std::string>{"first", "third"}));

    // A nested dispatch completes before the outer one continues.
    EventSystem bus3;
    trace.clear();
    second.action = [&](const EventObject& e) {
        // The id test limits the nested dispatch to the outer event. The inner event reaches
        // nested before third gets its turn.
        if (e.m_eventId == static_cast<int32_t>(kId))
            bus3.DispatchEvent(EventObject(LocalMessageType::CC_GAME_ESC));
    };
    bus3.SubscribeEvent(kId, &second);
    bus3.SubscribeEvent(kId, &third);
    bus3.SubscribeEvent(LocalMessageType::CC_GAME_ESC, &nested);
    bus3.DispatchEvent(EventObject(kId, 1));
    EXPECT_EQ(trace, (std::vector<std::string>{"second", "nested", "third"}));
}

TEST(EventSystemTest, DestroyedObserversAreSkipped) {
    EventSystem bus;
    std::vector<std::string> trace;
    Recorder kept("kept", &trace);
    {
        // Destroyed at the end of this block while the bus lives on, so the later dispatch must
        // pass over its entry and the null one and still reach kept.
        Recorder gone("gone", &trace);
        bus.SubscribeEvent(kId, &gone);
        bus.SubscribeEvent(kId, &kept);
        Recorder copy = gone;  // a copy is not subscribed
        bus.SubscribeEvent(kId, nullptr);
    }
    bus.DispatchEvent(EventObject(kId, 1));
    EXPECT_EQ(trace, (std::vector<std::string>{"kept"}));
}

TEST(EventSystemTest, HandlerExceptionReachesTheSender) {
    EventSystem bus;
    std::vector<std::string> trace;
    Recorder thrower("thrower", &trace), after("after", &trace);
    thrower.action = [](const EventObject&) { throw std::runtime_error("handler failed"); };
    bus.SubscribeEvent(kId, &thrower);
    bus.SubscribeEvent(kId, &after);
    // The exception leaves DispatchEvent and ends the walk, so after is not called.
    EXPECT_THROW(bus.DispatchEvent(EventObject(kId, 1)), std::runtime_error);
    EXPECT_EQ(trace, (std::vector<std::string>{"thrower"}));
}

TEST(EventSystemTest, PayloadsAreTypeChecked) {
    engine::test::LogCapture capture;
    EventObject prop(kId, 19);
    ASSERT_NE(prop.GetPayload<int>(), nullptr);
    EXPECT_EQ(*prop.GetPayload<int>(), 19);
    // Asking for a type other than the stored one gives null and writes one error; an int is not
    // converted to float.
    EXPECT_EQ(prop.GetPayload<float>(), nullptr);
    EXPECT_EQ(capture.Count(engine::LogSeverity::Error, "event 19"), 1);

    // Texts arrive as std::string whatever the sender passed.
    EXPECT_EQ(*EventObject(LocalMessageType::CC_CLOSE_VIEW, "ShopView").GetPayload<std::string>(),
              "ShopView");
    EXPECT_EQ(*EventObject(LocalMessageType::CC_CLOSE_VIEW, std::string_view("v")).GetPayload<std::string>(),
              "v");

    // No payload reads as none without a complaint.
    capture.Clear();
    EventObject empty(LocalMessageType::CC_GAME_ESC);
    EXPECT_FALSE(empty.HasPayload());
    EXPECT_EQ(empty.GetPayload<int>(), nullptr);
    EXPECT_TRUE(capture.entries().empty());

    enum class Mode { Easy, Normal };
    EXPECT_EQ(*EventObject(LocalMessageType::CC_SET_SPEED_MODE, Mode::Normal).GetPayload<Mode>(),
              Mode::Normal);
}

// Spot checks across the enumeration: an enumerator without a fixed number that is inserted ahead
// of one of these shifts it and fails here.
TEST(EventSystemTest, IdsKeepTheirNumbers) {
    EXPECT_EQ(static_cast<int>(LocalMessageType::CC_REFRESH_LANGUAGE), 0);
    EXPECT_EQ(static_cast<int>(LocalMessageType::CC_TUORIAL_BUTTON_SHOW), 16);
    EXPECT_EQ(static_cast<int>(LocalMessageType::CC_REFRESH_LEVELLISTVIE_SHOWNEWLEVEL), 44);
    EXPECT_EQ(static_cast<int>(LocalMessageType::CC_EXPERIENED_LEVEL_END), 73);
    EXPECT_EQ(static_cast<int>(LocalMessageType::CC_ENTER_SPECITAL_LEVEL), 74);
    EXPECT_EQ(static_cast<int>(LocalMessageType::CC_CLEAR_PROP_ALlTIME), 114);
    EXPECT_EQ(static_cast<int>(LocalMessageType::CC_SITU_AD_BLOCK), 117);
}
