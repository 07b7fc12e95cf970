/*
 * Shows a gift box that shakes and opens, and grants its contents while the view is still opening.
 * The last message received picks the mode: in ClimbTower mode the amounts come from the tower's
 * current phase, otherwise the data module draws and grants one gift. From there two things run
 * side by side: the end of a tween reveals the close button, and a coroutine shakes the box and
 * swaps its picture. OnCreate must fill the widget table before OnOpen reads it, and OnClose uses
 * the same mode to choose which pictures to unload.
 */
#include "screens/catalogue/LevelRewardViewModule.h"

#include <cmath>
#include <numbers>

#include "config/LanguageManager.h"
#include "engine/core/Time.h"
#include "engine/media/Texture.h"
#include "framework/CoroutineManager.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "persistence/DataNames.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/DataModuleManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screens/catalogue/LevelRewardDataModule.h"
#include "screens/store/StoreScreen.h"
#include "state/OpenLevelRewardMessage.h"
#include "state/PropUtil.h"

namespace game {

namespace {
using Tower = shared::ClimbingTowerDataModule;
constexpr int kLevelRewardGetText = 262, kGroupText = 330, kGuidanceText = 342;
constexpr float kShakeDelay = 1.5f, kShakeSeconds = 1, kShakeDegrees = 5, kFrontDelay = 0.2f;

std::string LevelRewardText(int id) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByID(id);
}

// Both overloads skip an empty reference, so a widget absent from the layout is simply not shown.
void LevelRewardShow(const engine::Ref<engine::GameObject>& object, bool show = true) {
    if (object) object->SetActive(show);
}

template <class T>
void LevelRewardShow(const engine::Ref<T>& widget, bool show = true) {
    if (widget) widget->gameObject()->SetActive(show);
}

// One kind of tower reward: its amount, the item it grants and its widgets'
// name stem ("sprite_<stem>_50", "label_<stem>_num_50"), in layout order.
struct TowerKind {
    // A pointer to member lets one loop in SetReward read a different field of the reward for each
    // row of the table.
    int Tower::Reward::*amount;
    int item;
    const char* stem;
};
// The order matters on screen: SetReward walks the table from the top and gives each non-zero
// amount the next slot to the right.
constexpr TowerKind kTowerKinds[] = {
    {&Tower::Reward::health, PropUtil::ID_BALL, "health"},
    {&Tower::Reward::heart, PropUtil::ID_FUHUO, "heart"},
    {&Tower::Reward::levelFrag, PropUtil::ID_LEVEL_FRAG, "level_frag"},
    {&Tower::Reward::roleFrag, PropUtil::ID_ROLE_FRAG, "role_frag"},
    {&Tower::Reward::shield, PropUtil::ID_SHIELD, "shield"},
};
}  // namespace

void LevelRewardViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW, this);
}

void LevelRewardViewModule::HandleEvent(const EventObject& eventObject) {
    if (static_cast<LocalMessageType>(eventObject.m_eventId) != LocalMessageType::CC_OPEN_LEVEL_REWARD_VIEW)
        return;
    if (auto message = eventObject.GetPayload<OpenLevelRewardMessage>()) {
        // The mode and index stay in the members until the next message. OnOpen, the shake
        // coroutine and OnClose all read the mode, so it has to arrive before the view opens.
        mOpenType = static_cast<EOpenType>(message->mType);
        mlevelIndex = message->mLevelIndex;
    }
}

engine::Ref<engine::GameObject> LevelRewardViewModule::OnCreate() {
    auto built = StoreScreen::Create(GetName(), "LevelRewardUI");
    mGO = built.root;
    // The table is kept for the life of the view because SetReward looks widgets up by names it
    // builds at run time.
    m_objects = built.objects;
    const auto& objects = m_objects;
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<LevelRewardDataModule>(
        DataNames::LevelRewardDataModule);
    mTexGiftBox = StoreScreen::Find<ui::TextureWidget>(objects, "texture_gift_box");
    mTSLight = StoreScreen::Find<ui::TweenScale>(objects, "light");
    mTALightBg = StoreScreen::Find<ui::TweenAlpha>(objects, "light_bg");
    mTSClimbTower = StoreScreen::Find<ui::TweenScale>(objects, "climb_tower_reward");
    mSpriteShop = StoreScreen::Find<ui::Sprite>(objects, "sprite_shop");
    mSpriteFrag = StoreScreen::Find<ui::Sprite>(objects, "sprite_frag");
    mSpriteSuperHeart = StoreScreen::Find<ui::Sprite>(objects, "sprite_super_heart");
    mLabelNum = StoreScreen::Find<ui::Label>(objects, "label_num");
    mBgFront = ViewTools::GetObjectOf(objects, "bg_front");
    mLabelGuidence = StoreScreen::Find<ui::Label>(objects, "label_guidence");
    mClose = ViewTools::GetObjectOf(objects, "btn_go");
    mBtnLabel = StoreScreen::Find<ui::Label>(objects, "label_go");
    mPercent50 = ViewTools::GetObjectOf(objects, "percent50");
    mPercent100 = ViewTools::GetObjectOf(objects, "percent100");
    mLabelExplain50 = StoreScreen::Find<ui::Label>(objects, "label_explain_50");
    mLabelExplain100 = StoreScreen::Find<ui::Label>(objects, "label_explain_100");
    StoreScreen::OnClick(objects, "btn_go", [this] { OnClickClose(mClose); });
    return mGO;
}

void LevelRewardViewModule::OnOpen() {
    LevelRewardShow(mTexGiftBox);
    // Shared by both modes and run from a tween's end, so the button appears only after that
    // animation. It captures this and is copied into the callbacks, which outlive this call.
    auto showClose = [this] {
        LevelRewardShow(mClose);
        LanguageManager::SetUILabelText(kLevelRewardGetText, mBtnLabel);
    };
    if (mOpenType == EOpenType::ClimbTower) {
        SetGiftBox(true);
        const auto rewards = Tower::Rewards();
        // Entry 0 is the 50 % reward and entry 1 the 100 % one. A list shorter than expected
        // yields a default Reward instead of an out-of-range read.
        const auto reward = [&rewards](size_t index) {
            return index < rewards.size() ? rewards[index] : Tower::Reward{};
        };
        switch (Tower::CurrentPhase()) {
            case Tower::EPhase::Reward_Double:
                SetReward(reward(0), true);
                SetReward(reward(1), false);
                break;
            case Tower::EPhase::Reward_100:
                // Only the 100 % panel is shown in this phase, so it moves into the place of the
                // 50 % panel, which is not switched on here.
                SetReward(reward(1), false);
                if (mPercent50 && mPercent100)
                    mPercent100->transform()->SetLocalPosition(mPercent50->transform()->localPosition());
                break;
            case Tower::EPhase::Reward_50:
                SetReward(reward(0), true);
                break;
            default:
                break;
        }
        if (mTSLight) LevelRewardShow(mTSLight, false);
        if (mTSClimbTower) mTSClimbTower->onFinished.AddOnce(showClose);
    } else {
        if (mTexGiftBox && mData)
            mTexGiftBox->mainTexture = ResourcesManager::Load<engine::Texture>(mData->redClosePath);
        int num = 0;
        // The gift is already granted when this returns. The code below only displays it, so
        // closing the view early does not lose it.
        const auto kind = LevelRewardDataModule::GetReward(num);
        if (mLabelNum) mLabelNum->SetText(TextFormat::Format("x{0}", {std::to_string(num)}));
        using Kind = LevelRewardDataModule::ERewardType;
        auto shop = [this](const char* sprite) {
            LevelRewardShow(mSpriteShop);
            if (mSpriteShop) mSpriteShop->spriteName = sprite;
        };
        switch (kind) {
            case Kind::ball:
                shop("ball_1");
                break;
            case Kind::frag:
                LevelRewardShow(mSpriteFrag);
                break;
            case Kind::shield:
                shop("shield_1");
                break;
            case Kind::heart:
                shop("fuhuo");
                break;
            case Kind::superheart:
                LevelRewardShow(mSpriteSuperHeart);
                break;
        }
        if (mTSClimbTower) LevelRewardShow(mTSClimbTower, false);
        if (mTSLight)
            mTSLight->onFinished.AddOnce([this, showClose] {
                LanguageManager::SetUILabelText(kGuidanceText, mLabelGuidence);
                LevelRewardShow(mLabelGuidence);
                showClose();
            });
    }
    // Registered under a fixed key so that OnClose can stop it by the same key if the view closes
    // before the box has opened.
    CoroutineManager::CreateCoroutine(CoroutineManagerType::WAIT_FOR_RECOMMEND_LEVEL_REWARD_SHAKE,
                                      WaitForShake());
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_HIDE_GIF));
}

// Levels are paired by colour: 1 and 2 green, 3 and 4 blue, 5 and 6 red. Index 3 with isClose true
// loads blueClosePath. For an index outside 1 to 6 the path stays empty, and both the picture and
// the remembered paths are left as they were.
void LevelRewardViewModule::SetGiftBox(bool isClose) {
    if (!mData) return;
    std::string path;
    if (mlevelIndex == 1 || mlevelIndex == 2)
        path = isClose ? mData->greenClosePath : mData->greenOpenPath;
    else if (mlevelIndex == 3 || mlevelIndex == 4)
        path = isClose ? mData->blueClosePath : mData->blueOpenPath;
    else if (mlevelIndex == 5 || mlevelIndex == 6)
        path = isClose ? mData->redClosePath : mData->redOpenPath;
    // The path is remembered per state because OnClose unloads the closed and open pictures by
    // these names.
    if (path.empty()) return;
    (isClose ? mClosePath : mOpenPath) = path;
    if (mTexGiftBox) mTexGiftBox->mainTexture = ResourcesManager::Load<engine::Texture>(path);
}

// Shows one panel and grants its contents in the same pass, so each call adds the items again. It
// must run once per reward and opening.
void LevelRewardViewModule::SetReward(const Tower::Reward& reward, bool isHalf) {
    const std::string suffix = isHalf ? "_50" : "_100";
    LevelRewardShow(isHalf ? mPercent50 : mPercent100);
    if (auto heading = isHalf ? mLabelExplain50 : mLabelExplain100)
        heading->SetText(TextFormat::Format(LevelRewardText(kGroupText), {isHalf ? "50" : "100"}));
    // Slots count from -1, which puts the first three sprites at -intervalPos, 0 and +intervalPos.
    // With only heart and shield non-zero, heart takes -1 and shield 0.
    int slot = -1;
    // The grant does not depend on the lookups: if a sprite or label is missing, the item is still
    // added and the slot still used up.
    auto place = [this, &slot](const std::string& spriteName, const std::string& labelName, int amount,
                               int item, int granted) {
        if (auto sprite = ViewTools::GetObjectOf(m_objects, spriteName)) {
            sprite->SetActive(true);
            sprite->transform()->SetLocalPosition({static_cast<float>(slot * intervalPos), 0, 0});
        }
        if (auto label = StoreScreen::Find<ui::Label>(m_objects, labelName))
            label->SetText("x" + std::to_string(amount));
        PropUtil::addProp(item, granted);
        ++slot;
    };
    for (const TowerKind& kind : kTowerKinds) {
        const int amount = reward.*kind.amount;
        // A zero amount is skipped before place runs, so it leaves no gap in the row and its
        // sprite is not switched on.
        if (amount == 0) continue;
        // The 100 % heart sprite's name ends in a blank in the layout.
        const std::string sprite = std::string("sprite_") + kind.stem + suffix +
                                   (!isHalf && std::string(kind.stem) == "heart" ? " " : "");
        place(sprite, std::string("label_") + kind.stem + "_num" + suffix, amount, kind.item, amount);
    }
    // The new role is a flag, not an amount, so it sits outside the table and takes the slot after
    // the last item, in the 100 % panel only.
    if (!isHalf && reward.newRole)
        place("sprite_new_role_100", "label_new_role_num_100", 1, PropUtil::ID_WystraBall, 1);
}

// Timeline after opening: 1.5 seconds of rest, about 1 second of shaking, the picture swap, then
// bg_front 0.2 seconds later.
engine::Routine LevelRewardViewModule::WaitForShake() {
    co_await engine::Seconds{kShakeDelay};
    float t = 0;
    co_await engine::NextFrame{};
    while (true) {
        t += engine::Time::delta();
        // The angle follows a sine with five full swings a second, between -5 and 5 degrees. At t
        // = 0.05 the sine's argument is half pi, which gives the full 5 degrees.
        if (mTexGiftBox)
            mTexGiftBox->transform()->SetLocalEulerAngles(
                {0, 0, kShakeDegrees * std::sin(10 * std::numbers::pi_v<float> * t)});
        if (t >= kShakeSeconds) break;
        co_await engine::NextFrame{};
    }
    // Tower boxes take the open picture of their colour, which also records mOpenPath. The other
    // mode uses the red box, matching the closed one set in OnOpen.
    if (mOpenType == EOpenType::ClimbTower)
        SetGiftBox(false);
    else if (mTexGiftBox && mData)
        mTexGiftBox->mainTexture = ResourcesManager::Load<engine::Texture>(mData->redOpenPath);
    co_await engine::Seconds{kFrontDelay};
    LevelRewardShow(mBgFront);
}

void LevelRewardViewModule::OnClickClose(const engine::Ref<engine::GameObject>&) {
    Singleton<ViewModuleManager>::GetSingleton().CloseView(GetName());
}

void LevelRewardViewModule::OnClose() {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_CLOSE_LEVEL_REWARD_VIEW));
    // The coroutine is stopped before the object is destroyed, because on resuming it would turn
    // and retexture the gift box.
    CoroutineManager::DestroyCoroutine(CoroutineManagerType::WAIT_FOR_RECOMMEND_LEVEL_REWARD_SHAKE);
    if (mGO) engine::Destroy(mGO);
    mGO = {};
    m_objects.clear();
    ResourcesManager::Unload({kTemplate});
    if (mOpenType == EOpenType::ClimbTower) {
        std::vector<std::string> boxes;
        // A path is empty while its picture has not been set, for instance mOpenPath when a first
        // opening is closed before the shake ends, so empty ones are left out.
        for (const auto& path : {mClosePath, mOpenPath})
            if (!path.empty()) boxes.push_back(path);
        ResourcesManager::Unload(boxes);
    }
    ResourcesManager::UnloadUnusedAssets();
}

}  // namespace game
