/*
 * Exchanges a typed code for items with one web request. RedeemClick checks the connection and the
 * input, opens the busy screen and starts SendGet, which waits for the reply and passes its text
 * to Redeem. Redeem checks the whole reply, then grants, and its result decides the toast and
 * whether the screen closes. The busy screen is opened in one method and closed in another, so
 * each way out of SendGet after the reply has to close it.
 */
#include "screens/rewards/RedeemViewModule.h"

#include <optional>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "BuildSettings.h"
#include "dialogs/ViewTexts.h"
#include "dialogs/ViewToolsPopUps.h"
#include "engine/io/WebRequest.h"
#include "framework/CoroutineManager.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "numeric/Helpers.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "screens/rewards/RewardScreen.h"
#include "screens/store/StoreScreen.h"
#include "services/bridge/NativeUtils.h"
#include "services/online/BridgeAnswers.h"
#include "services/online/OnlineService.h"

namespace game {

// RequestAddress reads this anew for each request, so a changed value counts from the next tap.
// The path is appended directly and brings its own leading slash.
std::string RedeemViewModule::m_serviceAddress = std::string(BuildSettings::REDEEM_BASE_URL);

namespace {
constexpr int kRedeemButtonText = 118, kTitleText = 119, kFailText = 120, kDoneText = 121,
              kRequestFailText = 122;
constexpr int kOfflineText = 46, kOfflineButtonText = 58;

// A value that can't be read as text counts as no match, so a missing or odd field refuses the
// reply.
bool ReadsAs(const nlohmann::json& value, std::string_view text) {
    const auto read = OnlineJson::Text(value);
    return read && *read == text;
}
}  // namespace

void RedeemViewModule::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_REFRESH_LANGUAGE, this);
}

void RedeemViewModule::HandleEvent(const EventObject& eventObject) {
    if (static_cast<LocalMessageType>(eventObject.m_eventId) == LocalMessageType::CC_REFRESH_LANGUAGE)
        OnLanguageChange();
}

engine::Ref<engine::GameObject> RedeemViewModule::OnCreate() {
    m_gameobject = StoreScreen::Create(GetName(), kTemplate).root;
    init();
    return m_gameobject;
}

void RedeemViewModule::init() {
    // The name map is needed just for these lookups; the widgets used later are kept in members.
    const auto objects = ViewTools::CollectAllGameObjects(m_gameobject);
    CloseUISprite = StoreScreen::Find<ui::Sprite>(objects, "close");
    RedeemButtonUISprite = StoreScreen::Find<ui::Sprite>(objects, "RedeemButton_bg");
    RedeemButtonUILabel = StoreScreen::Find<ui::Label>(objects, "Label_click");
    TitleUILabel = StoreScreen::Find<ui::Label>(objects, "Label_Title");
    RedeemUIInput = StoreScreen::Find<ui::Input>(objects, "Input");
    StoreScreen::OnClick(objects, "close", [this] { CloseClick(); });
    StoreScreen::OnClick(objects, "RedeemButton_bg", [this] { RedeemClick(); });
}

void RedeemViewModule::OnOpen() {
    OnLanguageChange();
}

void RedeemViewModule::OnLanguageChange() {
    // OnClose resets this label, so a language event that arrives while the screen is closed
    // changes nothing.
    if (!TitleUILabel) return;
    SetLabelText(TitleUILabel, kTitleText);
    SetLabelText(RedeemButtonUILabel, kRedeemButtonText);
}

void RedeemViewModule::CloseClick() {
    Views().CloseView(GetName());
}

void RedeemViewModule::RedeemClick() {
    if (!Helpers::HasInternetConnection()) {
        ViewTools::ShowYesDialog(TextById(kOfflineText), TextById(kOfflineButtonText), nullptr, false);
        return;
    }
    const std::string code = RedeemUIInput ? RedeemUIInput->value() : std::string();
    // Stops before the busy screen opens and shows the same text as a refused code.
    if (code.empty()) {
        showToast(TextById(kFailText));
        return;
    }
    // Opened before the routine starts, because the routine closes it; the other way round, a
    // request that ended at once could leave it standing.
    Views().OpenView(ViewsName::ProcessViewModule);
    CoroutineManager::CreateCoroutine(CoroutineManagerType::REDEEM_CODE, SendGet(RequestAddress(code)));
}

void RedeemViewModule::showToast(const std::string& text) {
    NativeUtils::showToast(text);
}

std::string RedeemViewModule::RequestAddress(std::string_view code) {
    // Encoded twice: dump escapes the code for JSON, so AB12 gives {"c":"AB12"}, and FormEncode
    // then makes that text fit for a URL.
    const std::string data = nlohmann::json{{"c", std::string(code)}}.dump();
    return m_serviceAddress + std::string(kRequestPath) + "?" +
           engine::WebRequest::FormEncode({{"protocol_ver", std::string(PROTOCOL_VER)}, {"data", data}});
}

// Takes the address by value, since the routine goes on after RedeemClick has returned and its
// temporary string is gone.
engine::Routine RedeemViewModule::SendGet(std::string address) {
    auto request = engine::WebRequest::Get(address);
    // The online service's limits: a reply cannot hold the busy screen for ever.
    request->totalTimeout = 3 * OnlineService::m_timeoutSeconds;
    request->maxBytes = OnlineService::kMaxReplyBytes;
    co_await request->Send();
    const bool answered = request->result() == engine::WebResult::Success;
    Debuger::Log("Redeem url=" + address + " error=" + request->error() + " text=" + request->text());
    // This covers just the transfer, with its own toast; whether the service accepted the code is
    // for Redeem to find out.
    if (!answered) {
        Views().CloseView(ViewsName::ProcessViewModule);
        showToast(TextById(kRequestFailText));
        co_return;
    }
    const bool granted = Redeem(request->text());
    Views().CloseView(ViewsName::ProcessViewModule);
    if (granted) {
        showToast(TextById(kDoneText));
        // Closes on success alone; after a failure the screen stays, so the player can correct the
        // code and try again.
        Views().CloseView(GetName());
    } else {
        showToast(TextById(kFailText));
    }
}

bool RedeemViewModule::Redeem(std::string_view reply) {
    // With exceptions turned off, malformed text gives a discarded value, which the next check
    // catches together with non-object replies.
    const auto json = nlohmann::json::parse(reply, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Debuger::LogError("RedeemViewModule: the reply is no JSON object");
        return false;
    }
    const auto& data = OnlineJson::Member(json, "data");
    // The order matters: data is confirmed to be an object before its state is read.
    if (!ReadsAs(OnlineJson::Member(json, "res_code"), "0") ||
        !ReadsAs(OnlineJson::Member(json, "protocol_ver"), PROTOCOL_VER) || !data.is_object() ||
        !ReadsAs(OnlineJson::Member(data, "state"), "1"))
        return false;
    const auto& props = OnlineJson::Member(data, "prop");
    if (!props.is_array()) {
        Debuger::LogError("RedeemViewModule: an accepted reply without a prop list; nothing granted");
        return false;
    }
    // Filled completely before the first grant, so a bad element at the end can't leave the
    // earlier ones handed out. An empty list passes and returns true with nothing granted.
    std::vector<std::pair<int32_t, int32_t>> items;
    for (const auto& element : props) {
        const auto id = OnlineJson::Int32(OnlineJson::Member(element, "id"));
        const auto count = OnlineJson::Int32(OnlineJson::Member(element, "count"));
        if (!id || !count) {
            // The size of items equals the failing element's index, as every earlier element was
            // added: a bad third element is logged as prop 2.
            Debuger::LogError("RedeemViewModule: prop " + std::to_string(items.size()) +
                              " has no numeric id and count; nothing granted");
            return false;
        }
        if (const auto refusal = BridgeAnswers::PrizeRefusal(*id, *count)) {
            Debuger::LogError("RedeemViewModule: prop " + std::to_string(items.size()) + ": " + *refusal +
                              "; nothing of the reply granted");
            return false;
        }
        items.emplace_back(*id, *count);
    }
    // Each item is sent by itself, duplicates included: id 5 with count 3 becomes "1|5|3".
    for (const auto& [id, count] : items)
        NativeUtils::sendPrize("1|" + std::to_string(id) + "|" + std::to_string(count));
    return true;
}

void RedeemViewModule::OnClose() {
    // A request still under way uses none of these widgets, so it can finish after they are
    // dropped.
    CloseUISprite = {};
    RedeemButtonUISprite = {};
    RedeemButtonUILabel = {};
    TitleUILabel = {};
    RedeemUIInput = {};
    RewardScreen::Release(m_gameobject, std::string("Prefab/UI/") + kTemplate, true);
}

}  // namespace game
