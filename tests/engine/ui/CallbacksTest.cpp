/*
 * Checks the callback list by letting each callback append letters to a string, so one comparison
 * shows which entries ran and in what order. The first test changes the list between runs, the
 * second from inside a running callback.
 */
#include "engine/ui/Callbacks.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Callbacks, AddOnceSetRemoveAndClearKeepOrder) {
    ui::Callbacks list;
    std::string log;
    list.Add([&] { log += "a"; });
    auto b = list.Add([&] { log += "b"; });
    list.AddOnce([&] { log += "o"; });
    list.Execute();
    list.Execute();
    // The one-time entry gives its "o" in the first run only: "abo", then "ab".
    EXPECT_EQ(log, "aboab");
    EXPECT_TRUE(list.Remove(b));
    EXPECT_FALSE(list.Remove(b));
    log.clear();
    list.Execute();
    EXPECT_EQ(log, "a");
    // Set drops the surviving "a" entry as well, so the next run gives "st" and not "ast".
    list.Set([&] { log += "s"; });
    list.Add([&] { log += "t"; });
    log.clear();
    list.Execute();
    EXPECT_EQ(log, "st");
    list.Clear();
    EXPECT_TRUE(list.empty());
}

TEST(Callbacks, ChangesDuringARunAffectOnlyLaterEntries) {
    ui::Callbacks list;
    std::string log;
    // The first callback captures this id by reference, because the entry it removes is added
    // after it.
    ui::Callbacks::Id second = 0;
    list.Add([&] {
        log += "1";
        list.Remove(second);
        list.Add([&] { log += "n"; });
    });
    second = list.Add([&] { log += "2"; });
    list.Add([&] { throw std::runtime_error("boom"); });
    list.Add([&] { log += "3"; });
    list.Execute();
    EXPECT_EQ(log, "13");  // the removed entry is skipped, the new one waits, a throw does not stop the run
    log.clear();
    list.Clear();
    list.AddOnce([&] {
        log += "o";
        list.AddOnce([&] { log += "again"; });
    });
    list.Execute();
    list.Execute();
    EXPECT_EQ(log, "oagain");
}

}  // namespace
