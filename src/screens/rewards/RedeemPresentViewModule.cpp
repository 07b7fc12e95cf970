/*
 * Runs a celebration as a chain of tweener finish handlers. OnCreate builds the root and holds
 * back the background fade; OnOpen attaches the handlers and picks title and picture from
 * m_ShowType and unlockLevel. The star's end then starts the fade and, beside it, a routine that
 * sends the banner back. The fade's end runs the waiting callback and closes the screen, so that
 * last step depends on the star having finished.
 */
#include "screens/rewards/RedeemPresentViewModule.h"

#include "config/LanguageManager.h"
#include "framework/CoroutineManager.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "persistence/DataNames.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screens/rewards/RoleFragCollectDataModule.h"
#include "screens/rewards/RoleTexts.h"
#include "screens/store/StoreScreen.h"
#include "state/LevelCatalogueData.h"

namespace game {

namespace {
// A level's name has the text id kLevelNameBase + level: level 5 reads text 10005.
constexpr int kRewardTitle = 451, kLevelTitle = 311, kLevelNameBase = 10000;

// Switches the widget's whole object, not just the widget, and skips a null reference.
template <class T>
void RedeemPresentShow(const engine::Ref<T>& widget, bool show) {
    if (widget) widget->gameObject()->SetActive(show);
}
}  // namespace

bool RedeemPresentViewModule::IsOpen() const {
    return Views().IsOpened("RedeemPresentViewModule");
}

engine::Ref<engine::GameObject> RedeemPresentViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "RedeemRolePresentUI");
    mGo = built.root;
    mDic = built.objects;
    mRoleFragData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
        DataNames::RoleFragCollectDataModule);
    // The object sprite_light carries both a sprite and a position tweener, so it is looked up
    // once for each.
    mSpriteLight = StoreScreen::Find<ui::Sprite>(mDic, "sprite_light");
    mTPSpriteLight = StoreScreen::Find<ui::TweenPosition>(mDic, "sprite_light");
    mTABg = StoreScreen::Find<ui::TweenAlpha>(mDic, "sprite_bg");
    mTSStar = StoreScreen::Find<ui::TweenScale>(mDic, "sprite_star");
    mLabelTitle = StoreScreen::Find<ui::Label>(mDic, "label_title");
    mTPBanner = StoreScreen::Find<ui::TweenPosition>(mDic, "sprite_banner");
    mParticel = StoreScreen::Find<engine::ParticleSystem>(mDic, "lihua");
    mSpriteRole = StoreScreen::Find<ui::Sprite>(mDic, "sprite_role");
    mTextureRole = StoreScreen::Find<ui::TextureWidget>(mDic, "texture_role");
    // The fade waits for the star: the template's tweeners all start with
    // the root, so this one is held until OnStarScaleFinished plays it.
    if (mTABg) mTABg->enabled = false;
    return mGo;
}

void RedeemPresentViewModule::OnOpen() {
    if (mTPBanner) {
        // Only the banner's first run (sliding in) sets off the fireworks;
        // its return plays the same tweener in reverse.
        mTPBanner->onFinished.Add([this] {
            if (mParticel) {
                mParticel->gameObject()->SetActive(true);
                mParticel->Play();
            }
            // Emptying the list here is what makes the handler run once; without it, PlayReverse
            // in MoveBannerBack would set it off again.
            if (mTPBanner) mTPBanner->onFinished.Clear();
        });
    }
    if (mTPSpriteLight) mTPSpriteLight->onFinished.Add([this] { OnMoveLightFinished(); });
    if (mTABg) mTABg->onFinished.Add([this] { OnBgAlphaFinished(); });
    if (mTSStar) mTSStar->onFinished.Add([this] { OnStarScaleFinished(); });

    // Both pictures start hidden, so the reward form shows neither and the other forms switch on
    // just the one they fill.
    RedeemPresentShow(mSpriteRole, false);
    RedeemPresentShow(mTextureRole, false);
    auto& texts = Singleton<LanguageManager>::GetSingleton();
    // The reward form wins when unlockLevel is set too; the callback still runs at the fade's end,
    // as that step doesn't look at m_ShowType.
    if (m_ShowType == ShowType::Reward) {
        LanguageManager::SetUILabelText(kRewardTitle, mLabelTitle);
    } else if (unlockLevel) {
        // The level form, selected by the level information page: the
        // unlocked trial level's redeem picture and its name in the title.
        const int level = shared::LevelInformationDataModule::currentLevel;
        const auto& trials = shared::LevelInformationDataModule::levelExperienceDic;
        // A level missing from the table gets no picture, but its title is still set below.
        if (auto trial = trials.find(level); trial != trials.end() && mTextureRole) {
            mTextureRole->mainTexture =
                ResourcesManager::Load<engine::Texture>(trial->second.redeemLevelIconPath);
            RedeemPresentShow(mTextureRole, true);
        }
        if (mLabelTitle)
            mLabelTitle->SetText(TextFormat::Format(
                texts.GetInfoByIDOr(kLevelTitle, "", "RedeemPresentViewModule"),
                {texts.GetInfoByIDOr(kLevelNameBase + level, "", "RedeemPresentViewModule")}));
    } else {
        // The role form: the centred role's sprite and its name in the title.
        // The role openers show the reward form, so no opener selects it.
        const int role = mRoleFragData ? mRoleFragData->CenterType() : 0;
        const auto& roles = RoleFragCollectDataModule::mDicMessage;
        // Without the data module the role is 0. A role not in the table leaves the picture hidden
        // and the title as the template has it.
        if (const auto found = roles.find(role); found != roles.end()) {
            if (mSpriteRole) mSpriteRole->spriteName = found->second.RoleName();
            RedeemPresentShow(mSpriteRole, true);
            if (mLabelTitle)
                mLabelTitle->SetText(
                    TextFormat::Format(texts.GetInfoByIDOr(kLevelTitle, "", "RedeemPresentViewModule"),
                                       {RoleTexts::Title(found->second.TitleID())}));
        }
    }
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_HIDE_GIF));
}

void RedeemPresentViewModule::OnMoveLightFinished() {
    RedeemPresentShow(mSpriteLight, false);
}

void RedeemPresentViewModule::OnStarScaleFinished() {
    // Fade and banner delay run side by side, neither waiting for the other, so the screen may
    // already be closed when the delay ends.
    if (mTABg) mTABg->PlayForward();
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_MOVE_REDEEM_BANNER, MoveBannerBack());
}

engine::Routine RedeemPresentViewModule::MoveBannerBack() {
    co_await engine::Seconds{kBannerBackDelay};
    // OnClose doesn't reset mTPBanner, so the reference alone can't tell whether the screen is
    // still up; the open check does.
    if (IsOpen() && mTPBanner) mTPBanner->PlayReverse();
}

void RedeemPresentViewModule::OnBgAlphaFinished() {
    if (unlockLevel && callBack) {
        // Moved out and cleared before the call, so it runs once and a new callback set during the
        // call isn't wiped afterwards. The screen is still open at this point.
        auto call = std::move(callBack);
        callBack = nullptr;
        call();
    }
    Views().CloseView(GetName());
}

void RedeemPresentViewModule::OnClose() {
    if (mGo) engine::Destroy(mGo);
    mGo = {};
    mDic.clear();
    ResourcesManager::Unload({kTemplate});
    // Cleared so that the next opening doesn't take the level form by accident. m_ShowType keeps
    // its value, which is why an opener sets it beforehand.
    unlockLevel = false;
}

}  // namespace game
