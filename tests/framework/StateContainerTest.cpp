/*
 * Checks how a container of named states registers, looks up and switches them. The states here
 * append each enter and exit to a trace vector owned by the test, so the order of callbacks across
 * states can be compared as one list. States are found by name, while the current state is held
 * apart from that registration and can outlive it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "framework/StateContainer.h"

using namespace game;

namespace {

struct TracedState : State {
    std::string name;
    std::vector<std::string>* trace;
    TracedState(std::string n, std::vector<std::string>* t) : name(std::move(n)), trace(t) {}
    void OnEnter() override { trace->push_back("enter " + name); }
    void OnExit() override { trace->push_back("exit " + name); }
    std::string GetName() override { return name; }
};
struct OtherState : TracedState {
    using TracedState::TracedState;
};

}  // namespace

TEST(StateContainerTest, NewStateEntersBeforeTheOldExits) {
    std::vector<std::string> trace;
    StateContainer app;
    auto menu = std::make_shared<TracedState>(StatesNames::Menu, &trace);
    auto game = std::make_shared<TracedState>(StatesNames::Game, &trace);
    app.RegisterState(menu);
    app.RegisterState(game);

    app.ActiveState("Nowhere");
    EXPECT_EQ(app.CurrentState(), nullptr);
    app.ActiveState(StatesNames::Menu);
    app.ActiveState(StatesNames::Game);
    // An unknown name leaves the current state alone: no exit is traced, and Game stays current.
    app.ActiveState("Nowhere");
    EXPECT_EQ(trace, (std::vector<std::string>{"enter MenuState", "enter GameState", "exit MenuState"}));
    EXPECT_TRUE(app.Equals(game.get()));
    EXPECT_TRUE(app.Equals(StatesNames::Game));
    EXPECT_FALSE(app.Equals(StatesNames::Menu));

    // Activating the current state again: enter, then exit, and it stays.
    trace.clear();
    app.ActiveState(StatesNames::Game);
    EXPECT_EQ(trace, (std::vector<std::string>{"enter GameState", "exit GameState"}));
    EXPECT_TRUE(app.Equals(game.get()));
}

TEST(StateContainerTest, RegistrationLookupAndEquality) {
    std::vector<std::string> trace;
    StateContainer app;
    auto first = std::make_shared<TracedState>("A", &trace);
    auto second = std::make_shared<OtherState>("A", &trace);
    app.RegisterState(first);
    app.RegisterState(second);
    EXPECT_EQ(app.GetState<OtherState>("A"), second);
    // Both states are named "A", so the second took the first one's place. Asking for the base
    // type also finds it, since OtherState derives from TracedState.
    EXPECT_EQ(app.GetState<TracedState>("A"), second);
    EXPECT_EQ(app.GetState<TracedState>("B"), nullptr);
    app.RegisterState(first);
    // The plain TracedState is registered under "A" again, and it is no OtherState, so the typed
    // lookup gives null.
    EXPECT_EQ(app.GetState<OtherState>("A"), nullptr);

    app.ActiveState("A");
    app.UnRegisterStateByName("A");
    EXPECT_TRUE(app.Equals(first.get()));
    // Unregistering drops the name but not the current state: comparing by pointer still matches,
    // comparing by name no longer does.
    EXPECT_FALSE(app.Equals(std::string("A")));
    EXPECT_FALSE(app.Equals(second.get()));
    app.RegisterState(first);
    app.UnRegisterState(first);
    EXPECT_EQ(app.GetState<TracedState>("A"), nullptr);
}
