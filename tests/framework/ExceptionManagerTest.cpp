/*
 * Checks that ExceptionManager::Handle does nothing without a handler, runs an installed one, and
 * catches and logs what it throws. The handler is a static member, so installing a second one
 * replaces the first.
 */
#include "framework/ExceptionManager.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/Singleton.h"
#include "tests/support/Hooks.h"
#include "tests/support/LogGate.h"

using game::ExceptionManager;

TEST(ExceptionManagerTest, HandleRunsTheInstalledStepsAndNeverThrows) {
    test::HookReset hooks;
    auto& manager = game::Singleton<ExceptionManager>::GetSingleton();
    manager.Handle();  // nothing installed: nothing happens

    int runs = 0;
    ExceptionManager::HandleHandler = [&] { ++runs; };
    manager.Handle();
    EXPECT_EQ(runs, 1);

    test::OpenLog log;
    ExceptionManager::HandleHandler = [] { throw std::runtime_error("no table"); };
    EXPECT_NO_THROW(manager.Handle());
    EXPECT_EQ(log.Errors("ExceptionManager.Handle: no table"), 1);
}
