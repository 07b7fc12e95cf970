#pragma once
// The tie-in activity around levels 46 to 49 (registered as
// "IPActivityDataModule"): three task counters with their goals, the stage
// by the local date, the panel's close count and the one-time count of the
// small-level towers already finished. Every value lives straight in the
// key-value store. Building the module counts the day's login for task 1.
// The switch and the panel live on the shared half (state/).

#include <string>

#include "screen_registry/DataModule.h"
#include "state/IPActivityDataModuleShared.h"

namespace game {

class IPActivityDataModule : public DataModule, public shared::IPActivityDataModule {
public:
    using IPActivityState = shared::IPActivityState;
    struct IPData {
        IPActivityState state = IPActivityState::None;
        bool isUnLock = true;
    };

    static inline const std::string task1key = "wystraiptask1key_";
    static inline const std::string task2key = "wystraiptask2key_";
    static inline const std::string task3key = "wystraiptask3key_";
    static inline const std::string everyDayKey = "wystraipeverydaykey_";
    static inline const std::string ipactivetyviewshow = "wystraipactivetyviewshowkey_";
    static inline const std::string firstLevelSamll = "wystrafirstLevelSamll_";

    int task1maxCount = 0, task2maxCount = 0, task3maxCount = 0;

    // Sets the goals, then counts today's login: a start on the day after the
    // stored one moves task 1 on (up to 3), a later one starts it again at 1;
    // a start on the stored day, or before it (a clock set back), changes
    // nothing.
    IPActivityDataModule();

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    static int GetTask1();
    static int GetTask2();
    static int GetTask3();
    // Each adds 1 to its counter; the goals are the callers' to check.
    static void SetTask1();
    static void SetTask2();
    static void SetTask3();

    // The stage running now (local time, the ends inclusive) and whether its
    // level is unlocked; None, unlocked, after 2019-09-06.
    static IPData GetActiveState();
    static int GetCloseViewCount();
    static void SetCloseViewCount();
    // True on the very first call ever, false afterwards.
    static bool FirstLevelSmall();
};

}  // namespace game
