/*
 * Shows the recommended level that the data module stored in the config, and hands the player's
 * choice to the menu. OnCreate builds the widgets and binds the two buttons, then OnOpen reads the
 * level and fills in picture, texts and colours. The level travels only through the config key, so
 * it must be stored before the view opens. Play passes it on through a shared field that is set
 * before the menu view is opened.
 */
#include "screens/catalogue/RecommendLevelViewModule.h"

#include "config/LanguageManager.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/catalogue/RecommendLevelDataModule.h"
#include "screens/store/StoreScreen.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/LoginViewModuleShared.h"
#include "widgets/ImageTools.h"

namespace game {

namespace {
using Key = EncodeConfig::Key;
constexpr int kTitleText = 326, kExplainText = 327, kPlayText = 149;

// Action 10 is sent once the pop-up is filled and action 11 after play; closing sends nothing.
void Report(int level, int action) {
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_PRIZELEVEL,
                              "level=" + std::to_string(level) + "&action=" + std::to_string(action), true);
}

void Tint(const engine::Ref<ui::Sprite>& sprite, engine::Color colour) {
    if (sprite) sprite->color = colour;
}
}  // namespace

engine::Ref<engine::GameObject> RecommendLevelViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "RecommendLevelUI");
    mGO = built.root;
    const auto& objects = built.objects;
    mTextureLevel = StoreScreen::Find<ui::TextureWidget>(objects, "texture_level");
    mSpriteLight = StoreScreen::Find<ui::Sprite>(objects, "sprite_light");
    mLabelTitle = StoreScreen::Find<ui::Label>(objects, "label_title");
    mLabelSubTitle = StoreScreen::Find<ui::Label>(objects, "label_subtitle");
    mLabelExplain = StoreScreen::Find<ui::Label>(objects, "label_explain");
    mSpriteBannerBg = StoreScreen::Find<ui::Sprite>(objects, "banner");
    mSpriteFrontBg = StoreScreen::Find<ui::Sprite>(objects, "bg_front");
    mLabelPlay = StoreScreen::Find<ui::Label>(objects, "label_go");
    mGOBtn = ViewTools::GetObjectOf(objects, "btn_go");
    mBtnClose = ViewTools::GetObjectOf(objects, "close_pic");
    // The data module supplies only the colours, and OnOpen still works without it.
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RecommendLevelDataModule>(
        DataNames::RecommendLevelDataModule);
    StoreScreen::OnClick(objects, "close_pic", [this] { OnClickClose(mBtnClose); });
    StoreScreen::OnClick(objects, "btn_go", [this] { OnClickPlay(mGOBtn); });
    return mGO;
}

void RecommendLevelViewModule::OnOpen() {
    // Written before the level is checked, so an opening that closes at once also counts as shown.
    // RecommendLevelDataModule::CanShow refuses while this value is not "0".
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOWED_RECOMMEND_LEVEL_UI, "1");
    const std::string stored = EncodeConfig::GetConfigUnecode(Key::KEY_CURRENT_RECOMMEND_LEVEL, "0");
    mLevel = engine::text::ParseInt(stored).value_or(0);
    // Zero stands for a missing or unreadable stored level; there is nothing to show, so the view
    // closes without a report.
    if (mLevel == 0) {
        Views().CloseView(GetName());
        return;
    }
    if (mTextureLevel)
        mTextureLevel->mainTexture = ImageTools::GetWorldNodeTexture(mLevel, ImageTools::kDefaultWorldPath);

    LanguageManager::SetUILabelText(kTitleText, mLabelTitle);
    LanguageManager::SetUILabelText(kExplainText, mLabelExplain);
    LanguageManager::SetUILabelText(kPlayText, mLabelPlay);
    // Points into the module's map and stays null when the level has no row. The map is filled
    // once in the constructor, so the pointer holds for this method.
    const RecommendLevelDataModule::RecommendLevelAttribute* look = nullptr;
    if (mData)
        if (auto found = mData->levelAttributeDic.find(mLevel); found != mData->levelAttributeDic.end())
            look = &found->second;
    if (look) {
        if (mLabelTitle) mLabelTitle->color = look->mTitleColor;
        // The row's text id was built as kLevelNameText plus the level, so level 12 gives 10012,
        // the same id the branch without colours computes.
        LanguageManager::SetUILabelText(look->mLanguageId, mLabelSubTitle);
        if (mLabelSubTitle) mLabelSubTitle->color = look->mSubTitleColor;
        Tint(mSpriteLight, look->mOutlineColor);
        Tint(mSpriteBannerBg, look->mMidColor);
        Tint(mSpriteFrontBg, look->mFrontBgColor);
    } else {
        // No colour row: the template's colours stay, the subtitle is the
        // level's name all the same.
        Debuger::LogWarning("RecommendLevelViewModule: no colours for level " + std::to_string(mLevel));
        LanguageManager::SetUILabelText(RecommendLevelDataModule::kLevelNameText + mLevel, mLabelSubTitle);
    }
    Report(mLevel, 10);
}

// The level is copied before the views close, so the later steps do not depend on the member.
// m_NextToLevel must be set before the menu opens, so that the menu finds it there.
void RecommendLevelViewModule::OnClickPlay(const engine::Ref<engine::GameObject>&) {
    const int level = mLevel;
    Views().CloseAllView();
    shared::LoginViewModule::m_NextToLevel = level;
    Views().OpenView(ViewsName::LoginViewModule);
    Report(level, 11);
}

void RecommendLevelViewModule::OnClickClose(const engine::Ref<engine::GameObject>&) {
    Views().CloseView(GetName());
}

// The object is destroyed before its template is unloaded, and the reference is emptied so a
// second close does not destroy it again.
void RecommendLevelViewModule::OnClose() {
    if (mGO) engine::Destroy(mGO);
    mGO = {};
    ResourcesManager::Unload({kTemplate});
    ResourcesManager::UnloadUnusedAssets();
}

}  // namespace game
