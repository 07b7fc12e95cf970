#pragma once
// The day's recommended level: chosen once a day at start (a present level
// never played wins; otherwise a rotation through the started levels and
// the fresh ones), entered once for free, its runs counted up to ten for a
// gift. The class-wide reads of the run and the result screens are in the
// shared half (state/PreRunScreens.h); this module holds the choice and the
// pop-up's colours per level.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Vector.h"
#include "screen_registry/DataModule.h"
#include "state/PreRunScreens.h"

namespace game {

class RecommendLevelDataModule : public DataModule, public shared::RecommendLevelDataModule {
public:
    // The pop-up's look for one level.
    struct RecommendLevelAttribute {
        engine::Color mOutlineColor, mMidColor, mTitleColor, mSubTitleColor, mFrontBgColor;
        int mLanguageId = 0;
        RecommendLevelAttribute(std::string_view outlineColor, std::string_view midColor,
                                std::string_view titleColor, std::string_view subTitleColor,
                                std::string_view frontBgColor, int languageId);
    };
    // One row of the colour table: the level and its five colour texts.
    struct ColourRow {
        int level;
        const char *outline, *mid, *title, *subTitle, *frontBg;
    };
    static const std::vector<ColourRow>& ColourTable();
    // The level names' text ids start here (+ the level).
    static constexpr int kLevelNameText = 10000;
    // The tower pop-up's day counter must be at least this.
    static constexpr int kMinClimbTowerDays = 2;
    // Which list the last rotating choice came from.
    enum EPriority { kNone = 0, kStarted = 1, kFresh = 2 };

    // Filled once from the colour table.
    std::map<int, RecommendLevelAttribute> levelAttributeDic;

    RecommendLevelDataModule();
    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    // Not a new player, the tower pop-up's day count at 2 or more, the
    // pop-up not shown today, and a level chosen (in this order: the choice
    // and what it stores happen only when the first three hold).
    static bool CanShow();
    // Chooses today's level and stores it; false, storing nothing, when no
    // level qualifies.
    static bool CanRecommendLevel();
    // Stores the level as today's and allows its free entry.
    static void SetRecommendLevel(int level);
};

}  // namespace game
