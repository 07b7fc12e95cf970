// Pickups and the server's tuning values: the score of a gem or a crown (a
// random crown's slot may hold a box with a reward, or nothing), the rising
// score text, and the tuning values replaced from the stored server
// configuration.
//
// The server's values are taken only when they are finite and in a sane
// range (a delay of 0 to 10 seconds, 0 to 1000 lives, at least a second per
// recharge): a value outside it keeps the current one, with a logged error,
// so that a bad configuration can neither hang a run after its death nor
// give lives at once.

#include <cmath>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/Log.h"
#include "framework/Debuger.h"
#include "framework/QvLog.h"
#include "run/GameHud.h"
#include "run/GameManager.h"
#include "run/ScoreManager.h"
#include "services/bridge/DeviceQualityChecker.h"
#include "services/online/ServerConfigs.h"
#include "state/CollectionTextAnimatorShared.h"
#include "state/PropsShieldShared.h"
#include "tiles/GemsManager.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"
#include "track/ParticleManager.h"

namespace game {

namespace {
using PickupType = Tile::PickupType;
using CrownType = CrownRandom::CrownType;

constexpr int WeeklyCrownPoints = 10;
constexpr int WeeklyGemPoints = 5;
// The same ID takes a text from the pool, gives it back and, through its prefabName, finds the
// pool to prepare, so the three uses must stay on one prefab.
const PrefabID PickupTextID{PrefabType::Pickup, PrefabName::PickupText};

// The enum's numeric value is the index into the table, so the names must stand in the enum's
// order. The table has ten entries: index 2 gives "BigSlider", and a value of 10 or more gives
// "Null". A negative value becomes a huge size_t and ends there too.
std::string_view PickupName(PickupType type) {
    static constexpr std::string_view names[] = {"Big",         "BigFloater", "BigSlider", "Star",
                                                 "StarFloater", "StarSlider", "AirBig",    "AirCrown",
                                                 "Key_Test",    "Null"};
    const auto index = static_cast<size_t>(type);
    return index < std::size(names) ? names[index] : "Null";
}

// The kinds listed here score as crowns. ApplyScoreFor treats whatever is missing from the list as
// a gem, so a new crown kind must be added here.
bool IsCrown(PickupType type) {
    return type == PickupType::Star || type == PickupType::StarFloater || type == PickupType::StarSlider ||
           type == PickupType::AirCrown;
}

// The caller names the sound as a pointer to a member, which is read only once a ball is known to
// exist. Without a ball nothing plays.
void PlayBallSound(engine::Ref<engine::AudioSource> Ball::*sound) {
    if (const auto ball = GameManager::TheBall()) Ball::PlaySound((*ball).*sound);
}

// The weekly mode's points for a pickup.
void WeeklyPoints(int points) {
    // With the mode tested here, ApplyCrown can call this after a crown without asking for the
    // mode itself.
    if (GameManager::m_GameMode != GameMode::Smashed) return;
    GameManager::ShowScoreFor(points);
    GameManager::ScoreThisScore += points;
    GameHud::DisplaySmashedProgress(GameManager::ScoreThisScore);
}

void ApplyCrown(int crownIndex) {
    // With random crowns off, crownIndex is not read and every crown pickup counts as one crown.
    if (!CrownRandom::getCrownRandomEanble()) {
        GameManager::CrownsThisGame += 1;
        ParticleManager::Detonate(PrefabName::Particles_PickupBig);
        PlayBallSound(&Ball::CrownSound);
        WeeklyPoints(WeeklyCrownPoints);
        return;
    }
    switch (GameManager::m_CrownRandom.GetCrownType(crownIndex)) {
        case CrownType::CROWN:
            GameManager::CrownsThisGame += 1;
            GameHud::DisplayCrowns(GameManager::CrownsThisGame);
            ParticleManager::Detonate(PrefabName::Particles_PickupCrown);
            PlayBallSound(&Ball::CrownSound);
            WeeklyPoints(WeeklyCrownPoints);
            break;
        case CrownType::BOX:
            // A box adds neither a crown nor weekly points. Its reward is a shield or, for any
            // other reward type, a ball.
            ParticleManager::Detonate(PrefabName::Particles_PickupBox);
            PlayBallSound(&Ball::BoxSound);
            if (GameManager::m_CrownRandom.GetRewardType() == CrownRandom::RewardType::SHIELD) {
                // With a shield already in use the new one is added to this run's count. Otherwise
                // it is put to use at once and the count stays as it is.
                if (shared::PropsShield::IsUseingShield()) {
                    GameManager::ShieldThisGame += 1;
                    GameHud::DisplayShields(GameManager::ShieldThisGame);
                } else {
                    shared::PropsShield::UseShieldFree();
                }
            } else {
                GameManager::BallThisGame += 1;
                GameHud::DisplayBalls(GameManager::BallThisGame);
            }
            break;
        case CrownType::NOTHING:
            break;
    }
}

// A server value in [low, high]; otherwise the current one, logged.
template <class T>
T InRange(T current, T value, std::string_view key, T low, T high) {
    // Both limits are inclusive: with a range of 0 to 10, a value of 10 is taken and 12 leaves the
    // current one. The branch is chosen at compile time, so the integer version holds only the
    // range test.
    if constexpr (std::is_floating_point_v<T>) {
        if (std::isfinite(value) && value >= low && value <= high) return value;
    } else {
        if (value >= low && value <= high) return value;
    }
    engine::Log::Error("GMAN: ERROR: the server's " + std::string(key) + " of " + std::to_string(value) +
                       " is out of range; it stays " + std::to_string(current));
    return current;
}

// The current value goes in twice: to the lookup along with the key, and to InRange as the value
// to keep on a refusal.
int IntIn(int current, std::string_view key, int low, int high) {
    return InRange(current, ServerConfigs::GetIntFromPlayerPrefs(current, key), key, low, high);
}

// The fixed parameter types matter: callers pass a plain 0 beside a float limit, and InRange could
// not deduce its single T from an int and a float.
float FloatIn(float current, std::string_view key, float low, float high) {
    return InRange(current, ServerConfigs::GetFloatFromPlayerPrefs(current, key), key, low, high);
}

constexpr int MaxLives = 1000;
constexpr float MinRechargeSeconds = 1;
// More than 31 years, so for the recharge times it is in practice the lower limit that decides.
constexpr float MaxSeconds = 1e9f;
constexpr float MaxDelaySeconds = 10;
}  // namespace

// Scores one pickup. Crowns leave early through ApplyCrown, so the gem counts below stay untouched
// by them; crownIndex has no meaning for a gem.
void GameManager::ApplyScoreFor(Tile::PickupType pickupType, int crownIndex) {
    if (QvLog::LOG_TILE_PICKUP)
        Debuger::Log("GameManager.ApplyScoreFor" + std::string(PickupName(pickupType)));
    if (IsCrown(pickupType)) {
        ApplyCrown(crownIndex);
        return;
    }
    // Every other kind is a gem.
    GemsManager::AddGem();
    GemsThisGame += 1;
    ScoreManager::AddVita(1);
    ParticleManager::Detonate(PrefabName::Particles_PickupBig);
    PlayBallSound(&Ball::PickupSound);
    // One text rises per gem: WeeklyPoints shows its own, with 5, so the plain text with 1 belongs
    // to the other modes only. Calling both would show two.
    if (m_GameMode == GameMode::Smashed)
        WeeklyPoints(WeeklyGemPoints);
    else
        ShowScoreFor(1);
}

// Takes a text from the pool and hands it to the animator at the ball's position. While Start
// succeeds the text stays out of the pool.
void GameManager::ShowScoreFor(int value) {
    engine::Ref<engine::Transform> text;
    try {
        text = BufferManager::GetGeo(PickupTextID, false);
    } catch (const std::exception& error) {
        // A scene without the score texts' pool shows no score text.
        engine::Log::Error(std::string("GMAN: ERROR: no score text to show: ") + error.what());
        return;
    }
    if (!text) return;
    // When Start refuses the text, nothing else will use it, so it goes back to the pool here
    // under the ID it was taken with.
    if (!shared::CollectionTextAnimator::Start(text, BallPosition(), value, 0))
        BufferManager::GiveGeo(text, PickupTextID);
}

void GameManager::PrepareScoreTexts() {
    try {
        const auto* pool = BufferManager::geoBuffers().find(PickupTextID.prefabName);
        // The lookup can find no entry, an entry without a pool, or a pool that stores nothing
        // yet. In each case there is nothing to prepare.
        if (!pool || !*pool || !(*pool)->StoredGeo()) return;
        const auto& texts = *(*pool)->StoredGeo();
        for (const engine::Ref<engine::Transform>& text : texts)
            shared::CollectionTextAnimator::Prepare(text, static_cast<int>(texts.size()));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("GMAN: ERROR: the score texts' pool: ") + error.what());
    }
}

// Each field is passed as its own current value, so a refused value leaves the last accepted one
// in place, even after several refreshes, and not the value the field was first given.
void GameManager::RefreshServerParameters() {
    StartingLives = IntIn(StartingLives, "LivesStarting", 0, MaxLives);
    LivesPerVideo = IntIn(LivesPerVideo, "LivesPerVideo", 0, MaxLives);
    LivesPerRecharge = IntIn(LivesPerRecharge, "LivesPerRecharge", 0, MaxLives);
    SecondsPerRecharge = FloatIn(SecondsPerRecharge, "SecondsPerRecharge", MinRechargeSeconds, MaxSeconds);
    // The stored key differs from the field's name here; renaming either to match would lose the
    // setting.
    SecondsPerRechargeShort =
        FloatIn(SecondsPerRechargeShort, "SecondsPerRechargeNoVideo", MinRechargeSeconds, MaxSeconds);
    // Fields set directly from ServerConfigs, like this one, take what the lookup returns. The
    // range test applies only to those set through IntIn or FloatIn.
    GamesBeforeFirstTutorial =
        ServerConfigs::GetIntFromPlayerPrefs(GamesBeforeFirstTutorial, "GamesBeforeFirstTutorial");
    CompetantPercentage = ServerConfigs::GetIntFromPlayerPrefs(CompetantPercentage, "CompetantPercentage");
    AdmobMainMenuEnabled =
        ServerConfigs::GetBoolFromPlayerPrefs(AdmobMainMenuEnabled, "AdmobMainMenuEnabled");
    AdmobMainMenuDontShowOnPlayPress = ServerConfigs::GetBoolFromPlayerPrefs(
        AdmobMainMenuDontShowOnPlayPress, "AdmobMainMenuDontShowOnPlayPress");
    // Zero is accepted here, whereas the recharge times must be at least 1.
    AdmobMainMenuShowTimeoutSecs =
        FloatIn(AdmobMainMenuShowTimeoutSecs, "AdmobMainMenuShowTimeoutSecs", 0, MaxSeconds);
    DeviceQualityChecker::androidHighQualityMemoryMinimum = ServerConfigs::GetIntFromPlayerPrefs(
        DeviceQualityChecker::androidHighQualityMemoryMinimum, "Android_HighQualityMemoryMinimum");
    SecsFirstInterstitial =
        ServerConfigs::GetIntFromPlayerPrefs(SecsFirstInterstitial, "SecsFirstInterstitial");
    SecsSecondInterstitial =
        ServerConfigs::GetIntFromPlayerPrefs(SecsSecondInterstitial, "SecsSecondInterstitial");
    RateGameEnabled = ServerConfigs::GetBoolFromPlayerPrefs(RateGameEnabled, "RateGameEnabled");
    ShowInterstitialFirstSession =
        ServerConfigs::GetBoolFromPlayerPrefs(ShowInterstitialFirstSession, "ShowInterstitialFirstSession");
    SecsPerRechargePoorQualityDevice = FloatIn(
        SecsPerRechargePoorQualityDevice, "SecsPerRechargePoorQualityDevice", MinRechargeSeconds, MaxSeconds);
    DontShowVideosPoorQualityDevice = ServerConfigs::GetBoolFromPlayerPrefs(
        DontShowVideosPoorQualityDevice, "DontShowVideosPoorQualityDevice");
    SecondsPerFakeRecharge =
        FloatIn(SecondsPerFakeRecharge, "SecondsPerFakeRecharge", MinRechargeSeconds, MaxSeconds);
    GameOverDelay = FloatIn(GameOverDelay, "GameOverDelay", 0, MaxDelaySeconds);
    GameOverDelayForInterstitial =
        FloatIn(GameOverDelayForInterstitial, "GameOverDelayForInterstitial", 0, MaxDelaySeconds);
}

}  // namespace game
