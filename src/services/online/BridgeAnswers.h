#pragma once
// The bodies of the bridge's answers that need the game's data, tables and
// inventory: InstallServicesOnline() hands them to NativeUtils and
// TesselSDKScript. The bridge has checked who may send each before it runs
// (services/bridge/NativeUtils.h); these check what was sent.

#include <optional>
#include <string>
#include <string_view>

namespace game::BridgeAnswers {

// "scene|id|count" as three 32-bit integers: logs them, then adds count of
// item id to the inventory. Nothing is granted for a part that is not a
// number, an id without a row of the item table, or a count outside 1 to
// 9999; each is logged as an error.
void sendPrize(std::string_view text);
inline constexpr int kMaxPrizeCount = 9999;
// Why sendPrize would grant nothing of count of item id (an id without a row
// of the item table, a count outside 1 to 9999), or none when it grants all.
// A caller granting several prizes asks it of each before granting any.
std::optional<std::string> PrizeRefusal(int id, int count);

// The menu's move to a level. "999" opens the shop and "998" the lottery
// page; a decimal level of the level table moves the world strip to its card
// (event 39 with 0 and event 38 with ListIn for a level of the list, else 38
// with DefaultIn; then event 1 with the card's key, a jump of 0.3 s); any
// other text moves the strip home (event 1 with key 0).
void jumpToLevel(std::string_view text);

// The lottery page's requests, each logged first.
void getProps(std::string_view text);
void setAddPropNumberData(std::string_view json);
void setLevelData(std::string_view json);

// "scene|result" of a shared picture: reports "scenes=" + scene + "&type1=" +
// world + "&area1=1&action=" + 3 (result "1") or 4 ("0", "2") to the share
// table; any other result reports an empty row. A scene that is not a
// decimal number reports nothing.
void OVSystemFBShareCallback(std::string_view text);

}  // namespace game::BridgeAnswers
