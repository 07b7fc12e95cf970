/*
 * Holds the collectible spots of the asset's worlds and draws up to three of them for a run. Init
 * parses the asset, resets the stored values when the activity number has changed, and builds a
 * map of shared objects. A draw then turns the world's stored value into a tier, picks node
 * numbers by that tier and hands out the map's objects for them. The same stored key has two
 * readings: a whole number is a tier, a comma-separated list is picked-up flags.
 */
#include "outcome/CollectDataManager.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"

namespace game {

namespace {

float Number(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<float>() : 0.0f;
}

// One generator serves every draw; as a function static it is built on first use.
std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}

// Runs before each set of picks, so a fixed test seed repeats the same picks for the same tier and
// number of spots.
void Reseed() {
    const auto seed = CollectDataManager::SeedForTests.value_or(
        static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    Generator().seed(seed);
}

// One of the candidates that the world has and that is not chosen yet; when
// the tier offers none, one of the world's other free numbers; none when
// every number is taken.
std::optional<int> Pick(const std::vector<int>& candidates, int nodeCount, const std::vector<int>& chosen) {
    auto free = [&](int number) {
        return number >= 1 && number <= nodeCount &&
               std::find(chosen.begin(), chosen.end(), number) == chosen.end();
    };
    std::vector<int> open;
    for (const int number : candidates)
        if (free(number)) open.push_back(number);
    if (open.empty())
        for (int number = 1; number <= nodeCount; ++number)
            if (free(number)) open.push_back(number);
    if (open.empty()) return std::nullopt;
    // Both bounds of the distribution are inclusive, and the empty check above keeps size - 1 from
    // wrapping around.
    std::uniform_int_distribution<size_t> index(0, open.size() - 1);
    return open[index(Generator())];
}

}  // namespace

// A damaged asset is logged whatever the logging gate says.
std::optional<Collect::CollectDataTable> Collect::CollectDataTable::FromJson(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object() || !json.contains("m_datas") ||
        !json["m_datas"].is_array()) {
        engine::Log::Error("CollectDataManager: the collectible asset is not a list of worlds");
        return std::nullopt;
    }
    CollectDataTable table;
    // The activity number may be written as text or as an integer. Both end up as text, so 3 and
    // "3" compare equal later; a value of another type leaves it empty.
    if (const auto number = json.find("m_Number"); number != json.end()) {
        if (number->is_string())
            table.m_Number = number->get<std::string>();
        else if (number->is_number_integer())
            table.m_Number = std::to_string(number->get<int64_t>());
    }
    for (const auto& entry : json["m_datas"]) {
        if (!entry.is_object() || !entry.contains("m_levelNumber") ||
            !entry["m_levelNumber"].is_number_integer()) {
            engine::Log::Error("CollectDataManager: a collectible entry without its world is skipped");
            continue;
        }
        LevelData level;
        level.m_levelNumber = entry["m_levelNumber"].get<int>();
        if (entry.contains("m_nodes") && entry["m_nodes"].is_array()) {
            for (const auto& node : entry["m_nodes"]) {
                Node converted;
                if (node.is_object() && node.contains("m_CollectPosition") &&
                    node["m_CollectPosition"].is_object()) {
                    const auto& p = node["m_CollectPosition"];
                    converted.m_CollectPosition =
                        engine::Vector3(Number(p, "x"), Number(p, "y"), Number(p, "z"));
                }
                // A malformed node stays in the list at the default position, because a node's
                // place in the list is its number in the draw: skipping one would renumber those
                // after it.
                level.m_nodes.push_back(converted);
            }
        }
        table.m_datas.push_back(std::move(level));
    }
    return table;
}

void CollectData::CopyTo(CollectData& other) const {
    other.m_position = m_position;
    other.mRowNumber = mRowNumber;
    other.mIsEat = mIsEat;
}

std::string CollectData::ToString() const {
    std::ostringstream text;
    text << "CollectData{ m_position=(" << engine::text::FormatFixed(m_position.x, 1) << ", "
         << engine::text::FormatFixed(m_position.y, 1) << ", " << engine::text::FormatFixed(m_position.z, 1)
         << "),m_rowNumber=" << mRowNumber << ",m_IsEat=" << (mIsEat ? "True" : "False") << " }";
    return text.str();
}

CollectDataManager& CollectDataManager::GetInstance() {
    static CollectDataManager instance;
    return instance;
}

void CollectDataManager::LoadScriptable() {
    const auto asset = ResourcesManager::Load<engine::TextAsset>(m_TablePath);
    if (!asset) {
        Debuger::LogError("CollectDataManager: no collectible asset at " + m_TablePath);
        return;
    }
    m_scriptable = Collect::CollectDataTable::FromJson(asset->text());
}

void CollectDataManager::Init() {
    m_CollectDatas.clear();
    if (m_scriptable) return;
    LoadScriptable();
    // A failed load passes null, which gives an empty map and leaves the stored values untouched.
    m_CollectDatas = GetAllCollectData(m_scriptable ? &*m_scriptable : nullptr);
}

std::map<int, std::vector<std::shared_ptr<CollectData>>> CollectDataManager::GetAllCollectData(
    const Collect::CollectDataTable* scripttable) {
    std::map<int, std::vector<std::shared_ptr<CollectData>>> datas;
    if (!scripttable) return datas;
    // The reset must come before the flags are read below, or the previous activity's values would
    // be applied to the new spots. Storing the new number afterwards keeps the next load of the
    // same asset from resetting again.
    if (scripttable->m_Number !=
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_COLLECT_DATA_NUMBER, "")) {
        for (int level = 1; level <= kWorlds; ++level) EncodeConfig::setConfig(LevelKey(level), "0");
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_COLLECT_DATA_NUMBER, scripttable->m_Number);
    }
    for (const auto& level : scripttable->m_datas) {
        const std::vector<bool> flags = RecordEatCollect(level.m_levelNumber);
        // Flags are matched to spots by position, so they are used only when both counts agree;
        // otherwise each spot starts as not picked up. The reset value "0" reads as a single flag,
        // which fits only a world with one spot.
        const bool flagsFit = flags.size() == level.m_nodes.size();
        auto& list = datas[level.m_levelNumber];
        for (size_t i = 0; i < level.m_nodes.size(); ++i) {
            const auto& node = level.m_nodes[i].m_CollectPosition;
            auto data = std::make_shared<CollectData>();
            // Node (2, 100, 0) becomes (1.5, 1098.5, -0.5): the row is flipped as 1199 - 100 -
            // 0.5, and z is fixed whatever the asset holds.
            data->m_position = engine::Vector3(node.x - 0.5f, 1199 - node.y - 0.5f, -0.5f);
            data->mIsEat = flagsFit && flags[i];
            list.push_back(std::move(data));
        }
    }
    return datas;
}

std::vector<std::shared_ptr<CollectData>> CollectDataManager::GetCollectDatasByLevelNumber(int levelNumber) {
    std::vector<std::shared_ptr<CollectData>> chosen;
    const auto found = m_CollectDatas.find(levelNumber);
    if (found == m_CollectDatas.end()) return chosen;
    // Node numbers count from 1, hence the - 1. Pick accepts only numbers from 1 to the world's
    // node count, so the index stays in range.
    for (const int number : GetRandomThreeNumber(levelNumber)) chosen.push_back(found->second[number - 1]);
    return chosen;
}

// Splits the stored text at its commas: "1,0,1" gives true, false, true, and a piece other than
// "1" counts as false. Empty text has to return early, since the loop would turn it into one false
// flag.
std::vector<bool> CollectDataManager::RecordEatCollect(int level) const {
    std::vector<bool> flags;
    const std::string text = EncodeConfig::getConfig(LevelKey(level), "");
    if (text.empty()) return flags;
    std::string_view rest = text;
    while (true) {
        const size_t comma = rest.find(',');
        flags.push_back(rest.substr(0, comma) == "1");
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    return flags;
}

std::vector<int> CollectDataManager::GetRandomThreeNumber(int level) {
    const auto found = m_CollectDatas.find(level);
    const int nodeCount = found == m_CollectDatas.end() ? 0 : static_cast<int>(found->second.size());
    const int tier = CollectPropNumber(level);
    Reseed();
    std::vector<std::vector<int>> picks;
    // Each of the three lists supplies one pick. Tier 0 in a world of ten spots gives 1, 2 and one
    // of 3, 4, 5, 9 or 10; tier 120 draws twice from the normal list and once from the hard one.
    // The numbers already chosen go into each Pick, so a repeated list still yields distinct
    // numbers.
    if (tier <= 1)
        picks = {{1}, {2}, mLevelNormal};
    else if (tier <= 100)
        picks = {mLevelEasy, mLevelNormal, mLevelHard};
    else if (tier <= 150)
        picks = {mLevelNormal, mLevelNormal, mLevelHard};
    else
        picks = {mLevelMax, mLevelMax, mLevelMax};
    std::vector<int> chosen;
    for (const auto& candidates : picks)
        if (const auto number = Pick(candidates, nodeCount, chosen)) chosen.push_back(*number);
    return chosen;
}

int CollectDataManager::CollectPropNumber(int level) const {
    return engine::text::ParseInt(EncodeConfig::getConfig(LevelKey(level), "0")).value_or(0);
}

void CollectDataManager::AddCollectPropNumber(int level, int count) {
    EncodeConfig::setConfig(LevelKey(level), std::to_string(CollectPropNumber(level) + count));
}

std::string CollectDataManager::GetActivityNumber() const {
    return m_scriptable ? m_scriptable->m_Number : std::string();
}

// The parsed asset is dropped too, because Init stops early while one is held and would not
// rebuild the map.
void CollectDataManager::UnLoadArchivingDatas() {
    m_CollectDatas.clear();
    m_scriptable.reset();
    ResourcesManager::Unload({m_TablePath});
    ResourcesManager::UnloadUnusedAssets();
}

void CollectDataManager::ResetForTests() {
    GetInstance().m_scriptable.reset();
    m_CollectDatas.clear();
    SeedForTests.reset();
}

}  // namespace game
