/*
 * Keeps the player's item counts as decimal text in the encoded store, each under the key its row
 * in the item table names. Reads and setters that go through a row call TryInitialize first, which
 * gives a row its starting count once and marks it, so a stored count is not replaced at a later
 * start. Roles are held as an owned marker instead of a number, and premium is asked of the
 * player's profile. Most setters store first and then raise an event that carries the item's id.
 * addProp sends a prize down the path its id needs, and PropNumberData turns a list of prizes into
 * JSON and back.
 */
#include "state/PropUtil.h"

#include <algorithm>
#include <optional>

#include "config/LocalModelManager.h"
#include "engine/core/JsonText.h"
#include "engine/core/Mathf.h"
#include "engine/core/Text.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PersistantSecuredRanged.h"
#include "persistence/PlayerPrefences.h"
#include "services/bridge/NativeUtils.h"
#include "state/GameHudShared.h"
#include "state/GameManagerShared.h"
#include "state/LivesManager.h"
#include "state/PlayerProfiler.h"
#include "state/SmallLevelDataModuleShared.h"

namespace game {

namespace {
constexpr int kFirstRole = 100;
constexpr int kLastRole = 999;
// Read back when a row has no seeding mark; TryInitialize writes 1 as the mark, so the two cannot
// be confused.
constexpr int kUnseeded = -1;
constexpr int kItemCountMaximum = 99999999;

// The body of the attribution event of a key: three lines, the member
// indented by four blanks.
constexpr std::string_view kGetKeyEvent = "af_get_key";
constexpr std::string_view kGetKeyBody = "{\n    \"af_event_type\": \"get_key\"\n}";

// Both ends belong to the range: 100 and 999 are roles, 99 and 1000 are counted items.
bool IsRole(int id) {
    return id >= kFirstRole && id <= kLastRole;
}

// What a typed read gives for a count it cannot read.
int FallbackOf(int id) {
    // Used by TypedRead only. getPropCount reads the same unreadable text as 0, so the two can
    // differ: 10 against 0 for the ball.
    switch (id) {
        case PropUtil::ID_BALL:
            return 10;
        case PropUtil::ID_SHIELD:
            return 3;
        case PropUtil::ID_LEVITATE:
            return 4;
        default:
            return 0;
    }
}

// The result may be null, and callers must test it before they use the key.
const Prop_prop* RowOrLog(int id) {
    const Prop_prop* row = PropUtil::getItem(id);
    if (!row) Debuger::LogError("PropUtil: no item " + std::to_string(id) + " in the item table");
    return row;
}

// The stored text under a key as a count; none when it cannot be read.
std::optional<int> StoredCount(std::string_view key) {
    // A key with nothing stored and a text that is not a number both come back as none, so the
    // caller picks the default.
    const auto text = EncodeConfig::tryGetConfig(key);
    if (!text) return std::nullopt;
    return engine::text::ParseInt(*text);
}

void StoreCount(std::string_view key, int count) {
    EncodeConfig::setConfig(key, std::to_string(count));
}

void Announce(LocalMessageType type) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(type));
}
void AnnounceItem(int id) {
    Singleton<EventSystem>::GetSingleton().DispatchEvent(EventObject(LocalMessageType::CC_PROP_REFRESH, id));
}

// Typed reads seed first and give the fallback on an unreadable count.
int TypedRead(int id) {
    PropUtil::TryInitialize();
    // An id without a row is logged and still gets its fallback, so a shield read gives 3 even
    // when the table lacks the shield.
    const Prop_prop* row = RowOrLog(id);
    if (!row) return FallbackOf(id);
    return StoredCount(row->key).value_or(FallbackOf(id));
}

// The setters that raise event 19. They seed first too: a count set before
// the first read of the process would otherwise be overwritten by the
// seeding of its row.
void StoreAndAnnounce(int id, int count) {
    PropUtil::TryInitialize();
    const Prop_prop* row = RowOrLog(id);
    if (!row) return;
    // Stored before the event goes out: the event carries the id and not the count, so a listener
    // has to read the new count back from the store.
    StoreCount(row->key, count);
    AnnounceItem(id);
}

// The setters without an event seed first.
void StoreQuietly(int id, int count) {
    PropUtil::TryInitialize();
    if (const Prop_prop* row = RowOrLog(id)) StoreCount(row->key, count);
}

// The starting count of a row, carrying over the counts of the older form
// of the game for lives, shields and levitates.
int StartingCount(const Prop_prop& row) {
    switch (row.id) {
        case PropUtil::ID_BALL:
            return PersistantSecured::IntRanged("LVS", 0, LivesManager::MaximumLives,
                                                LivesManager::StartingLives)
                .Get();
        case PropUtil::ID_SHIELD:
            return PersistantSecured::IntRanged("PROP_SHIELD", 0, kItemCountMaximum, 3).Get();
        case PropUtil::ID_LEVITATE:
            return PersistantSecured::IntRanged("PROP_LEVITATE", 0, kItemCountMaximum, 2).Get();
        default:
            // A negative default in the table starts at 0; a default of 5 stays 5.
            return std::max(row.default_num, 0);
    }
}

int PropUtilSaturatedSum(int count, int change) {
    // The sum is formed as a double, which holds the sum of two 32-bit numbers exactly, so it
    // cannot overflow before it is brought back into range: 2147483640 and 100 give 2147483647.
    return engine::SaturateToInt(static_cast<double>(count) + change);
}
}  // namespace

void PropUtil::TryInitialize() {
    if (m_Is_Init) return;
    // A first start seeds every prop: one transaction.
    PlayerPrefences::Group together;
    for (const Prop_prop& row :
         Singleton<LocalModelManager>::GetSingleton().GetProp_propModelInstance().GetAllElements()) {
        // A marked row keeps the count the player has. A row added to the table later has no mark
        // yet, so it is seeded at the next start while the others stay as they are.
        if (PlayerPrefences::GetInt(row.back_up_key, kUnseeded) != kUnseeded) continue;
        // Premium has no stored count and is never marked.
        if (row.id == ID_INFINITE) continue;
        StoreCount(row.key, StartingCount(row));
        // Without this mark the next start would put the starting count over whatever the player
        // had gained or spent.
        PlayerPrefences::SetInt(row.back_up_key, 1);
    }
    // Set only after the loop, so StartingCount must not use the typed reads: they would enter
    // here again, find the same row unmarked and recurse without end.
    m_Is_Init = true;
}

void PropUtil::ResetForTests() {
    // Forgets only the flag in memory. Stored counts and marks stay, so the next call walks the
    // table again and seeds just the unmarked rows.
    m_Is_Init = false;
}

const Prop_prop* PropUtil::getItem(int id) {
    // Null for an unknown id, without a log line; RowOrLog is the variant that reports it.
    return Singleton<LocalModelManager>::GetSingleton().GetProp_propModelInstance().GetElementById(id);
}

int PropUtil::getPropCount(int id) {
    // Roles and premium are answered before the stored count is read: a role's text is a marker,
    // and premium has no count of its own.
    if (IsRole(id)) return HasBall(id) ? 1 : 0;
    if (id == ID_INFINITE) return PlayerProfiler::HavePurchasedPremium() ? 1 : 0;
    TryInitialize();
    const Prop_prop* row = RowOrLog(id);
    return row ? StoredCount(row->key).value_or(0) : 0;
}

int PropUtil::Get_Ball() {
    return TypedRead(ID_BALL);
}
int PropUtil::Get_Shield() {
    return TypedRead(ID_SHIELD);
}
int PropUtil::Get_Levitate() {
    return TypedRead(ID_LEVITATE);
}
int PropUtil::Get_YaoShi() {
    return TypedRead(ID_KEY);
}
int PropUtil::Get_Fuhuo() {
    return TypedRead(ID_FUHUO);
}
int PropUtil::Get_Diamond() {
    return TypedRead(ID_DIAMOND);
}
int PropUtil::Get_Fragment() {
    return TypedRead(ID_FRAGMENT);
}
int PropUtil::Get_Collect_Fragment() {
    return TypedRead(ID_COLLECT_FRAGMENT);
}
int PropUtil::Unlimited_Revive() {
    return TypedRead(ID_UNLIMITED_REVIVE_FOR_TWO_HOURS);
}
int PropUtil::Unlimited_Revive_24h() {
    return TypedRead(ID_UNLIMITED_REVIVE_FOR_24_HOURS);
}
int PropUtil::Unlimited_Ball_24h() {
    return TypedRead(ID_UNLIMITED_BALL_FOR_24_HOURS);
}
int PropUtil::Super_Heart() {
    return TypedRead(ID_SUPER_HEART);
}
int PropUtil::Role_Fragment() {
    return TypedRead(ID_ROLE_FRAG);
}
int PropUtil::Level_Fragment() {
    return TypedRead(ID_LEVEL_FRAG);
}
int PropUtil::Revive_Privilege() {
    return TypedRead(ID_REVIVE_PRIVILEGE_FOR_14_DAYS);
}
int PropUtil::Infinite_Caiball() {
    return TypedRead(ID_INFINITE_CAIBALL);
}

void PropUtil::Set_Ball(int ballNum) {
    // With premium the stored count stays as it is and no event is raised.
    if (PlayerProfiler::HavePurchasedPremium()) return;
    StoreAndAnnounce(ID_BALL, ballNum);
}
void PropUtil::Set_Shield(int shields) {
    StoreAndAnnounce(ID_SHIELD, shields);
}
void PropUtil::Set_Levitate(int levitate) {
    StoreAndAnnounce(ID_LEVITATE, levitate);
}
void PropUtil::Set_YaoShi(int yaoshi) {
    NativeUtils::reportAppsflyer(kGetKeyEvent, kGetKeyBody);
    StoreAndAnnounce(ID_KEY, yaoshi);
}
void PropUtil::Set_Fuhuo(int fuhuo) {
    StoreAndAnnounce(ID_FUHUO, fuhuo);
}
void PropUtil::Set_Diamond(int diamond) {
    StoreAndAnnounce(ID_DIAMOND, diamond);
}
void PropUtil::Set_Fragment(int count) {
    StoreAndAnnounce(ID_FRAGMENT, count);
}
void PropUtil::Set_Play_Color_Ball(int ballnum) {
    // Only the top is bounded: a number above mMaxCaiBall is stored as mMaxCaiBall, a smaller one
    // as given.
    StoreAndAnnounce(ID_PLAY_COLORBALL, std::min(ballnum, shared::SmallLevelDataModule::mMaxCaiBall));
}
void PropUtil::SetUnlimited_Revive(int /*value*/) {
    // The argument is unused: any call puts the count to 0 and raises the event, so this setter
    // can clear the item but not grant it. The two setters below work the same way.
    StoreAndAnnounce(ID_UNLIMITED_REVIVE_FOR_TWO_HOURS, 0);
}
void PropUtil::SetUnlimited_Revive_24h(int /*value*/) {
    StoreAndAnnounce(ID_UNLIMITED_REVIVE_FOR_24_HOURS, 0);
}
void PropUtil::SetUnlimited_Ball_24h(int /*value*/) {
    StoreAndAnnounce(ID_UNLIMITED_BALL_FOR_24_HOURS, 0);
}

void PropUtil::SetSuper_Heart(int value) {
    StoreQuietly(ID_SUPER_HEART, value);
}
void PropUtil::SetRole_Fragment(int value) {
    StoreQuietly(ID_ROLE_FRAG, value);
}
void PropUtil::SetLevel_Fragment(int value) {
    StoreQuietly(ID_LEVEL_FRAG, value);
}
void PropUtil::SetRevive_Privilege(int value) {
    StoreQuietly(ID_REVIVE_PRIVILEGE_FOR_14_DAYS, value);
}
void PropUtil::SetInfinite_Caiball(int value) {
    StoreQuietly(ID_INFINITE_CAIBALL, value);
}

int PropUtil::health() {
    // Health has its own key and does not go through a table row, so nothing is seeded here and a
    // missing text reads as 0.
    return StoredCount(healthKey).value_or(0);
}

void PropUtil::Sethealth(int value) {
    StoreCount(healthKey, value);
    // Each call with a value below 1 sets the restore time anew: 0 set at 10:00 gives 11:00, and 0
    // set again at 10:30 moves it to 11:30. A value of 1 or more leaves the stored time alone.
    if (value < 1) {
        const DateTime back = DateTimeTool::NowTime() + TimeSpan::FromHours(1);
        EncodeConfig::SetConfigUnecode(EncodeConfig::Key::KEY_RESTORE_HEALTH_TIME,
                                       DateTimeTool::DateTimeToString(back));
    }
    Announce(LocalMessageType::CC_HEALTH_CHANGE);
}

bool PropUtil::HasBall(int ID) {
    TryInitialize();
    const Prop_prop* row = getItem(ID);
    if (!row) return false;
    const auto text = EncodeConfig::tryGetConfig(row->key);
    // The whole text is compared, not parsed as a count; a role with nothing stored is not owned.
    return text && *text == HAS_BALL;
}

void PropUtil::AddBall(int ID) {
    // Seeds first, like the other setters: the seeding of the role's row
    // would otherwise overwrite a role granted before the first read.
    TryInitialize();
    const Prop_prop* row = RowOrLog(ID);
    if (!row) return;
    if (answers.ReportTabrelHandler)
        answers.ReportTabrelHandler("orvanta_games_checkbuy",
                                    "scenes=1&action=10&orderid=0&remark=0&productid=" + std::to_string(ID),
                                    true);
    // Granting a role already owned stores the same marker again, though the report and the event
    // are repeated.
    EncodeConfig::setConfig(row->key, HAS_BALL);
    AnnounceItem(ID);
}

void PropUtil::addProp(int Prize_ID, int Prize_Count) {
    if (Prize_ID == ID_UNLIMITED_BALL_FOR_24_HOURS) {
        if (PlayerProfiler::HavePurchasedPermanentPremium()) return;
        // Prize_Count plays no part here, and no stored count changes: one ball is added, and only
        // when the player has run out.
        if (LivesManager::OutOfLives()) shared::GameHud::AddBalls(1);
        Announce(LocalMessageType::CC_LIVE_PERRECHARGE);
        return;
    }
    if (Prize_ID == ID_INFINITE) {
        PlayerProfiler::OnPremiumModePurchase();
        shared::GameHud::AddBalls(shared::GameManager::StartingLives);
        Announce(LocalMessageType::CC_LIVE_PURCHASE);
        return;
    }
    // Has to come before the sum below, which would replace the role's owned marker with a number.
    if (IsRole(Prize_ID)) {
        AddBall(Prize_ID);
        return;
    }
    TryInitialize();
    const Prop_prop* row = getItem(Prize_ID);
    if (!row) return;
    // An unreadable count is taken as 0, so a prize of 5 then stores 5; with 7 held, a prize of 3
    // stores 10.
    StoreCount(row->key, PropUtilSaturatedSum(StoredCount(row->key).value_or(0), Prize_Count));
    AnnounceItem(Prize_ID);
    // Keys granted here do not pass through Set_YaoShi, so the report is sent here, once per grant
    // whatever the count.
    if (Prize_ID == ID_KEY) NativeUtils::reportAppsflyer(kGetKeyEvent, kGetKeyBody);
}

std::string PropNumberData::ToJson() const {
    // The ordered form keeps the members as inserted, where the plain one would sort them by name.
    // One item gives {"propDatas":[{"id":2,"count":5}],"scene":1}.
    nlohmann::ordered_json json;
    // Created before the loop so that an empty list is still written as [], which FromJson
    // accepts.
    json["propDatas"] = nlohmann::ordered_json::array();
    for (const PropNumberNodeData& node : propDatas)
        json["propDatas"].push_back(nlohmann::ordered_json{{"id", node.id}, {"count", node.count}});
    json["scene"] = scene;
    return json.dump();
}

std::optional<PropNumberData> PropNumberData::FromJson(std::string_view text) {
    std::string reason;
    const nlohmann::json json = engine::jsontext::Parse(text, &reason);
    // Logs the reason and gives none. One bad item refuses the whole text, so a caller does not
    // receive part of a list.
    auto refuse = [&](const std::string& why) {
        Debuger::LogError("PropNumberData: " + why);
        return std::nullopt;
    };
    if (json.is_discarded()) return refuse("not JSON: " + reason);
    if (!json.is_object() || !json.contains("propDatas") || !json["propDatas"].is_array())
        return refuse("no item list in " + engine::jsontext::Excerpt(json));
    PropNumberData data;
    for (const auto& node : json["propDatas"]) {
        // The contains tests come first because reading a missing member of a const JSON object is
        // undefined. An id written as 2.0 or "2" is refused, since neither is an integer in JSON
        // terms.
        if (!node.is_object() || !node.contains("id") || !node.contains("count") ||
            !node["id"].is_number_integer() || !node["count"].is_number_integer())
            return refuse("an item that is not an id and a count: " + engine::jsontext::Excerpt(node));
        // Read as a double and then limited, so a count of 3000000000 becomes 2147483647 and does
        // not wrap to a negative one.
        data.propDatas.emplace_back(engine::SaturateToInt(node["id"].get<double>()),
                                    engine::SaturateToInt(node["count"].get<double>()));
    }
    // The scene may be absent and then keeps its default; one that is present but not an integer
    // refuses the text.
    if (json.contains("scene")) {
        if (!json["scene"].is_number_integer()) return refuse("a scene that is not a number");
        data.scene = engine::SaturateToInt(json["scene"].get<double>());
    }
    return data;
}

}  // namespace game
