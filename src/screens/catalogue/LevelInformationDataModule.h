#pragma once
// The trial levels: their table, read once at registration into the shared
// half's class-wide state (state/LevelCatalogueData.h), the level the
// information screen shows (event 78), the free fragment claims (at most
// seven ever, one a calendar day) and the activity rows.

#include <string>

#include "screen_registry/DataModule.h"
#include "state/LevelCatalogueData.h"

namespace game {

class LevelInformationDataModule : public DataModule, public shared::LevelInformationDataModule {
public:
    static constexpr int kMaxFreeClaims = 7;
    static constexpr const char* kClaimTimeFormat = "yyyy-MM-dd HH:mm:ss";

    // Fills levelExperienceDic and levelSort (ascending sortId) from the
    // level trial table, afresh.
    LevelInformationDataModule();
    std::string GetName() override;
    void SubscribeEvents(EventSystem& eventSystem) override;
    void HandleEvent(const EventObject& eventObject) override;

    // The trial data of currentLevel; none without a row.
    const LevelExperienceData* CurrentData() const;
    // The free claims made so far (KEY_GET_FREE_LEVEL_FRAG_NUM); a stored
    // count that is not a number or below 0 is logged and read as 0.
    static int StoredFreeClaims();
    // A free claim may be made now: fewer than seven made, and none stored
    // or the last on an earlier calendar day. A stored time that does not
    // parse is logged and read as none stored.
    static bool CanGetFreeFrag();
    // "scenes={0}&action={1}&source={2}" into the activity table.
    static void Tabrel(int scene, int action, int source);
};

}  // namespace game
