#pragma once
// The home-page promotion as the publisher's SDK describes it (HomePage),
// and its data module, registered as "HomePageDataModule": the description
// last received and the stored counters of the promotion last shown.

#include <optional>
#include <string>
#include <string_view>

#include "framework/DateTime.h"
#include "screen_registry/DataModule.h"

namespace game {

// One promotion: texts as the description gives them (a number as its
// decimal text), empty when absent.
class HomePage {
public:
    // The show window's pattern, hour in 24-hour form.
    static constexpr std::string_view kTimePattern = "yyyyMMdd:HH";

    std::string messeng_show_id;       // the promotion's id, its icon's folder and analytics id
    std::string messeng_show_type;     // decimal jump type of the SDK's link opener
    std::string messeng_icon;          // the icon picture's address
    std::string messeng_jump_to;       // the link a tap opens
    std::string messeng_start_time;    // start of the show window
    std::string messeng_stop_time;     // end of the show window
    std::string messeng_reddot_show;   // "1" or "2": red-dot style until the first tap
    std::string messeng_icon_click;    // decimal tap limit; empty: none
    std::string messeng_icon_show;     // decimal showing limit; empty: none
    std::string messeng_new_show;      // "1": shown at a player's very first start too
    std::string messeng_package_name;  // packages (";"-separated) that hide the icon while installed
    // False when the description text was empty.
    bool m_isSuccess = false;

    // The window's ends, parsed when the description was read.
    DateTime m_startTime, m_stopTime;
    // The jump type and the limits as numbers; none for an empty limit.
    // Parse() refuses a description whose jump type or limits are not
    // decimal integers, so a tap never meets a bad number.
    int m_jumpType = 0;
    std::optional<int> m_clickLimit, m_showLimit;

    // The description; none (with a logged reason) when the text is not a
    // JSON object, a show time is not of kTimePattern, or the jump type or a
    // limit is not a decimal integer. An empty text gives a page whose
    // m_isSuccess is false.
    static std::optional<HomePage> Parse(std::string_view jsonInfo);
};

class HomePageDataModule : public DataModule {
public:
    static constexpr const char* kCurrentHomePageID = "CurrentHomePageID";
    static constexpr const char* kShowHomePageIconCount = "ShowHomePageIconCount";
    static constexpr const char* kClickHomePageIconCount = "ClickHomePageIconCount";

    // The raw description text last received.
    std::string JsonTest;
    // The description last parsed; none until one was.
    std::optional<HomePage> CurrentHomePage;

    std::string GetName() override;
    // No events.
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    // The stored counters, through the switchable key-value facade: the id
    // of the promotion last shown, its showings and its taps.
    static std::string CurrentHomePageID();
    static void SetCurrentHomePageID(std::string_view id);
    static int ShowHomePageIconCount();
    static void SetShowHomePageIconCount(int count);
    static int ClickHomePageIconCount();
    static void SetClickHomePageIconCount(int count);
};

}  // namespace game
