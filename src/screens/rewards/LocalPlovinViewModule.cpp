/*
 * Shows the new level's promotion page and reports what the player does with it. Opening counts
 * the promotion through LocalPlovinDataModule, which moves the next choice on, then sets the
 * picture and the texts. Both buttons close the page by its name, and OnClose gives up the root
 * and the widget references.
 */
#include "screens/rewards/LocalPlovinViewModule.h"

#include "config/LanguageManager.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "run/GameTools.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screens/rewards/LocalPlovinDataModule.h"
#include "screens/rewards/RewardScreen.h"
#include "screens/store/StoreScreen.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "widgets/ImageTools.h"

namespace game {

namespace {
constexpr int kLevel = LocalPlovinDataModule::kNewLevel;
}

engine::Ref<engine::GameObject> LocalPlovinViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "LocalPlovinUI");
    mGo = built.root;
    const auto& objects = built.objects;
    mBtnGo = ViewTools::GetObjectOf(objects, "btn_go");
    mClose = ViewTools::GetObjectOf(objects, "close");
    mTextureLevel = StoreScreen::Find<ui::TextureWidget>(objects, "texture_level");
    mLabelGo = StoreScreen::Find<ui::Label>(objects, "label_go");
    mLabelNewLevel = StoreScreen::Find<ui::Label>(objects, "label_new_level");
    RewardScreen::Rebind(mBtnGo, [this] { OnClickGo(mBtnGo); });
    RewardScreen::Rebind(mClose, [this] { OnClickClose(mClose); });
    return mGo;
}

// The reported action is 1 for an opening, 2 for the go button and 3 for the close button.
void LocalPlovinViewModule::Report(int action) {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_MAILBOX,
                              "proid=" + std::to_string(kLevel) + "&aciton=" + std::to_string(action), true);
}

void LocalPlovinViewModule::OnOpen() {
    // Counted at opening, not at a tap, so a page closed at once has still used up its turn.
    // Without the data module the page opens uncounted.
    if (auto* data = Singleton<DataModuleManager>::GetSingleton().GetDataModule<LocalPlovinDataModule>(
            DataNames::LocalPlovinDataModule))
        data->SetShowed();
    if (mTextureLevel)
        mTextureLevel->mainTexture = ImageTools::GetWorldOwnTexture(kLevel, ImageTools::kDefaultWorldPath);
    LanguageManager::SetUILabelText(kNewLevelText, mLabelNewLevel);
    LanguageManager::SetUILabelText(kGoText, mLabelGo);
    Report(1);
}

void LocalPlovinViewModule::OnClickGo(const engine::Ref<engine::GameObject>&) {
    // The page is closed before the menu moves, so the jump does not run beneath an open page.
    Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName());
    GameTools::JumpToLevelInMenu(kLevel, true);
    Report(2);
}

void LocalPlovinViewModule::OnClickClose(const engine::Ref<engine::GameObject>&) {
    Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName());
    Report(3);
}

void LocalPlovinViewModule::OnClose() {
    RewardScreen::Release(mGo, kTemplate, true);
    // These point into the released root, so they are emptied with it; OnCreate finds them again
    // in the next copy.
    mBtnGo = mClose = {};
    mTextureLevel = {};
    mLabelGo = mLabelNewLevel = {};
}

}  // namespace game
