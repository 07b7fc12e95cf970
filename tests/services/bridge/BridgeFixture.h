/*
 * Gives each bridge test the same starting state by resetting the desktop platform, the screen,
 * the clock and the static parts of the bridge before and after it. Tests derive from the fixture,
 * set the handlers they need, and read what reached the platform through Calls.
 */
#pragma once
// The bridge tests start from the shipped answers, an enabled bridge, no
// handlers, no dialogs shown and a scripted clock, and leave them so.

#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Clock.h"
#include "engine/core/Screen.h"
#include "platform/Desktop.h"
#include "services/bridge/LotteryExchange.h"
#include "services/bridge/NativeUtils.h"
#include "services/bridge/TesselSDKScript.h"
#include "tests/platform/CallLog.h"
#include "tests/support/Hooks.h"

namespace test {

class BridgeFixture : public ::testing::Test {
protected:
    test::HookReset hookReset;
    static constexpr int64_t kStartMs = 1'700'000'000'000;

    void SetUp() override {
        Clear();
        // Must come after Clear, which puts the system clock back and would undo the fixed time.
        engine::ClockControl::SetFixedEpochMs(kStartMs);
    }
    void TearDown() override { Clear(); }

    static void Clear() {
        using game::NativeUtils;
        using game::TesselSDKScript;
        platform::Desktop::Reset();
        engine::Screen::Reset();
        engine::ClockControl::UseSystem();
        NativeUtils::m_IsEnable = true;
        NativeUtils::ResetForTests();
        game::LotteryExchange::ResetForTests();
        // These handlers are static, so one left set could run in a later test with captured
        // locals that no longer exist.
        for (auto* handler :
             {&NativeUtils::answers.sendPrizeHandler, &NativeUtils::answers.jumpToLevelHandler,
              &NativeUtils::answers.getPropsHandler, &NativeUtils::answers.setAddPropNumberDataHandler,
              &NativeUtils::answers.setLevelDataHandler, &NativeUtils::CallDialogHandler})
            *handler = nullptr;
    }

    static std::vector<std::string> Calls() { return CallLog(); }

    engine::test::TreeBuilder tree;
};

}  // namespace test
