// The card refresh of the world selection: window state, name, name colours
// and music layout of a card; its picture; the lock, the count-down of a
// timed unlock and the leaderboard button of the world in view.

#include <algorithm>
#include <string>
#include <vector>

#include "config/LanguageManager.h"
#include "config/LocalModelManager.h"
#include "engine/core/Text.h"
#include "framework/CoroutineManager.h"
#include "framework/DateTimeTool.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "persistence/EncodeConfig.h"
#include "repository/ResourcesManager.h"
#include "run/MusicPlayer.h"
#include "screens/menu/LoginDataModule.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/menu/SelectView.h"
#include "state/UnlockDataModuleShared.h"
#include "themes/LumManager.h"
#include "themes/MaterialManager.h"
#include "widgets/ImageTools.h"

namespace game {

namespace {
using Texture = engine::Asset<engine::Texture>;
using LumPaths = std::shared_ptr<ArrayUtils::Array<std::shared_ptr<LumPathData>>>;
using Lock = shared::UnlockDataModule::eLockState;

constexpr const char* kNewLevelTexture = "world94";
constexpr const char* kDefaultWorldTexture = "Base/Texture/default_world";
// Worlds up to this number keep the name the strip gave them.
constexpr int kLastFixedNameLevel = 10;
// One slot serves all worlds, so a single count-down runs at a time, and refreshing one world's
// state stops or replaces the count-down of another.
constexpr CoroutineManagerType kCountDownSlot = CoroutineManagerType::WAIT_FOR_MENU_COUNT_DOWN;

// False while there is no material manager; LoadWorldTexture then takes the built-in branch, finds
// no manager there either and ends at the default picture.
bool IsReadLum() {
    return MaterialManager::m_materialManager && MaterialManager::m_materialManager->IsReadLum();
}

// A built-in picture of a level; none past the table's end.
Texture BuiltIn(const MaterialManager::TextureArray& pictures, int level) {
    // Level 3 reads index 2. Level 0 would wrap round to the largest size_t, fail the range test
    // and give no picture.
    const size_t index = static_cast<size_t>(level - 1);
    return index < pictures.size() ? pictures[index] : Texture();
}

// The repository picture of a level whose file is there; none otherwise.
Texture FromFile(const LumPaths& paths, int level) {
    // Levels count from 1 and records from 0. A record may be null, and its file is checked before
    // the load, so the caller can fall back on an empty result.
    if (!paths || level < 1 || level > paths->Length()) return {};
    const auto& record = paths->Item(level - 1);
    return record && LumManager::Exists(record) ? LumManager::Load(record) : Texture();
}

// The stored end of a level's reward-time unlock, in local ticks; 0 for none.
int64_t RewardUnlockEnd(int level) {
    // Each level has its own key, the common name followed by the number. A missing or unreadable
    // value gives 0, which RefreshLevelState takes as no count-down.
    const std::string stored = EncodeConfig::GetConfigUnecode(
        EncodeConfig::KeyName(EncodeConfig::Key::KEY_UNLOCK_REWARD_TIME_Level_) + std::to_string(level), "0");
    return engine::text::ParseInt64(stored).value_or(0);
}
}  // namespace

// Gives null for a world without an object or without the script; the callers test for it and do
// nothing.
engine::Ref<WorldNodeScript> SelectView::CardOf(const WorldNode& worldNode) const {
    return worldNode.m_obj ? worldNode.m_obj->GetComponent<WorldNodeScript>()
                           : engine::Ref<WorldNodeScript>();
}

void SelectView::SwitchWorldNodeWindowState(const WorldNode& worldNode, WorldNodeScript::WindowState state) {
    auto card = CardOf(worldNode);
    if (!card) return;
    card->SetWindowActive(state);
    RefreshWorldNodeLauguage(worldNode, state);
    const bool isPerfect = state == WorldNodeScript::WindowState::PERFECT;
    SetWorldNodeLevelNameColor(worldNode, isPerfect);
    if (isPerfect) SetWorldNodeMusicRecommend(worldNode, true);
}

void SelectView::SwitchWorldNodeWindowState(int levelNumber, WorldNodeScript::WindowState state) {
    // The map isn't keyed by level number, so the entries are searched in turn. The first match is
    // used, and a level that isn't on the strip changes nothing.
    for (const auto& [key, node] : m_login.m_worldNodes)
        if (node && node->m_levelNumber == levelNumber) {
            SwitchWorldNodeWindowState(*node, state);
            return;
        }
}

void SelectView::RefreshWorldNodeLauguage(const WorldNode& worldNode,
                                          WorldNodeScript::WindowState /*state*/) {
    auto card = CardOf(worldNode);
    // Worlds 1 to 10 and worlds without font data keep the name they have; the state plays no
    // part.
    if (!card || worldNode.m_levelNumber <= kLastFixedNameLevel || !worldNode.m_skinFonts) return;
    const SkinFonts& fonts = *worldNode.m_skinFonts;
    card->SetLevelName(Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(fonts.m_levelNameLanguageID,
                                                                                "", "SelectView"),
                       fonts.m_levelNameFontSize);
}

void SelectView::SetWorldNodeLevelNameColor(const WorldNode& worldNode, bool isPerfect) {
    auto card = CardOf(worldNode);
    if (!card) return;
    // Without skin colours the defaults of SkinColors are written, so the name still changes
    // colour with the state. SetWorldNodeFrontRendererColor differs: it leaves the card alone in
    // that case.
    const SkinColors colors = worldNode.m_skinColors ? *worldNode.m_skinColors : SkinColors{};
    if (isPerfect)
        card->SetLevelNameColor(colors.m_levelName, colors.m_levelNameEffect);
    else
        card->SetLevelNameColor(colors.m_levelNameDisabled, colors.m_levelNameEffectDisabled);
}

void SelectView::SetWorldNodeMusicRecommend(const WorldNode& worldNode, bool /*isPerfect*/) {
    auto card = CardOf(worldNode);
    if (!card) return;
    const int level = worldNode.m_levelNumber;
    // All three must hold: the level isn't a build level, its PERFECT flag is set and its music
    // asset exists.
    const bool ownMusic = !LoginDataModule::IsBuildLevel(level) &&
                          LoginDataModule::GetIsPerfectForLevelNumber(level) &&
                          MusicPlayer::ifAssetMusicExists(level);
    // Filled by the call below and read only when that call answers true.
    const YouTubeRecommendItem* item = nullptr;
    const bool recommended = LoginDataModule::IfRecommendYouTubeInfo(level, item);
    card->UpdateUITransform(
        ownMusic ? WorldNodeScript::TryMusicType::Try : WorldNodeScript::TryMusicType::NotTry,
        recommended ? WorldNodeScript::RecommendYoutubeType::Recommend
                    : WorldNodeScript::RecommendYoutubeType::NotRecommend);
    if (recommended) card->SetRecommendInfo(item);
    // A card without music of its own plays index 1: level 25 gets 25 if ownMusic holds and 1 if
    // not.
    card->musicPlayIndex = ownMusic ? level : 1;
}

void SelectView::SetWorldNodeFrontRendererColor(const WorldNode& worldNode) {
    auto card = CardOf(worldNode);
    if (card && worldNode.m_skinColors) card->SetFrontRendererColor(worldNode.m_skinColors->m_wroldFront);
}

void SelectView::LoadWorldTexture(WorldNodeScript& script) {
    const int level = script.levelNumber();
    Texture picture;
    // Tested first, so world 94 takes its own picture whatever its data flag or the picture mode.
    if (level == NEW_LEVEL) {
        picture = ResourcesManager::Load<engine::Texture>(kNewLevelTexture);
    } else if (level >= 1) {
        const auto& manager = MaterialManager::m_materialManager;
        const bool perfect = LoginDataModule::GetIsPerfectForLevelNumber(level);
        if (!IsReadLum()) {
            // The flag picks one table and there is no step from the full picture to the thumbnail
            // here; if that table has no entry, the default picture follows.
            if (manager)
                picture =
                    BuiltIn(perfect ? manager->WorldShowTextures : manager->WorldThumbnailTextures, level);
        } else {
            if (perfect) picture = FromFile(MaterialManager::m_worldShowLumPaths, level);
            // Reached both by a world whose flag isn't set and by one whose full picture file is
            // missing.
            if (!picture) picture = FromFile(MaterialManager::m_worldThumbnailLumPaths, level);
        }
    }
    // Catches what is left: a level below 1, no manager, a table that is too short or files that
    // aren't there.
    if (!picture) picture = ResourcesManager::Load<engine::Texture>(kDefaultWorldTexture);
    script.SetTexture(picture);
}

void SelectView::UnLoadWorldTexture(WorldNodeScript& script) {
    ImageTools::UnLoadWorldTexture(script.levelNumber());
}

// Brings the card in line with the lock state and decides whether the count-down runs. It works in
// a loop with RefreshCountDowns, which calls back here when the time runs out;
// m_inCountDownRefresh keeps the two from calling each other without end. A world without a card
// returns early and leaves the slot and the leaderboard button as they were.
void SelectView::RefreshLevelState(int _keylevelNumber) {
    const int level = _keylevelNumber;
    const std::shared_ptr<WorldNode> entry = m_login.WorldEntry(level);
    auto card = entry ? CardOf(*entry) : engine::Ref<WorldNodeScript>();
    if (!card) return;
    const bool fromCountDown = m_inCountDownRefresh;
    const Lock state = shared::UnlockDataModule::GetLockState(level);
    if (state == Lock::LOCK || state == Lock::VIDEO_BUY || state == Lock::TOKENS) {
        card->SetLockActive(true);
        card->setCountDownActive(false);
        // Stops the slot whichever world started it. When the call comes from the count-down, this
        // is what ends its chain, as CountDownRefresh looks for the slot before it goes on.
        CoroutineManager::DestroyCoroutine(kCountDownSlot);
    } else if (state == Lock::REWARD_TEMPORARY_UNLOCK && RewardUnlockEnd(level) != 0) {
        card->setCountDownActive(true);
        // From the count-down the time was just written and its chain runs on.
        if (!fromCountDown) {
            // Writes the time at once, since the chain waits a second before its first text. The
            // old chain is stopped before the new one starts, so no second one ticks for another
            // world.
            RefreshCountDowns(level);
            CoroutineManager::DestroyCoroutine(kCountDownSlot);
            CoroutineManager::CreateCoroutine(kCountDownSlot, CountDownRefresh(level));
        }
    } else {
        card->setCountDownActive(false);
        CoroutineManager::DestroyCoroutine(kCountDownSlot);
    }
    if (m_SingleLeaderboard) {
        const auto* row =
            Singleton<LocalModelManager>::GetSingleton().GetLevels_levelTableModelInstance().GetElementById(
                level);
        // Hidden as well for a level that has no row in the table.
        m_SingleLeaderboard->SetActive(row && row->single_leaderboard == 1);
    }
}

// Writes the time left and, near the end, has the lock state looked at again. With 3725 seconds
// left the text is "1:02:05". Hours wrap at 24, so 90000 seconds, or 25 hours, read "1:00:00".
void SelectView::RefreshCountDowns(int worldNum) {
    // Time left, shown from 0 once it has passed.
    const int64_t remaining = std::max<int64_t>(RewardUnlockEnd(worldNum) - DateTimeTool::NowTime().ticks, 0);
    const int64_t seconds = remaining / TimeSpan::TicksPerSecond;
    const std::string text = std::to_string(seconds / 3600 % 24) + ":" +
                             TextFormat::FormatDigits(seconds / 60 % 60, 2) + ":" +
                             TextFormat::FormatDigits(seconds % 60, 2);
    const auto found = m_login.m_worldNodes.find(m_login.getIndexByLevelNumber(worldNum));
    // A world that isn't on the strip, or a card without the time label, only skips the text; the
    // check for the end below still runs.
    if (found != m_login.m_worldNodes.end() && found->second)
        if (auto card = CardOf(*found->second); card && card->mCount_Down_Time)
            card->mCount_Down_Time->SetText(text);
    // One second is the limit because the chain's next step is a second away. The flag is set
    // around the call so that RefreshLevelState doesn't come back here; without it, an unlock
    // still reported as running with no time left would recurse without end.
    if (remaining <= TimeSpan::TicksPerSecond && !m_inCountDownRefresh) {
        m_inCountDownRefresh = true;
        RefreshLevelState(worldNum);
        m_inCountDownRefresh = false;
    }
}

// Each run makes one step and puts its successor into the same slot. The wait comes first because
// RefreshLevelState has just written the time. The world number is copied into the routine, so the
// chain stays with the world it was started for.
engine::Routine SelectView::CountDownRefresh(int worldNum) {
    co_await engine::Seconds{1};
    RefreshCountDowns(worldNum);
    // A refresh that stopped the slot (the unlock ran out) ends the chain.
    if (CoroutineManager::ContainsCoroutine(kCountDownSlot))
        CoroutineManager::CreateCoroutine(kCountDownSlot, CountDownRefresh(worldNum));
}

void SelectView::OnLanguageChange() {
    for (const auto& [key, node] : m_login.m_worldNodes)
        if (auto card = node ? CardOf(*node) : engine::Ref<WorldNodeScript>())
            RefreshWorldNodeLauguage(*node, card->m_windowState);
    // The constructor sets the toast's text only once, so it has to be fetched again here for the
    // new language.
    if (m_levelToast_label)
        m_levelToast_label->SetText(
            Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(kToastTextId, "", "SelectView"));
}

}  // namespace game
