// The main menu's strip: the move nodes (the home page at key 0, card k at
// x = 1000 k), the three card objects handed to the cards around the key in
// view, the content of a card, and the start and finish of a move with its
// theme blend, backdrop, music and selection controls.

#include <algorithm>
#include <cmath>

#include "config/LanguageManager.h"
#include "engine/assets/Template.h"
#include "engine/media/Collider.h"
#include "engine/ui/Root.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "outcome/ProgressManager.h"
#include "persistence/UserSettings.h"
#include "repository/ResourcesManager.h"
#include "run/MusicPlayer.h"
#include "screens/menu/LoginDataModule.h"
#include "screens/menu/LoginViewModule.h"
#include "screens/store/DiamondCrownUtil.h"
#include "services/monetisation/TabrelTable.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/SmallLevelDataModuleShared.h"
#include "themes/MaterialManager.h"

namespace game {

namespace {
constexpr int kFlagText = 145;
// Passed to MusicPlay in place of a level number when a move ends on the home page. It has the
// same value as kNewLevel, but the two are used for separate purposes.
constexpr int kHomeMusic = 94;
constexpr int kNewLevel = 94;
// The most cards that hold an object at one time. changeWorldNodeScript starts the window one card
// before the key, which centres the key only while this is three.
constexpr int kCardWindow = 3;
}  // namespace

// Searches the pool by level number and returns the pool's own entry, not a copy. An m_obj written
// through m_worldNodes is therefore also seen through the pool.
std::shared_ptr<WorldNode> LoginViewModule::WorldEntry(int level) const {
    auto pool = GetViewPool();
    if (!pool) return nullptr;
    for (const auto& world : pool->m_worlds)
        if (world && world->m_levelNumber == level) return world;
    return nullptr;
}

// Rebuilds the strip from nothing. The old card objects go first, while m_worldNodes still leads
// to them; m_obj is cleared because the entries live on in the pool and may be used again by the
// new list.
void LoginViewModule::LoadLevelNumbers(const std::vector<int>& levelNumbers) {
    for (const auto& [key, node] : m_worldNodes) {
        if (key >= 1 && node && node->m_obj) {
            engine::Destroy(node->m_obj);
            node->m_obj = {};
        }
    }
    m_moveNodes.clear();
    m_worldNodes.clear();
    m_worldNodeScripts.clear();
    auto pool = GetViewPool();
    // The home node is made even without a pool, with an empty object, so MoveTo(0) still finds a
    // target.
    m_moveNodes[0] = MoveNode{pool ? pool->m_logoForMove : engine::Ref<engine::GameObject>(), {0, 0, 0}};
    int key = 0;
    for (int level : levelNumbers) {
        auto entry = WorldEntry(level);
        if (!entry) {
            Debuger::LogError("LoginViewModule: level " + std::to_string(level) +
                              " has no world entry; no card");
            continue;
        }
        // The key rises only once an entry is found, so keys run 1..N without gaps, as the window
        // in changeWorldNodeScript requires. Levels 5, 99, 7 with no entry for 99 give key 1 to
        // level 5 and key 2 to level 7.
        ++key;
        m_worldNodes[key] = entry;
        m_moveNodes[key] = MoveNode{{}, {NodeSpacing() * static_cast<float>(key), 0, 0}};
    }
    // Needs both maps filled. As m_worldNodeScripts was cleared above, this call makes new card
    // objects.
    changeWorldNodeScript(1);
    // Also places the home page, which changeWorldNodeScript leaves alone.
    RefreshWorldNodesPosition();
}

// Spacing is never less than the visible width, so a neighbouring card starts outside the window.
// With a minimum of 1000, a width of 1386.4 gives 1387.
float LoginViewModule::NodeSpacing() {
    return std::max(kNodeSpacing, std::ceil(ui::VisibleDesignSize().x));
}

// Returns 0 for the home page, a negative key or a key without a card; MoveStart and MoveFinished
// turn that 0 into level 1 for the origin of a move.
int LoginViewModule::GetLevelNumberByKey(int key) const {
    if (key < 1) return 0;
    auto found = m_worldNodes.find(key);
    return found != m_worldNodes.end() && found->second ? found->second->m_levelNumber : 0;
}

// The reverse lookup of GetLevelNumberByKey. Its 0 for an unknown level is no card key, so a
// lookup in m_worldNodes with it finds nothing.
int LoginViewModule::getIndexByLevelNumber(int level) const {
    for (const auto& [key, node] : m_worldNodes)
        if (node && node->m_levelNumber == level) return key;
    return 0;
}

// Moves a few card objects along the strip instead of making one per level. With ten cards, going
// from key 4 to key 5 changes the window from 3..5 to 4..6: cards 4 and 5 keep their objects and
// the object of card 3 is given to card 6.
void LoginViewModule::changeWorldNodeScript(int key) {
    const int count = CardCount();
    if (count == 0) return;
    // The window: 1..3 below key 2, N-2..N at N, else around the key; kept
    // within 1..N, so with fewer than three cards every card has an object.
    int first = key < 2 ? 1 : (key == count ? count - 2 : key - 1);
    // With N = 10 and key 10 the window is 8..10. With N = 2 and key 2 the start works out as 0
    // and is raised to 1, giving 1..2.
    first = std::max(1, std::min(first, count - kCardWindow + 1));
    const int last = std::min(count, first + kCardWindow - 1);
    std::vector<int> wanted;
    for (int k = first; k <= last; ++k) wanted.push_back(GetLevelNumberByKey(k));

    // Drops references that have become null. If none remain, the branch below makes new objects;
    // otherwise the remaining ones are shared out again.
    std::erase_if(m_worldNodeScripts, [](const engine::Ref<WorldNodeScript>& script) { return !script; });
    std::vector<engine::Ref<WorldNodeScript>> free;
    if (m_worldNodeScripts.empty()) {
        auto source = ResourcesManager::Load<engine::Template>(kWorldNodeTemplate);
        for (size_t i = 0; source && i < wanted.size(); ++i) {
            auto object = engine::Instantiate(
                source, m_worldsGrid ? m_worldsGrid->transform() : engine::Ref<engine::Transform>());
            auto script = object ? object->GetComponent<WorldNodeScript>() : engine::Ref<WorldNodeScript>();
            if (!script) {
                Debuger::LogError(std::string("LoginViewModule: ") + kWorldNodeTemplate +
                                  " makes no world card");
                if (object) engine::Destroy(object);
                // The same template would fail again for the next card, so the loop ends here and
                // keeps the cards made so far.
                break;
            }
            m_worldNodeScripts.push_back(script);
            free.push_back(script);
        }
    } else {
        for (const auto& script : m_worldNodeScripts) {
            // A matching level number is not enough to keep a card: the entry for that level must
            // also point to this very object. Otherwise the object is treated as free.
            const auto stays = std::find(wanted.begin(), wanted.end(), script->levelNumber());
            const bool held = stays != wanted.end() && m_worldNodes.contains(getIndexByLevelNumber(*stays)) &&
                              m_worldNodes.at(getIndexByLevelNumber(*stays))->m_obj == script->gameObject();
            if (held) {
                // What stays in wanted are the levels still lacking an object, to be paired with
                // the free list below.
                wanted.erase(stays);
                continue;
            }
            // The old owner must let go of the object, or two entries would lead to it and
            // RefreshWorldsData would fill the same card twice.
            for (const auto& [k, node] : m_worldNodes)
                if (node && node->m_obj == script->gameObject()) node->m_obj = {};
            // The texture is released while the script still carries its old level number;
            // RefreshWorldsData gives it the new one later.
            UnLoadWorldTexture(*script);
            free.push_back(script);
        }
    }
    // Pairs free objects with waiting levels and stops at the shorter list.
    for (size_t i = 0; i < free.size() && i < wanted.size(); ++i) {
        const int index = getIndexByLevelNumber(wanted[i]);
        if (auto found = m_worldNodes.find(index); found != m_worldNodes.end())
            found->second->m_obj = free[i]->gameObject();
    }
    // Runs after the pairing, because it reaches the cards through m_obj. It also sets the level
    // numbers that the next call compares with its window.
    RefreshWorldsData(false);
    for (const auto& script : m_worldNodeScripts) {
        auto object = script->gameObject();
        if (m_worldsGrid) object->transform()->SetParent(m_worldsGrid->transform(), false);
        object->transform()->SetLocalScale(engine::Vector3::one());
        // Finds the key that now owns the object and puts the card in that key's place. This also
        // undoes the swap of places that MoveStart makes for an Esc move, for cards that are in
        // the window.
        for (const auto& [k, node] : m_worldNodes) {
            if (!node || node->m_obj != object) continue;
            m_moveNodes[k].m_obj = object;
            object->transform()->SetLocalPosition(m_moveNodes[k].m_position);
        }
    }
}

// Goes through the whole strip, but an entry without a card object gets no further than its window
// state. Since objects are reused, values are set in both directions, including empty or off, so
// nothing of the previous level remains on the card.
void LoginViewModule::RefreshWorldsData(bool /*isOpen*/) {
    auto& language = Singleton<LanguageManager>::GetSingleton();
    const int count = CardCount();
    for (const auto& [key, entry] : m_worldNodes) {
        if (!entry) continue;
        const int level = entry->m_levelNumber;
        if (m_selectView)
            m_selectView->SwitchWorldNodeWindowState(level, WorldNodeScript::WindowState::PERFECT);
        auto script =
            entry->m_obj ? entry->m_obj->GetComponent<WorldNodeScript>() : engine::Ref<WorldNodeScript>();
        if (!script) continue;
        // An entry without skin data gets default values, and a name that is not found becomes an
        // empty text.
        const SkinFonts fonts = entry->m_skinFonts ? *entry->m_skinFonts : SkinFonts{};
        const SkinColors colors = entry->m_skinColors ? *entry->m_skinColors : SkinColors{};
        script->SetLevelName(language.GetInfoByIDOr(fonts.m_levelNameLanguageID, "", "LoginViewModule"),
                             fonts.m_levelNameFontSize);
        script->setLockState(false);
        // The flag says "new" until the world is passed whole.
        const int progress = ProgressManager::GetProgress(level - 1);
        script->setFlag(colors.m_levelName,
                        progress >= 100 ? "" : language.GetInfoByIDOr(kFlagText, "", "LoginViewModule"));

        script->SetScore(progress);
        script->SetDiamond(std::to_string(ProgressManager::GetGems(level - 1)),
                           std::to_string(DiamondCrownUtil::GetDiamondsByWorld(level)));
        script->setLevelNumber(level);
        script->SetCrownNum(ProgressManager::GetCrowns(level - 1), DiamondCrownUtil::GetCrownsByWorld(level));
        script->SetCrownColorByWorld(level);
        script->SetSpeedMode(level);

        // The music disk and recommendation, as the card refresh sets them.
        if (m_selectView) m_selectView->SetWorldNodeMusicRecommend(*entry, true);

        script->setRewardLevel(entry->m_levelType == LevelType::LEVEL_REWARD);
        entry->m_obj->name = "worldNode" + std::to_string(level);
        // The icon is limited to one level and is left out in Simplified Chinese. The second
        // argument is true when that world has at least one crown to collect.
        if (level == kNewLevel && language.GetCurrentLanguage() != LanguageType::ChineseSimplified)
            script->SetNewIconActive(true, DiamondCrownUtil::GetCrownsByWorld(kNewLevel) >= 1);
        else
            script->SetNewIconActive(false, false);

        script->SetLevelPageLabel(key, count);
        const engine::Color midAlt = MaterialManager::GetStartingGuiMidAltColor(level);
        script->SetColorDiamond(midAlt);
        script->SetColorDiamondSprite(midAlt);
        script->SetColorScore(MaterialManager::GetStartingGuiLightAltColor(level));
        script->StopMusicAnim();
        // Comes after setLevelNumber, so the select view receives a script that already carries
        // its new level.
        LoadWorldTexture(*script);
        script->SetLevelPageLabelActive(m_selectType == SelectType::DefaultIn);
        if (shared::SmallLevelDataModule::SmallLevelByBigLevel.contains(level)) script->InitSmallLevel(level);
    }
}

void LoginViewModule::RefreshWorldNodesPosition() {
    for (const auto& [key, node] : m_moveNodes)
        if (node.m_obj) node.m_obj->transform()->SetLocalPosition(node.m_position);
}

void LoginViewModule::LoadWorldTexture(WorldNodeScript& script) {
    if (m_selectView) m_selectView->LoadWorldTexture(script);
}

void LoginViewModule::UnLoadWorldTexture(WorldNodeScript& script) {
    if (m_selectView) m_selectView->UnLoadWorldTexture(script);
}

// Without a select view this does nothing, and the list keeps its cards. Otherwise each texture is
// unloaded and taken off the card before the object is destroyed. The emptied list makes the next
// changeWorldNodeScript create new cards.
void LoginViewModule::DestroyWorldScripts() {
    if (!m_selectView) return;
    for (const auto& script : m_worldNodeScripts) {
        if (!script) continue;
        UnLoadWorldTexture(*script);
        script->SetTexture({});
        engine::Destroy(script->gameObject());
    }
    m_worldNodeScripts.clear();
}

void LoginViewModule::RefreshWorldNodeButton() {
    for (const auto& [key, entry] : m_worldNodes) {
        if (!entry) continue;
        auto script =
            entry->m_obj ? entry->m_obj->GetComponent<WorldNodeScript>() : engine::Ref<WorldNodeScript>();
        if (script && shared::SmallLevelDataModule::SmallLevelByBigLevel.contains(entry->m_levelNumber))
            script->ResetSmallCollider();
        if (m_selectView)
            m_selectView->SwitchWorldNodeWindowState(entry->m_levelNumber,
                                                     WorldNodeScript::WindowState::PERFECT);
        if (script) script->RefreshButtonState();
    }
}

// Covers the colliders found under the page's object, while EnableSelectColliders and
// EnableLogoColliders each act through one view.
void LoginViewModule::SetEnableAllCollider(bool enable) {
    if (!m_gameObject) return;
    for (const auto& collider : m_gameObject->GetComponentsInChildren<engine::Collider>(true))
        collider->enabled = enable;
}

// Despite its name, the key passed by MoveFinished is a level number or kHomeMusic, not a place on
// the strip. With music turned off the player is muted and no track is started.
void LoginViewModule::MusicPlay(int key) {
    auto music = MusicPlayer::mInstance;
    if (!music) return;
    if (UserSettings::IsMusicOn())
        music->PlaySceneMenuMusic(key, 0, true);
    else
        music->setMute(true);
}

// Replaces the strip's navigation with the close button in the two list states. MoveStart sets
// most of these controls the other way in the DefaultIn state.
void LoginViewModule::ShowListInUI() {
    if (m_selectType != SelectType::ListIn && m_selectType != SelectType::LevelSetIn) return;
    if (!m_selectView) return;
    m_selectView->EnableLeftButton(false);
    m_selectView->EnableLeftCollider(false);
    m_selectView->EnableRightButton(false);
    m_selectView->EnableRightCollider(false);
    m_selectView->EnableBackToStartBtn(false);
    m_selectView->EnableBackToStartBtnCollider(false);
    m_selectView->EnableLevelListBtnPanel(false);
    m_selectView->EnableCloseButton(true);
    m_selectView->ChangeSingleLeaderboardPostion(true);
}

// MoveStart turns these off for the length of a move. MoveFinished turns them on again only when
// the move ends on a card, so they stay off on the home page.
void LoginViewModule::EnableSelectColliders(bool enable) {
    if (!m_selectView) return;
    m_selectView->EnableLeftCollider(enable);
    m_selectView->EnableLevelCollider(enable);
    m_selectView->EnableRightCollider(enable);
    m_selectView->EnableBackToStartBtnCollider(enable);
    m_selectView->EnableLevelListBtnCollider(enable);
}

void LoginViewModule::EnableLogoColliders(bool enable) {
    if (m_logoView) m_logoView->EnableAllColliders(enable);
}

// ---- moves ----

void LoginViewModule::MoveTo(const MoveInfo& info) {
    MoveTo(info.m_key, info.m_isSmooth, info.m_duration, info.m_isEsc);
}

// No range check is needed here: at the last card the next key has no node, and MoveTo returns
// without a change.
void LoginViewModule::MoveToRight(float duration) {
    MoveTo(m_currentKey + 1, true, duration, false);
}

void LoginViewModule::MoveToLeft(float duration) {
    MoveTo(m_currentKey - 1, true, duration, false);
}

// Runs MoveStart, shifts the strip, then runs MoveFinished, either at once or when the tween ends.
// An unknown key leaves everything as it was, a running tween included.
void LoginViewModule::MoveTo(int key, bool isSmooth, float duration, bool isEsc) {
    auto node = m_moveNodes.find(key);
    if (node == m_moveNodes.end()) return;
    const int from = m_currentKey;
    // The parent moves against the node: to show a card at x = 3000, the parent goes to x = -3000.
    const engine::Vector3 target = -node->second.m_position;
    if (isSmooth && m_tweenPosition && m_moveParent) {
        MoveStart(from, key, true, isEsc);
        m_tweenPosition->enabled = true;
        // Read after MoveStart, which may have moved the parent to the first card for an Esc move.
        m_tweenPosition->from = m_moveParent->transform()->localPosition();
        m_tweenPosition->to = target;
        m_tweenPosition->delay = 0.1f;
        m_tweenPosition->duration = duration;
        m_tweenPosition->ResetToBeginning();
        m_tweenPosition->PlayForward();
        // Only the latest move's finish runs.
        const int generation = ++m_moveGeneration;
        // The origin is captured by value because m_currentKey already holds the target when this
        // runs. Two quick moves from key 2 lead to 3 and then 4, and the finish of the first is
        // dropped.
        m_tweenPosition->onFinished.Set([this, from, key, generation] {
            if (generation == m_moveGeneration) MoveFinished(from, key, false, false);
        });
    } else {
        // Raising the number cancels the finish of a tween still under way, and disabling the
        // tween keeps it from overwriting the position set below.
        ++m_moveGeneration;
        if (m_tweenPosition) m_tweenPosition->enabled = false;
        MoveStart(from, key, false, isEsc);
        if (m_moveParent) m_moveParent->transform()->SetLocalPosition(target);
        MoveFinished(from, key, false, false);
    }
    // A smooth move sets this while the tween is still to run, so a further swipe counts from the
    // target. In an instant move, MoveFinished still sees the old key.
    m_currentKey = key;
}

// The home page arrives as level 0 and takes the overlay of level 1.
void LoginViewModule::SetBackGroundData(int level) {
    if (!m_backGround) return;
    const int x = std::max(1, level);
    engine::Color color = MaterialManager::GetStartingGuiOverlayColor(x);
    color.a = MaterialManager::GetStartingGuiOverlayAlpha(x);
    m_backGround->color = color;
}

void LoginViewModule::Blend(int start, int end) {
    if (answers.StartLerpHandler) answers.StartLerpHandler(start, end, 0);
}

void LoginViewModule::EndBlend(int start, int end) {
    if (answers.EndLerpHandler) answers.EndLerpHandler(start, end);
}

// Prepares the controls, backdrop and theme blend before the strip moves. F is the level left,
// with 1 standing in for no card; T is the level entered, 0 for the home page; D is the theme used
// for levels that are not perfect.
void LoginViewModule::MoveStart(int currentKey, int key, bool isSmooth, bool isEsc) {
    const int count = CardCount();
    int F = GetLevelNumberByKey(currentKey);
    if (F == 0) F = 1;
    const int T = key == 0 ? 0 : GetLevelNumberByKey(key);
    const int D = m_defaultThemeLevel;
    auto perfect = [](int level) { return LoginDataModule::GetIsPerfectForLevelNumber(level); };

    // Brings back what ShowListInUI may have hidden.
    if (m_selectType == SelectType::DefaultIn && m_selectView) {
        m_selectView->EnableLeftButton(true);
        m_selectView->EnableLevelListBtnPanel(true);
        m_selectView->EnableCloseButton(false);
        m_selectView->EnableBackToStartBtn(true);
        m_selectView->ChangeSingleLeaderboardPostion(false);
    }
    auto pool = GetViewPool();
    if (key != 0) EnableLogoColliders(false);
    if (key == 0) {
        LoginDataModule::UpdateYouTubeRecommendList();
        if (pool && pool->m_logoForMove) pool->m_logoForMove->SetActive(true);
        EnableSelectColliders(false);
        // An Esc move always looks like a move from the first card. From key 5 with a spacing of
        // 1000, the parent jumps to -1000 and cards 5 and 1 swap places, so the card in view
        // slides 1000 instead of 5000.
        if (isEsc && m_moveNodes.contains(1)) {
            if (m_moveParent) m_moveParent->transform()->SetLocalPosition(-m_moveNodes[1].m_position);
            auto cardOne =
                m_worldNodes.contains(1) ? m_worldNodes[1]->m_obj : engine::Ref<engine::GameObject>();
            auto current =
                m_moveNodes.contains(currentKey) && currentKey >= 1 && m_worldNodes.contains(currentKey)
                    ? m_worldNodes[currentKey]->m_obj
                    : engine::Ref<engine::GameObject>();
            if (cardOne && m_moveNodes.contains(currentKey))
                cardOne->transform()->SetLocalPosition(m_moveNodes[currentKey].m_position);
            if (current) current->transform()->SetLocalPosition(m_moveNodes[1].m_position);
        }
        // Ties the fixed controls to the moving strip at the first card's place, so they slide out
        // with it. MoveFinished puts them back under the page when a card is reached.
        if (pool && pool->m_selectLevelForDontMove && pool->m_selectLevelForMove && m_moveNodes.contains(1)) {
            auto fixed = pool->m_selectLevelForDontMove->transform();
            fixed->SetParent(pool->m_selectLevelForMove->transform(), false);
            fixed->SetLocalPosition(m_moveNodes[1].m_position);
        }
    }

    if (answers.HasMenuControllerSource && answers.HasMenuControllerSource()) {
        auto step = [this](int backdrop, int a, int b) {
            SetBackGroundData(backdrop);
            Blend(a, b);
        };
        if (key == 0) {
            if (currentKey == 0) {
                step(0, 0, 0);
                step(0, 1, 0);
            } else if (currentKey == 1) {
                step(0, 0, 0);
                step(0, F, 0);
            } else if (currentKey == -1) {
                step(0, 1, 0);
            } else {
                // Leaving level 7 when it is not perfect and D is 3 blends from 3 to 0, since 3 is
                // the theme that was in use.
                step(0, perfect(F) ? F : D, 0);
            }
        } else if (currentKey == 0) {
            // The first card blends to its own theme even if it is not perfect; later cards fall
            // back to D.
            if (key == 1)
                step(T, 1, T);
            else
                step(T, 1, perfect(T) ? T : D);
        } else if (currentKey >= 1) {
            // Between cards a perfect target blends to its own theme, and leaving a perfect card
            // for one that is not blends back to D. If neither is perfect, D is already in place
            // and nothing runs, except when the card is entered again from itself.
            if (perfect(T))
                step(T, perfect(F) ? F : D, T);
            else if (perfect(F))
                step(D, F, D);
            else if (currentKey == key)
                step(D, 0, D);
        }
    }

    if (m_selectView) {
        m_selectView->m_isEnd = key == count;
        // With five cards the right button is turned on for keys 1 to 4; the last card is reported
        // through m_isEnd instead.
        if (key >= 1 && key <= count - 1) m_selectView->EnableRightButton(true);
    }
    if (key != 0) {
        if (m_selectView) {
            m_selectView->SetButtonColor(MaterialManager::GetStartingGuiDarkColor(T));
            EnableSelectColliders(false);
        }
        // An instant move hides the logo at once. A smooth one leaves it active so it can be seen
        // sliding away.
        if (currentKey < 1 && currentKey != key && !isSmooth && pool && pool->m_logoForMove)
            pool->m_logoForMove->SetActive(false);
    }
}

// Settles the page once the strip stands still. F and T are worked out as in MoveStart, so the
// blend ends with the levels of the same move.
void LoginViewModule::MoveFinished(int currentKey, int key, bool /*isSmooth*/, bool /*isEsc*/) {
    int F = GetLevelNumberByKey(currentKey);
    if (F == 0) F = 1;
    const int T = key == 0 ? 0 : GetLevelNumberByKey(key);
    auto perfect = [](int level) { return LoginDataModule::GetIsPerfectForLevelNumber(level); };

    if (currentKey == 0)
        TabrelUtils::ReportTabrel(TabrelTable::ORVANTA_GAMES_SHOPENTER, "scenes=1&action=1&vipshow=2", true);
    // Between cards, the blend is ended in just the cases where MoveStart began one. Moves between
    // the home page and the first card skip this call, whichever way they go.
    if (answers.HasMenuControllerSource && answers.HasMenuControllerSource()) {
        bool end = false;
        if (key == 0)
            end = currentKey == 0 || currentKey >= 2;
        else if (currentKey == 0)
            end = key >= 2;
        else if (currentKey >= 1)
            end = perfect(T) || perfect(F) || currentKey == key;
        if (end) EndBlend(F, T);
    }
    RefreshActivityPage();
    auto pool = GetViewPool();
    if (key != 0) {
        // The window follows only now, so the cards in view keep their objects during the slide.
        changeWorldNodeScript(key);
        if (m_selectView) m_selectView->RefreshLevelState(T);
        EnableSelectColliders(true);
        if (pool && pool->m_selectLevelForDontMove && m_gameObject) {
            auto fixed = pool->m_selectLevelForDontMove->transform();
            fixed->SetParent(m_gameObject->transform(), false);
            fixed->SetLocalPosition({0, 0, 0});
        }
        MusicPlay(T);
        // Must follow EnableSelectColliders(true), which would otherwise turn the hidden
        // navigation's colliders back on in the list states.
        ShowListInUI();
        return;
    }
    MusicPlay(kHomeMusic);
    EnableLogoColliders(true);
    // Readies the first cards for the next swipe from the home page.
    changeWorldNodeScript(1);
    if (currentKey != 1 && currentKey != -1) ShowListInUI();
}

}  // namespace game
