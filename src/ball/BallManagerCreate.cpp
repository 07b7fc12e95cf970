// The role registry's creation of roles, the run's role, the level trial
// record, the role choice and the data module's events.

#include <map>
#include <string>

#include "ball/Ball.h"
#include "ball/BallManager.h"
#include "ball/LookRoles.h"
#include "ball/PassiveRoles.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "persistence/PlayerPrefences.h"
#include "repository/ResourcesManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"
#include "state/GameManagerShared.h"
#include "state/SideModeLevels.h"

namespace game {

namespace {

using BallType = BallManager::BallType;
using RoleFactory = engine::Ref<BallBase> (*)(const engine::Ref<engine::GameObject>& host);

// Turns a component class into a plain function pointer, so the table below can hold classes as
// values. The role is attached to the host it is given, which CreateBall takes from the ball.
template <class Role>
engine::Ref<BallBase> Make(const engine::Ref<engine::GameObject>& host) {
    return host->AddComponent<Role>();
}

// The role class of each type that has one.
const std::map<BallType, RoleFactory>& RoleClasses() {
    // Built once, on the first call, and shared by HasRoleClass and CreateBall. Enum and class
    // names differ in places: FloatBall makes a FloatingBall and FootBall a Football. A type left
    // out of the table is worn as DefaultBall.
    static const std::map<BallType, RoleFactory> classes = {
        {BallType::DefaultBall, &Make<DefaultBall>}, {BallType::ShieldBall, &Make<ShieldBall>},
        {BallType::Basketball, &Make<Basketball>},   {BallType::MummyBall, &Make<MummyBall>},
        {BallType::EyeBall, &Make<EyeBall>},         {BallType::MechanicsBall, &Make<MechanicsBall>},
        {BallType::SnowBall, &Make<SnowBall>},       {BallType::SoundBall, &Make<SoundBall>},
        {BallType::FloatBall, &Make<FloatingBall>},  {BallType::ClownBall, &Make<ClownBall>},
        {BallType::FootBall, &Make<Football>},       {BallType::WystraBall, &Make<WystraBall>},
        {BallType::NanguaBall, &Make<NanguaBall>},   {BallType::ChidouBall, &Make<ChidouBall>},
    };
    return classes;
}

std::string TypeText(BallType type) {
    return std::to_string(static_cast<int>(type));
}

std::optional<BallWithLevel>& BallInItsLevelCache() {
    static std::optional<BallWithLevel> record;
    return record;
}

// Stores the number as decimal text without asking whether the role may be used. RunBallType asks
// IsCanTestBall before it calls this.
void StoreChosen(int type) {
    PlayerPrefences::SetString(EncodeConfig::KeyName(EncodeConfig::Key::KEY_CURRENT_USER_BALL),
                               std::to_string(type));
}

}  // namespace

// Answers for the class table alone. CreateBall also wants a Balls row for every type but
// DefaultBall, so a true result here does not promise that the role will be worn.
bool BallManager::HasRoleClass(BallType type) {
    return RoleClasses().contains(type);
}

// The result is empty when there is no ball. When the row or the body template is missing, the
// role still comes back but without m_ballObject, so callers must allow for a role that has no
// body, as RoleBody does.
engine::Ref<BallBase> BallManager::CreateBall(BallType type, DeviceQualityChecker::Quality quality,
                                              engine::Ref<Ball> ball) {
    if (!ball) {
        engine::Log::Error("BallManager: no ball to create role " + TypeText(type) + " for");
        return {};
    }
    const Balls_ballsTable* row = RowOf(type);
    const auto factory = RoleClasses().find(type);
    // DefaultBall is exempt from this test, and that is what ends the recursion: the nested call
    // asks for DefaultBall and cannot come in here again. A ChidouBall without a row, for example,
    // goes round once and comes back with m_type DefaultBall.
    if (type != BallType::DefaultBall && (!row || factory == RoleClasses().end())) {
        engine::Log::Error("BallManager: role " + TypeText(type) +
                           (row ? " has no role class" : " has no Balls row") +
                           "; the ball wears DefaultBall");
        return CreateBall(BallType::DefaultBall, quality, ball);
    }
    const engine::Ref<BallBase> role =
        (factory != RoleClasses().end() ? factory->second : &Make<DefaultBall>)(ball->gameObject());
    // These are set before the early returns below, so even a role without a body knows its ball,
    // quality and type. The run's CreateBall reads m_type back to learn which role was really
    // made.
    role->m_ball = ball;
    role->m_quality = quality;
    role->m_data.m_type = type;
    if (!row) {
        engine::Log::Error("BallManager: DefaultBall has no Balls row; the ball has no body");
        return role;
    }
    role->m_data.m_ballData = *row;
    const auto body = ResourcesManager::Load<engine::Template>(row->path);
    if (!body) {
        engine::Log::Error("BallManager: no body template at \"" + row->path + "\" for role " +
                           TypeText(type));
        return role;
    }
    const auto parent = ball->DisplayGroup ? ball->DisplayGroup : ball->transform();
    role->m_ballObject = engine::Instantiate(body, parent);
    const auto root = role->m_ballObject->transform();
    // Puts the body at its parent's origin, whatever position the template holds.
    root->SetLocalPosition(engine::Vector3());
    root->SetRotation(engine::Quaternion::identity());
    return role;
}

// Later choices override earlier ones: the chosen role, then a role the current world hands out,
// then DefaultBall while climbing, then ChidouBall in Smashed mode. With climbing and Smashed both
// on, the result is ChidouBall.
BallManager::BallType BallManager::RunBallType() {
    auto type = static_cast<BallType>(ChosenBallId());
    const std::string world = std::to_string(shared::GameManager::WorldNum());
    for (const auto& [level, role] : GetLevel2BallDic()) {
        // Levels are compared as text, so world 3 matches "3" but not "03". The loop goes on after
        // a match, so a later entry for the same world can replace the role.
        if (level != world) continue;
        auto& given = GetBallInItsLevel().ballDic;
        const auto entry = given.find(role);
        // No entry, or "0", means the role has not been handed out yet. The first run in the world
        // writes "1", and the next run finds it, skips the entry and keeps the chosen role.
        if (entry != given.end() && entry->second != "0") continue;
        const auto id = engine::text::ParseInt(role);
        if (!id) continue;
        type = static_cast<BallType>(*id);
        // The record is marked and saved before IsCanTestBall is asked. The role is worn in this
        // run whatever the answer; the answer only decides whether it also becomes the stored
        // choice.
        given[role] = "1";
        StoreBallInItsLevel();
        const auto test = IsCanTestBall(type);
        if (test == BallTestType::OWN || test == BallTestType::CAN_TEST) StoreChosen(*id);
    }
    if (shared::ClimbingTowerDataModule::IsClimbing) type = BallType::DefaultBall;
    if (shared::GameManager::m_GameMode == GameMode::Smashed) type = BallType::ChidouBall;
    return type;
}

// The overload for a run. RunBallType may write the trial record and the stored choice, so two
// calls in the same world can give different roles.
engine::Ref<BallBase> BallManager::CreateBall(DeviceQualityChecker::Quality quality, engine::Ref<Ball> ball) {
    const auto role = CreateBall(RunBallType(), quality, ball);
    // The role worn, which a missing class or row may have made DefaultBall.
    if (role) m_currentBallType = role->m_data.m_type;
    return role;
}

// Reads the stored text on first use and keeps the parsed record. Callers get a reference to that
// one record, so their edits live in memory until StoreBallInItsLevel writes them. Text that
// FromJson cannot read gives a default record instead of an error.
BallWithLevel& BallManager::GetBallInItsLevel() {
    auto& record = BallInItsLevelCache();
    if (!record) {
        const auto text = EncodeConfig::getConfig(EncodeConfig::KeyName(EncodeConfig::Key::KEY_BALL_TAG), "");
        record = BallWithLevel::FromJson(text).value_or(BallWithLevel());
    }
    return *record;
}

void BallManager::StoreBallInItsLevel() {
    EncodeConfig::setConfig(EncodeConfig::KeyName(EncodeConfig::Key::KEY_BALL_TAG),
                            GetBallInItsLevel().ToJson());
}

// Drops just the record in memory. The stored text stays, and the next GetBallInItsLevel parses it
// again.
void BallManager::ResetForTests() {
    BallInItsLevelCache().reset();
}

void BallManager::ChangeUseSwitchBall(BallType ballType) {
    auto& events = Singleton<EventSystem>::GetSingleton();
    switch (IsCanTestBall(ballType)) {
        case BallTestType::OWN:
        case BallTestType::CAN_TEST:
            // Nothing is stored here. HandleEvent receives this number, saves the choice and
            // changes the ball.
            events.DispatchEvent(EventObject(LocalMessageType::CC_CHANGE_BALL, static_cast<int>(ballType)));
            break;
        case BallTestType::NOT_TEST:
            Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ShoppingViewModule);
            events.DispatchEvent(EventObject(LocalMessageType::CC_SHOP_LOCATE, ShopRolesLocation));
            break;
        case BallTestType::NOT_TEST_MERGE:
            Singleton<ViewModuleManager>::GetSingleton().OpenView(ViewsName::ShoppingViewModule);
            break;
    }
}

std::string BallManager::GetName() {
    return std::string(DataNames::BallDataModule);
}

// Each message subscribed here has a case in HandleEvent; a new one needs both.
void BallManager::SubscribeEvents(EventSystem& eventSystem) {
    eventSystem.SubscribeEvent(LocalMessageType::CC_CHANGE_BALL, this);
    eventSystem.SubscribeEvent(LocalMessageType::CC_RECORD_TEST_BALL, this);
}

void BallManager::HandleEvent(const EventObject& event) {
    if (!event.HasPayload()) return;
    // A role type travels as the type or as its number.
    const auto typeOf = [&event]() -> std::optional<int> {
        // The pointer form of any_cast gives null on a type mismatch instead of throwing, so the
        // two types can be tried in turn. Any other payload ends as nullopt and the event is
        // ignored.
        if (const int* number = std::any_cast<int>(&event.m_eventObject)) return *number;
        if (const BallType* type = event.GetPayload<BallType>()) return static_cast<int>(*type);
        return std::nullopt;
    };
    switch (static_cast<LocalMessageType>(event.m_eventId)) {
        case LocalMessageType::CC_RECORD_TEST_BALL:
            // ChidouBall is not counted as a test; it is the role that Smashed mode hands out.
            if (const auto type = typeOf(); type && *type != static_cast<int>(BallType::ChidouBall))
                RecordTestBallNumber(static_cast<BallType>(*type));
            break;
        case LocalMessageType::CC_CHANGE_BALL:
            if (const auto type = typeOf()) {
                // The choice is saved before the ball changes, and it stands even when there is no
                // ball in play to change.
                StoreChosen(*type);
                if (const auto ball = shared::GameManager::theBall.As<Ball>()) ball->ChangeBall();
            }
            break;
        default:
            break;
    }
}

}  // namespace game
