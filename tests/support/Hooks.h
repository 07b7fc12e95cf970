#pragma once
// The one reset of the game's upward hooks for tests: every hook the build
// lists (HookSlots.h) back to its default, as before any library was
// installed. A test that sets a stand-in answer, or that installs a library,
// resets with this and never empties a hook by hand.

namespace test {

// Every hook back to its default.
void ResetHooks();

// One answer of a class's answers back to its default (the value the
// answers' struct gives it before its installer runs), for a test that
// installs a library and then asks how a caller does without that answer.
template <class Answers, class Answer>
void RestoreDefault(Answers& answers, Answer Answers::*member) {
    answers.*member = Answers{}.*member;
}

// A hook that stands alone (not in an answers' struct) back to its default.
template <class Hook>
void RestoreDefault(Hook& hook) {
    hook = Hook{};
}

// A fixture's member that resets every hook when the fixture is made and
// again when it is destroyed, so no answer set by one test reaches another.
// Declare it first, so it is made before and destroyed after the rest.
class HookReset {
public:
    HookReset() { ResetHooks(); }
    ~HookReset() { ResetHooks(); }
    HookReset(const HookReset&) = delete;
    HookReset& operator=(const HookReset&) = delete;
};

}  // namespace test
