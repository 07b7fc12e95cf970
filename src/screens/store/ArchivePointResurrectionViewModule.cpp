/*
 * Offers a choice of ways to go on from a checkpoint after a run ends. Bind finds the widgets and
 * ties each button to its handler, OnOpen follows the revive heart's count-down, and Refresh
 * decides what is visible from the current heart state. Free, heart, video and diamond continues
 * differ in what they take, but all meet in Resume, which closes the screen and hands over to
 * ContinueOffer. Video and diamond continues finish later, in Ads_Call_Success or in the callback
 * given to DiamondManager. The daily records behind the video and buy limits are kept through
 * ContinueOffer.
 */
#include "screens/store/ArchivePointResurrectionViewModule.h"

#include <algorithm>

#include "config/LocalModelManager.h"
#include "engine/core/Text.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "outcome/PropReviveHeart.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerDataModule.h"
#include "run/GameManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "screens/store/ContinueDataModules.h"
#include "screens/store/ContinueOffer.h"
#include "screens/store/DiamondManager.h"
#include "screens/store/OfferTexts.h"
#include "services/monetisation/ADUtils.h"
#include "state/PropUtil.h"

namespace game {

namespace {
using Key = EncodeConfig::Key;
using Offer = ArchivePointResurrectionDataModule;

// Asked afresh on each call, so the answer follows the world being played and a heart state that
// changes while the screen is open.
PropDataModel WorldModel() {
    return PropReviveHeart::PropFuHuo().GetPropDataModel(GameManager::WorldNum(), GameManager::WorldSmallNum);
}

void Show(const engine::Ref<engine::GameObject>& object, bool show) {
    if (object) ViewTools::SetActive(object, show);
}

// A count-down's seconds as "mm:ss".
std::string ClockText(int64_t seconds) {
    // Clamped so a tick below zero reads "00:00". Minutes are not folded into hours: 125 seconds
    // give "02:05" and 3600 give "60:00".
    seconds = std::max<int64_t>(seconds, 0);
    return TextFormat::FormatDigits(static_cast<int>(seconds / 60), 2) + ":" +
           TextFormat::FormatDigits(static_cast<int>(seconds % 60), 2);
}
}  // namespace

ArchivePointResurrectionViewModule::ArchivePointResurrectionViewModule()
    : OfferScreen(ViewsName::ArchivePointResurrectionViewModule, "ArchivePointResurrectionUI") {}

void ArchivePointResurrectionViewModule::Bind(const ViewTools::GameObjectsByName& objects) {
    ShowText(objects, "label_title", kContinueTitleText);
    m_heartLabel = StoreScreen::Find<ui::Label>(objects, "label_heart");
    m_timeLabel = StoreScreen::Find<ui::Label>(objects, "label_time");
    auto find = [&objects](const char* name) {
        const auto found = objects.find(name);
        return found == objects.end() ? engine::Ref<engine::GameObject>() : found->second;
    };
    m_free = find("btn_free");
    m_heart = find("btn_heart");
    m_video = find("btn_video");
    m_buy = find("btn_buy");
    StoreScreen::OnClick(objects, "btn_free", [this] { OnClickFree(); });
    StoreScreen::OnClick(objects, "btn_heart", [this] { OnClickHeart(); });
    StoreScreen::OnClick(objects, "btn_video", [this] { OnClickVideo(); });
    StoreScreen::OnClick(objects, "btn_buy", [this] { OnClickBuy(); });
    StoreScreen::OnClick(objects, "btn_close", [this] { OnClickClose(); });
}

void ArchivePointResurrectionViewModule::OnOpen() {
    Offer::canPhysicisReturn = true;
    // The time shows while a timed heart counts down.
    ViewTools::SetTextOrHide(m_timeLabel, "");
    auto& heart = PropReviveHeart::PropFuHuo();
    // The earlier subscription is handed in before m_subscription is overwritten, since afterwards
    // nothing here could name it.
    heart.ReDelegate(m_subscription);
    // The callbacks hold this, so OnClose has to hand the same subscription back. finish and clear
    // redraw because IsFree may answer differently once the count-down is over.
    m_subscription = heart.ADDDelegate({
        .second = [this](int, int64_t time) { ViewTools::SetTextOrHide(m_timeLabel, ClockText(time)); },
        .finish = [this](int) { Refresh(); },
        .stop = nullptr,
        .clear = [this](int) { Refresh(); },
    });
    // Counted here and not in Refresh, which runs again when the count-down ends and would count
    // one opening twice. An opening with a free continue or a held heart uses up none of the day's
    // buy offers.
    const bool offersBuy = !IsFree() && PropUtil::Get_Fuhuo() <= 0 && Offer::CanShowBuy();
    if (offersBuy) ContinueOffer::CountDaily(Key::KEY_ARCHIVING_SHOW_BUY_TIME);
    Refresh();
}

void ArchivePointResurrectionViewModule::OnClose() {
    PropReviveHeart::PropFuHuo().ReDelegate(m_subscription);
}

bool ArchivePointResurrectionViewModule::IsFree() {
    switch (WorldModel().propUseState) {
        case PropUseState::Infinite:
        case PropUseState::Global:
        case PropUseState::Time:
            return true;
        default:
            return false;
    }
}

void ArchivePointResurrectionViewModule::Refresh() {
    const bool free = IsFree();
    const int hearts = PropUtil::Get_Fuhuo();
    Show(m_free, free);
    Show(m_heart, !free && hearts > 0);
    Show(m_video, !free && Offer::CanShowVideo());
    Show(m_buy, !free);
    ViewTools::SetTextOrHide(m_heartLabel, free ? std::string() : OfferTexts::Held(hearts));
    // Looked up on each redraw and skipped when the template has no such label.
    if (auto price = StoreScreen::Find<ui::Label>(Objects(), "label_price"))
        price->SetText(std::to_string(UnlimitedPrice(DifficultyOf(GameManager::WorldNum()))));
    // Must follow the Show calls, as the grid is arranged from the choices now visible.
    StoreScreen::LayOut(Objects(), "buttons");
}

// The common end of every accepted continue. Callers take the payment or grant the reward first,
// because the run goes on from here.
void ArchivePointResurrectionViewModule::Resume() {
    Close();
    ContinueOffer::Continue(EArchivingType::ArchivingPoint);
}

void ArchivePointResurrectionViewModule::OnClickFree() {
    // Asked again at the click: the free time may have ended since the buttons were drawn.
    if (IsFree()) Resume();
}

void ArchivePointResurrectionViewModule::OnClickHeart() {
    // The count is read again rather than taken from the label, so with none left the click does
    // nothing and the stock cannot go below zero.
    const int hearts = PropUtil::Get_Fuhuo();
    if (hearts <= 0) return;
    PropUtil::Set_Fuhuo(hearts - 1);
    Resume();
}

void ArchivePointResurrectionViewModule::OnClickVideo() {
    if (!Offer::CanShowVideo()) return;
    // Only starts the video. The count, the lives and the continue wait for Ads_Call_Success, so
    // an unfinished video costs nothing from the daily limit.
    ADUtils::NewShowAd(Offer::kVideoScene, ADUtils::TYPE_AD_VIDEO, -1);
}

void ArchivePointResurrectionViewModule::Ads_Call_Success(int scene) {
    // Other scenes' videos can be reported to this receiver too; without this test they would
    // grant a continue.
    if (scene != Offer::kVideoScene) return;
    ContinueOffer::CountDaily(Key::KEY_ARCHIVING_SHOW_AD_TIME);
    const auto lives =
        engine::text::ParseInt(EncodeConfig::GetConfigUnecode(Key::KEY_ARCHIVING_FREE_BALL, kFreeLives));
    // kFreeLives covers a missing setting, while the 3 here covers a stored text that does not
    // read as an integer.
    PropUtil::addProp(PropUtil::ID_BALL, lives.value_or(3));
    Offer::showVideo = true;
    Resume();
}

// Nothing was taken when the video started, so there is nothing to give back and the offer stays
// open.
void ArchivePointResurrectionViewModule::Ads_Call_Failure(int /*scene*/) {}

int ArchivePointResurrectionViewModule::UnlimitedPrice(int difficulty) {
    if (difficulty < 2) return 60;
    return difficulty < 4 ? 120 : 180;
}

int ArchivePointResurrectionViewModule::DifficultyOf(int world) {
    const auto& rows =
        Singleton<LocalModelManager>::GetSingleton().GetLevels_LevelAttributeModelInstance().GetAllElements();
    // The first row with the world's number wins. A world without a row falls through to
    // difficulty 1, which UnlimitedPrice turns into 60 diamonds.
    for (const auto& row : rows)
        if (row.level == world) return row.LevelDifficulty;
    return 1;
}

void ArchivePointResurrectionViewModule::OnClickBuy() {
    const int world = GameManager::WorldNum();
    // The success callback may run much later, from the diamond shop after a pack was bought. It
    // therefore uses the level it is given and not the world read above.
    Singleton<DiamondManager>::GetSingleton().BuyLevelWithDiamond(
        world, UnlimitedPrice(DifficultyOf(world)),
        [this](int level) {
            PlayerDataModule().SetIsBuyOffGamesByWorld(level, true);
            Singleton<EventSystem>::GetSingleton().DispatchEvent(
                EventObject(LocalMessageType::CC_CLEAR_PROP_TIME, level));
            Resume();
        },
        [](int) { Views().OpenView(ViewsName::BuyDiamondViewModule); });
}

void ArchivePointResurrectionViewModule::OnClickClose() {
    if (!Offer::canPhysicisReturn) return;
    Close();
    ContinueOffer::ShowResult();
}

}  // namespace game
