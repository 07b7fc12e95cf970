/*
 * Parses the text the bridge passes on and turns it into game actions: inventory grants, menu
 * events, lottery page exchanges and share reports. Each function stands alone and keeps no state;
 * input that fails a check is logged or sent to a fallback. Menu moves go out as events, so their
 * order matters to whoever listens. The lottery functions depend on handlers set in
 * LotteryExchange::answers, and a missing one costs a warning and not a crash.
 */
#include "services/online/BridgeAnswers.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "config/LocalModelManager.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "services/bridge/BridgeChecks.h"
#include "services/bridge/LotteryExchange.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/GameManagerShared.h"
#include "state/LoginViewModuleShared.h"
#include "state/MoveInfo.h"
#include "state/PropUtil.h"

namespace game::BridgeAnswers {

namespace {
// Reserved numbers, tested before the level table, so a table row with id 998 or 999 could not be
// reached through jumpToLevel.
constexpr int kShopJump = 999;
constexpr int kLotteryJump = 998;
// A level whose `isopen` is 2 is selected the way the level list selects.
constexpr int kListLevel = 2;
constexpr std::string_view kShopScreen = "ShoppingViewModule";

void Dispatch(const EventObject& event) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(event);
}

// Null when the level table has no row with this id; jumpToLevel relies on that to tell levels
// from other numbers.
const Levels_levelTable* LevelRow(int level) {
    return Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(
        level);
}
// Logs the lottery page's data, then hands it to the lottery data module.
void HandOn(std::string_view name, std::string_view json,
            const std::function<void(std::string_view)>& handler) {
    Debuger::Log(std::string(name) + "---->" + std::string(json));
    // An empty std::function throws when called, hence the test.
    if (handler)
        handler(json);
    else
        engine::Log::Warning(std::string(name) +
                             ": no lottery data module takes the page's data yet; dropped");
}
}  // namespace

void sendPrize(std::string_view text) {
    const auto parts = engine::text::Split(text, '|');
    std::optional<int> scene, id, count;
    // Exactly three parts are needed: "5|3" leaves all three optionals empty and is refused below,
    // as is "5|3|10|1".
    if (parts.size() == 3) {
        scene = engine::text::ParseInt(parts[0]);
        id = engine::text::ParseInt(parts[1]);
        count = engine::text::ParseInt(parts[2]);
    }
    // Tests whether each number was parsed, not its value, so a scene of 0 passes.
    if (!scene || !id || !count) {
        // Cut to 80 bytes to keep a long message from flooding the log.
        Debuger::LogError("sendPrize: \"" + std::string(text.substr(0, 80)) +
                          "\" is not three numbers scene|id|count; nothing granted");
        return;
    }
    Debuger::Log("sendPrize --->Prize_Scence=" + std::to_string(*scene) + ",Prize_ID=" + std::to_string(*id) +
                 "Prize_Count=" + std::to_string(*count));
    // Range and table checks come after the log line, so a refused prize still leaves its three
    // numbers in the log.
    if (const auto refusal = PrizeRefusal(*id, *count)) {
        Debuger::LogError("sendPrize: " + *refusal + "; nothing granted");
        return;
    }
    PropUtil::addProp(*id, *count);
}

// The item is looked up before the count is tested, so with both wrong the reason names the item.
// Counts 1 and 9999 themselves are accepted.
std::optional<std::string> PrizeRefusal(int id, int count) {
    if (!PropUtil::getItem(id)) return "item " + std::to_string(id) + " is not in the item table";
    if (count < 1 || count > kMaxPrizeCount)
        return std::to_string(count) + " of item " + std::to_string(id) + " is outside 1 to " +
               std::to_string(kMaxPrizeCount);
    return std::nullopt;
}

void jumpToLevel(std::string_view text) {
    // Text that is no decimal gives an empty optional, which equals neither reserved number and
    // falls through to the move home.
    const std::optional<int> number = BridgeChecks::ParseDecimal(text);
    if (number == kShopJump) {
        Dispatch(EventObject(LocalMessageType::CC_REFRESH_OPENTABFORVIEWMODULE, kShopScreen));
        return;
    }
    if (number == kLotteryJump) {
        if (NativeUtils::OpenLotteryPageHandler)
            NativeUtils::OpenLotteryPageHandler();
        else
            engine::Log::Warning("jumpToLevel: no home page opens the lottery page yet");
        return;
    }
    const Levels_levelTable* row = number ? LevelRow(*number) : nullptr;
    if (!row) {
        // Not a level of the game: back to the strip's home page.
        Dispatch(EventObject(LocalMessageType::CC_REFRESH_LOGINKEY, MoveInfo(0)));
        return;
    }
    using SelectType = shared::LoginViewModule::SelectType;
    // For a list level the select key is reset to 0 before the type changes to ListIn. In both
    // cases the strip moves last, once the selection type has been announced.
    if (row->isopen == kListLevel) {
        Dispatch(EventObject(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTKEY, 0));
        Dispatch(EventObject(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::ListIn));
    } else {
        Dispatch(EventObject(LocalMessageType::CC_LOGINVIEW_REFRESH_SELECTTYPE, SelectType::DefaultIn));
    }
    Dispatch(EventObject(LocalMessageType::CC_REFRESH_LOGINKEY,
                         MoveInfo(shared::LoginViewModule::getIndexByLevelNumber(*number), false, 0.3f)));
}

void getProps(std::string_view text) {
    Debuger::Log("getProps---->" + std::string(text));
    std::string data;
    if (LotteryExchange::answers.PropNumberDataSource)
        data = LotteryExchange::answers.PropNumberDataSource();
    else
        engine::Log::Warning("getProps: no lottery data module; the page gets no item counts");
    // Sent even without a data source, with empty text, so the page's request still gets a reply.
    NativeUtils::Call("getProps", {data});
}

void setAddPropNumberData(std::string_view json) {
    HandOn("setAddPropNumberData", json, LotteryExchange::answers.AddPropNumberDataHandler);
}

void setLevelData(std::string_view json) {
    HandOn("setLevelData", json, LotteryExchange::answers.LevelDataHandler);
}

void OVSystemFBShareCallback(std::string_view text) {
    // Parts after the second are ignored.
    const auto parts = engine::text::Split(text, '|');
    // The scene goes into the report row as it is: only digits may.
    if (parts.size() < 2 || parts[0].empty() || !BridgeChecks::ParseDecimal(parts[0]) ||
        parts[0].front() == '-') {
        engine::Log::Error("OVSystemFBShareCallback: \"" + std::string(text.substr(0, 80)) +
                           "\" is not scene|result; not reported");
        return;
    }
    const std::string_view result = parts[1];
    std::string info;
    // "7|1" in world 2 gives "scenes=7&type1=2&area1=1&action=3", and "7|0" the same with
    // action=4. The scene is copied as text, so leading zeros survive.
    if (result == "1" || result == "0" || result == "2")
        info = "scenes=" + std::string(parts[0]) +
               "&type1=" + std::to_string(shared::GameManager::WorldNum()) +
               "&area1=1&action=" + (result == "1" ? "3" : "4");
    // Not forced, so the row waits in the batch of TabrelUtils.
    TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_SHAREDATA, info, false);
}

}  // namespace game::BridgeAnswers
