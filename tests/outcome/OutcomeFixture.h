#pragma once
// The outcome tests start, like the state's, from an empty store and a fresh
// process's state, and also from progress records not yet built.

#include "outcome/ProgressManager.h"
#include "run/ScoreManager.h"
#include "tests/state/StateFixture.h"
#include "tests/support/Hooks.h"

namespace test {

class OutcomeFixture : public StateFixture {
protected:
    test::HookReset hookReset;
    void ResetProcessState() override {
        StateFixture::ResetProcessState();
        game::ProgressManager::ResetForTests();
        game::ScoreManager::ResetForTests();
    }
};

}  // namespace test
