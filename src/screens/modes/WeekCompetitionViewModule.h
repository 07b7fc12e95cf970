#pragma once
// The weekly competition screen of the main menu (template
// "Prefab/UI/WeekCompetitionUI"): the week's dates, its level with picture,
// name and the player's best score, the tickets (item 13) with the advert
// that grants more (scene 44), the rules button and the play button that
// starts the level as a weekly run. The remote switch "key_smashed" closes
// the competition; the weekly mode switch picks the ticket rule ("0": one
// ticket a run) or the lives rule (any other value).

#include <string>

#include "engine/core/Asset.h"
#include "engine/media/Texture.h"
#include "screens/modes/ModeScreen.h"
#include "services/monetisation/IAdsReceiver.h"

namespace game {

class LoginViewModule;
class LoginDataModule;
class WeekCompetitionDataModule;

class WeekCompetitionViewModule : public ModeScreen, public IAdsReceiver {
public:
    WeekCompetitionViewModule();

    engine::Ref<engine::GameObject> OnCreate() override;
    void OnOpen() override { Refresh(); }
    // Also lets the level's picture go.
    void OnClose() override;

    // The ticket rule is in force (the weekly mode switch reads "0").
    static bool IsTicketMode();

    void Refresh();
    void SetTexuture(int lv);
    void OnClickClose() { Close(); }
    void OnClickFill();
    void OnClickFAQ();
    // Closed competition, no ticket in the ticket rule and no week running
    // each answer with a toast; otherwise the week's level starts as a
    // weekly run.
    void OnClickLevel();
    // Tickets by the tickets videos' count, shared with the tie-in levels.
    void Ads_Call_Success(int scene) override;
    void Ads_Call_Failure(int scene) override;

    LoginViewModule* GetLoginViewModule() const;
    LoginDataModule* GetLoginDataModule() const;

    WeekCompetitionDataModule* mData = nullptr;
    engine::Asset<engine::Texture> m_texture, m_defaultTexture;
};

}  // namespace game
