/*
 * Copies the shield, levitate and ball counts from the player's state into three labels. The
 * constructor subscribes to two events, finds the labels by object name and fills them; later
 * events of either kind run the same RefreshUI through HandleEvent. No count is stored here, so a
 * refresh reads the state anew. The add buttons change no count and just call the callback set by
 * the owner.
 */
#include "screens/menu/LogoTopItem.h"

#include "engine/core/Transform.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewTools.h"
#include "services/bridge/NativeUtils.h"
#include "state/PlayerProfiler.h"
#include "state/PropUtil.h"
#include "state/PropsShieldShared.h"

namespace game {

namespace {
const engine::Vector3 kTallScreenPosition{0, -64, 0};
const engine::Vector3 kLivesPosition{0, -20, 0};
// The infinity sign is drawn at more than twice the size of the digits, so it sits 6 units lower.
const engine::Vector3 kInfiniteLivesPosition{0, -26, 0};
// (the home page is drawn at two thirds: 32 reads 12 pixels high in a landscape window)
constexpr int kLivesFontSize = 32;
constexpr int kInfiniteLivesFontSize = 66;
}  // namespace

LogoTopItem::LogoTopItem(engine::Ref<engine::GameObject> root) : gameobj(std::move(root)) {
    if (gameobj && NativeUtils::IsIphoneX()) gameobj->transform()->SetLocalPosition(kTallScreenPosition);
    RegisterMessage();
    FindChild();
    RefreshUI();
}

void LogoTopItem::RegisterMessage() {
    auto& bus = Singleton<EventSystem>::GetSingleton();
    bus.SubscribeEvent(LocalMessageType::CC_PROP_REFRESH, this);
    bus.SubscribeEvent(LocalMessageType::CC_INFINITE, this);
}

void LogoTopItem::FindChild() {
    if (!gameobj) return;
    const auto map = ViewTools::CollectAllGameObjects(gameobj);
    shieldCount = ViewTools::GetComponentOf<ui::Label>(map, "shieldcount");
    levitateCout = ViewTools::GetComponentOf<ui::Label>(map, "levitatecount");
    ballCount = ViewTools::GetComponentOf<ui::Label>(map, "ballcount");
    // The callback is read at the tap, so the owner can set action after construction; until then
    // a tap does nothing.
    ViewTools::subscribeButtonEvent(ViewTools::GetObjectOf(map, "addshield"), [this] { ShieldAddBtn(); });
    ViewTools::subscribeButtonEvent(ViewTools::GetObjectOf(map, "addlevitate"), [this] { LevitateAddBtn(); });
}

std::string LogoTopItem::CountText(int count) {
    // 999 is shown as it is, and 1000 becomes 999+.
    return count >= kMaxShown ? kManyText : std::to_string(count);
}

void LogoTopItem::RefreshUI() {
    if (shieldCount) shieldCount->SetText(CountText(shared::PropsShield::ShieldLeft()));
    if (levitateCout) levitateCout->SetText(CountText(PropUtil::Get_Levitate()));
    if (!ballCount) return;
    ballCount->SetText(CountText(PropUtil::Get_Ball()));
    ballCount->transform()->SetLocalPosition(kLivesPosition);
    ballCount->SetFontSize(kLivesFontSize);
    // Overrides the plain look set just above, so without premium the label returns to digits,
    // size and place.
    if (PlayerProfiler::HavePurchasedPremium()) {
        ballCount->SetText(kInfiniteText);
        ballCount->transform()->SetLocalPosition(kInfiniteLivesPosition);
        ballCount->SetFontSize(kInfiniteLivesFontSize);
    }
}

void LogoTopItem::HandleEvent(const EventObject& eventObject) {
    const auto id = static_cast<LocalMessageType>(eventObject.m_eventId);
    if (id == LocalMessageType::CC_PROP_REFRESH || id == LocalMessageType::CC_INFINITE) RefreshUI();
}

void LogoTopItem::ShieldAddBtn() {
    if (action) action();
}

void LogoTopItem::LevitateAddBtn() {
    if (action) action();
}

}  // namespace game
