/*
 * Turns prop counts and level lock states into JSON and back, and applies records that come in. On
 * the way out, GetLotteryUploadData gathers both parts from the live game state and
 * LotteryUploadDataToJson writes them as one text. On the way in, the JsonTo methods give an empty
 * optional for a text they cannot read, and the Set methods do nothing with an empty one, so a bad
 * text changes nothing.
 */
#include "screens/rewards/LotteryDataModule.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "config/LocalModelManager.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewPool.h"
#include "services/bridge/NativeUtils.h"
#include "state/PropUtil.h"
#include "state/UnlockDataModuleShared.h"
#include "state/WorldNode.h"

namespace game {

using Json = nlohmann::ordered_json;
using Lock = shared::UnlockDataModule::eLockState;

namespace {
// Reading a record: a key that is missing keeps the field's default; one of
// the wrong type, or a number outside the int range, fails the whole text.
int IntOf(const Json& object, const char* key, int fallback = 0) {
    if (!object.is_object()) throw std::runtime_error("not an object");
    auto found = object.find(key);
    // An explicit null is treated like a missing key.
    if (found == object.end() || found->is_null()) return fallback;
    // 2.0 fails here as well, because the parser stores it as a floating-point number.
    if (!found->is_number_integer()) throw std::runtime_error(std::string(key) + " is not an integer");
    // Read as 64 bits first, so that 3000000000 is still itself at the range check and is refused
    // instead of being cut to some other int.
    const auto value = found->get<int64_t>();
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
        throw std::runtime_error(std::string(key) + " is out of range");
    return static_cast<int>(value);
}
// Calls each for every element of the list; a missing or null list counts as empty. An exception
// from one element passes straight through, so a single bad entry discards the whole record
// instead of leaving a gap in it.
template <class Each>
void ListOf(const Json& object, const char* key, Each&& each) {
    if (!object.is_object()) throw std::runtime_error("not an object");
    auto found = object.find(key);
    if (found == object.end() || found->is_null()) return;
    if (!found->is_array()) throw std::runtime_error(std::string(key) + " is not a list");
    for (const Json& element : *found) each(element);
}

// The ordered type writes keys in this order: prop 3 with count 2 in scene 0 becomes
// {"propDatas":[{"id":3,"count":2}],"scene":0}. PropsOf reads the same keys, so a change of name
// must be made in both.
Json ToJson(const LotteryDataModule::PropNumberData& data) {
    Json list = Json::array();
    for (const auto& node : data.propDatas) list.push_back(Json{{"id", node.id}, {"count", node.count}});
    return Json{{"propDatas", list}, {"scene", data.scene}};
}
// Its key names are shared with LevelsOf, in the same way.
Json ToJson(const LotteryDataModule::LevelData& data) {
    Json list = Json::array();
    for (const auto& node : data.levelDatas)
        list.push_back(Json{{"levelNumber", node.levelNumber}, {"lockedState", node.lockedState}});
    return Json{{"levelDatas", list}, {"scene", data.scene}};
}
LotteryDataModule::PropNumberData PropsOf(const Json& object) {
    LotteryDataModule::PropNumberData data;
    ListOf(object, "propDatas", [&](const Json& node) {
        data.propDatas.push_back({IntOf(node, "id"), IntOf(node, "count")});
    });
    data.scene = IntOf(object, "scene");
    return data;
}
LotteryDataModule::LevelData LevelsOf(const Json& object) {
    LotteryDataModule::LevelData data;
    ListOf(object, "levelDatas", [&](const Json& node) {
        data.levelDatas.push_back({IntOf(node, "levelNumber"), IntOf(node, "lockedState")});
    });
    data.scene = IntOf(object, "scene");
    return data;
}

// An empty text is no record; anything else must parse as one.
template <class Read>
auto Parse(std::string_view json, std::string_view tag, Read&& read)
    -> std::optional<decltype(read(Json()))> {
    if (json.empty()) return std::nullopt;
    // Malformed text and the errors thrown by the readers end in the same catch: the text is
    // logged with the reason, and the caller gets an empty optional. An empty text returns earlier
    // and logs nothing.
    try {
        return read(Json::parse(json));
    } catch (const std::exception& error) {
        Debuger::LogError(std::string(tag) + std::string(json) + " (" + error.what() + ")");
        return std::nullopt;
    }
}
}  // namespace

// A snapshot: counts and lock states are read now and do not follow later changes. showType is
// passed through unchecked.
LotteryDataModule::LotteryUploadData LotteryDataModule::GetLotteryUploadData(int showType) const {
    LotteryUploadData data;
    data.showType = showType;
    data.propNumberData = GetPropNumberData();
    data.levelData = GetLevelData();
    Debuger::Log("propNumberData----Up--->" + PropNumberDataToJson(data.propNumberData));
    Debuger::Log("levelData----Up--->" + LevelDataToJson(data.levelData));
    return data;
}

LotteryDataModule::PropNumberData LotteryDataModule::GetPropNumberData() const {
    // Records made from the game's own state carry scene 0.
    return PropNumberData{GetAllPropNumbers(), 0};
}

std::vector<LotteryDataModule::PropNumberNodeData> LotteryDataModule::GetAllPropNumbers() const {
    std::vector<PropNumberNodeData> list;
    // The prop table decides the entries, so each of its rows is listed, including props with a
    // count of 0.
    for (const Prop_prop& row :
         Singleton<LocalModelManager>::GetSingleton().GetProp_propModelInstance().GetAllElements())
        list.push_back({row.id, PropUtil::getPropCount(row.id)});
    return list;
}

LotteryDataModule::LevelData LotteryDataModule::GetLevelData() const {
    return LevelData{GetAllLevelNodeDatas(), 0};
}

std::vector<LotteryDataModule::LevelNodeData> LotteryDataModule::GetAllLevelNodeDatas() const {
    std::vector<LevelNodeData> list;
    // The levels come from the view pool's nodes, not from a table. Without a pool the list is
    // empty, which looks the same as a game without levels.
    auto pool = Singleton<ViewModuleManager>::GetSingleton().GetViewPool();
    if (!pool) return list;
    for (const auto& node : pool->m_worlds) {
        if (!node) continue;
        list.push_back({node->m_levelNumber,
                        static_cast<int>(shared::UnlockDataModule::GetLockState(node->m_levelNumber))});
    }
    return list;
}

std::string LotteryDataModule::PropNumberDataToJson(const PropNumberData& data) {
    return ToJson(data).dump();
}

std::string LotteryDataModule::LevelDataToJson(const LevelData& data) {
    return ToJson(data).dump();
}

std::string LotteryDataModule::LotteryUploadDataToJson(const LotteryUploadData& data) {
    return Json{{"propNumberData", ToJson(data.propNumberData)},
                {"levelData", ToJson(data.levelData)},
                {"showType", data.showType}}
        .dump();
}

std::optional<LotteryDataModule::PropNumberData> LotteryDataModule::JsonToPropNumberData(
    std::string_view json) {
    return Parse(json, "JsonToPropNumberData--->", [](const Json& object) { return PropsOf(object); });
}

std::optional<LotteryDataModule::LevelData> LotteryDataModule::JsonToLevelData(std::string_view json) {
    return Parse(json, "LevelData--->", [](const Json& object) { return LevelsOf(object); });
}

// Both parts are optional: "{}" gives a record with two empty lists and showType 0. A part that is
// present but malformed fails the whole text, the other part included.
std::optional<LotteryDataModule::LotteryUploadData> LotteryDataModule::JsonToLotteryUploadData(
    std::string_view json) {
    return Parse(json, "JsonToLotteryUploadData--->", [](const Json& object) {
        LotteryUploadData data;
        if (!object.is_object()) throw std::runtime_error("not an object");
        if (auto found = object.find("propNumberData"); found != object.end() && !found->is_null())
            data.propNumberData = PropsOf(*found);
        if (auto found = object.find("levelData"); found != object.end() && !found->is_null())
            data.levelData = LevelsOf(*found);
        data.showType = IntOf(object, "showType");
        return data;
    });
}

// Hands each entry to the phone as "scene|id|count": scene 2, prop 5, count 10 is sent as
// "2|5|10". Nothing here remembers what was sent, so passing the same record twice sends its
// prizes twice.
void LotteryDataModule::SetAddPropNumberData(const std::optional<PropNumberData>& data) const {
    if (!data) return;
    for (size_t i = 0; i < data->propDatas.size(); ++i) {
        const auto& node = data->propDatas[i];
        Debuger::Log("SetAddPropNumberData--" + std::to_string(i) +
                     "--> scene=" + std::to_string(data->scene) + ",id=" + std::to_string(node.id) +
                     ",count=" + std::to_string(node.count));
        NativeUtils::sendPrize(std::to_string(data->scene) + "|" + std::to_string(node.id) + "|" +
                               std::to_string(node.count));
    }
}

void LotteryDataModule::SetLevelData(const std::optional<LevelData>& data) const {
    if (!data) return;
    for (size_t i = 0; i < data->levelDatas.size(); ++i) {
        const auto& node = data->levelDatas[i];
        Debuger::Log("SetLevelData--" + std::to_string(i) + "--> levelNumber=" +
                     std::to_string(node.levelNumber) + ",lockedState=" + std::to_string(node.lockedState));
        // The number comes from outside, so it is checked before the cast to the enum; LOCK and
        // FOUR_ONCE themselves are accepted. A bad entry is skipped alone, and the entries after
        // it are still applied.
        if (node.lockedState < static_cast<int>(Lock::LOCK) ||
            node.lockedState > static_cast<int>(Lock::FOUR_ONCE)) {
            Debuger::LogError("SetLevelData: " + std::to_string(node.lockedState) +
                              " is no lock state; level " + std::to_string(node.levelNumber) +
                              " keeps its own");
            continue;
        }
        // Overwrites the level's state without comparing it with the present one, so a record can
        // also lock a level again.
        shared::UnlockDataModule::SetLockState(node.levelNumber, static_cast<Lock>(node.lockedState));
    }
}

}  // namespace game
