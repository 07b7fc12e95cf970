/*
 * Shows the play-book screen with the current ticket count and offers a rewarded video for more.
 * OnCreate builds the root and the widget lookup over it, OnOpen fills the texts and binds the
 * buttons, and OnClose releases both along with the template. The try button only starts the video
 * and reports it; no ticket is added here.
 */
#include "screens/modes/GetPlayBookViewModule.h"

#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/modes/UnlockDataModule.h"
#include "screens/store/StoreScreen.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LevelCatalogueData.h"

namespace game {

std::string GetPlayBookViewModule::GetName() {
    return ViewsName::GetPlayBookViewModule;
}

// Levels without a case of their own share scene 20: level 47 gives 15, while level 48 gives 20.
int GetPlayBookViewModule::TrialScene(int level) {
    switch (level) {
        case 46:
            return 13;
        case 47:
            return 15;
        case 49:
            return 25;
        case 57:
            return 24;
        case 60:
            return 28;
        default:
            return 20;
    }
}

engine::Ref<engine::GameObject> GetPlayBookViewModule::OnCreate() {
    mGo = StoreScreen::Create(GetName(), "GetPlayBookUI").root;
    mWidgets = ModeWidgets(mGo);
    return mGo;
}

void GetPlayBookViewModule::OnOpen() {
    mWidgets.Bind("btn_try", [this] { OnClickTry(); });
    mWidgets.Bind("close", [this] { OnClickClose(); });
    mWidgets.Text("label_Titile", TextById(475));
    mWidgets.Text("label_content", TextById(468));
    mWidgets.Text("label_content2", TextById(469));
    mWidgets.Text("label_try_text", TextById(354));
    mWidgets.Text("tickets_num",
                  TextFormat::Format("x{0}", {std::to_string(UnlockDataModule::GetPlayBookNum())}));
}

void GetPlayBookViewModule::OnClose() {
    // The widgets were looked up under mGo, so they are let go before it is destroyed, and the
    // template is unloaded once its instance has been given up.
    mWidgets = ModeWidgets();
    engine::Destroy(mGo);
    ResourcesManager::Unload({kTemplatePath});
    ResourcesManager::UnloadUnusedAssets();
}

void GetPlayBookViewModule::OnClickTry() {
    // Checked first, so that neither analytics row is sent for a video that could not be shown.
    if (!ADUtils::adCanShow(ADUtils::SCENE_IP_LEVEL_IMAGE, ADUtils::TYPE_AD_VIDEO)) {
        ViewTools::ShowToast(TextById(470), 3);
        return;
    }
    ADUtils::showAd(ADUtils::SCENE_IP_LEVEL_IMAGE, ADUtils::TYPE_AD_VIDEO);
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_ADS, "scenes=57&action=4&source=0", true);
    // The trial analytics of the catalogue's level information, action 3.
    const int scene = TrialScene(shared::LevelInformationDataModule::currentLevel);
    // The press is reported twice, to the advert table and here to the activity table. For level
    // 46 this row reads "scenes=13&action=3&source=0".
    TabrelUtils::ReportTabrel(
        TabrelTable::ORVANTA_GAMES_ACTIVITY1,
        TextFormat::Format("scenes={0}&action={1}&source={2}", {std::to_string(scene), "3", "0"}), true);
}

void GetPlayBookViewModule::OnClickClose() {
    Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName());
}

}  // namespace game
