#pragma once
// The launch promotion of the version's new level (94): on the first two
// promotion days each launch opens one promotion at its first menu loading,
// picked by the day and by how many were shown that day: the weekly
// competition page, the new level's page, the tie-in level set, then none.
// The first promotion shown starts day 1; the first launch on a later
// calendar day starts day 2; the first launch of any day after that shows
// none. A version with another new level starts the days afresh.
//
// Stored as plain text: KEY_LAST_NEW_LEVEL, KEY_SHOW_LOCAL_PLOVIN (the
// day's count) and KEY_SHOW_LOCAL_PLOVIN_TIME (day 1's time, then ",", then
// day 2's); day 2's start also writes "2" under KEY_SHOW_CLIMB_TOWER_DAYS.
//
// PlovinDataModule beside it keeps, for the process, whether the publisher
// SDK's own open-screen promotion has been shown and closed.

#include <string>
#include <vector>

#include "screen_registry/DataModule.h"

namespace game {

class LocalPlovinDataModule : public DataModule {
public:
    enum class OpenScreenIndex { NONE = 0, LocalPlovin = 1, Activity = 2, IPCollection = 3 };
    static constexpr int kNewLevel = 94;
    static inline const std::vector<OpenScreenIndex> _FirstDayHasActivityWeek = {
        OpenScreenIndex::Activity, OpenScreenIndex::LocalPlovin, OpenScreenIndex::IPCollection,
        OpenScreenIndex::NONE};
    static inline const std::vector<OpenScreenIndex> _SecondDayHasActivityWeek = {
        OpenScreenIndex::Activity, OpenScreenIndex::LocalPlovin, OpenScreenIndex::NONE};

    // Starts the promotion days afresh when the stored new level is not
    // this version's.
    LocalPlovinDataModule();
    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    // None for a new player (nothing stored). isSameDay: the previous login
    // was on today's calendar day; false moves day 1 on to day 2 (writing
    // the keys) and ends the promotion on any later day.
    OpenScreenIndex GetCurrentShowOpenScreen(bool isSameDay);
    // Counts one promotion shown today; the first one starts day 1.
    void SetShowed();
};

class PlovinDataModule : public DataModule {
public:
    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    bool IsShow() const { return m_isShow; }
    void SetIsShow(bool value) { m_isShow = value; }

private:
    bool m_isShow = false;
};

}  // namespace game
