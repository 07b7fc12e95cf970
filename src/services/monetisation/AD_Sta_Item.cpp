/*
 * Each setter goes through Set, which stores the state together with the current time, and
 * getMessage turns both into one line of text.
 */
#include "services/monetisation/AD_Sta_Item.h"

#include "engine/core/Clock.h"
#include "framework/DateTimeTool.h"

namespace game {

namespace {
std::string_view NameOf(AD_Sta_Item::Sta sta) {
    switch (sta) {
        case AD_Sta_Item::Sta::Loading:
            return "loading";
        case AD_Sta_Item::Sta::Ready:
            return "ready";
        case AD_Sta_Item::Sta::Null:
            break;
    }
    return "none";
}
}  // namespace

void AD_Sta_Item::setStaLoading() {
    Set(Sta::Loading);
}

void AD_Sta_Item::setStaReady() {
    Set(Sta::Ready);
}

void AD_Sta_Item::setStaNull() {
    Set(Sta::Null);
}

// Setting the state the item already has still moves staTime forward.
void AD_Sta_Item::Set(Sta state) {
    sta = state;
    staTime = engine::Clock::EpochMs();
}

std::string AD_Sta_Item::getMessage() const {
    std::string message = m_key + " : " + std::string(NameOf(sta));
    // Zero means no setter has run yet, so a fresh item with the key "reward" reads "reward :
    // none".
    if (staTime != 0) {
        const DateTime utc{engine::DateTime::FromEpochMs(staTime).ticks, DateTimeKind::Utc};
        message += " since " + DateTimeTool::DateTimeToString(utc);
    }
    return message;
}

}  // namespace game
