#include "SteerPlayer.h"

#include <cstdio>
#include <sstream>

#include "ScreenTaps.h"
#include "config/RandomTile.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventCamera.h"
#include "framework/Singleton.h"
#include "level/LevelDesigner.h"
#include "level/TileVal.h"
#include "numeric/EnumUtils.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewTools.h"
#include "screen_registry/ViewsName.h"
#include "state/CameraControlShared.h"
#include "state/FinishManagerShared.h"
#include "themes/MaterialManager.h"
#include "tiles/Tile.h"
#include "track/SmartBoard.h"

namespace app {

namespace {

constexpr int kSteerPlayerColumns = 5;
// How long the end of a run waits for the main result screen, how long that
// screen settles before its buttons are read, and how long a tap's way on
// may take (a slide, the next world's loading), all in real seconds.
constexpr float kResultWaitSeconds = 10;
constexpr float kSteerPlayerResultSettleSeconds = 1;
constexpr float kAfterTapWaitSeconds = 30;
// Seconds the menu is watched once the tap has led back to it: a player who
// leaves a run for the menu stays there.
constexpr float kMenuStaySeconds = 3;
// A first press that a pop-up or a widget took starts no run: the finger
// lifts after this long (real seconds) and presses again.
constexpr float kPressAgainSeconds = 1;
// The continue offers a failed run may open before its result; the player
// declines each by its close button.
const std::string* const kContinueOffers[] = {
    &game::ViewsName::ArchivePointResurrectionViewModule, &game::ViewsName::InSituResurrectionViewModule,
    &game::ViewsName::PurchaseSuperHeartViewModule, &game::ViewsName::ResurrectionSituViewModule};
// The result screen's buttons, as its template names them.
constexpr const char* kResultButtons[] = {"btn_play",   "btn_restart", "btn_next",   "btn_video_free",
                                          "btn_charge", "arrow",       "sprite_menu"};
// The trace shows the cells of the row this far ahead of the ball (the
// board holds them already), to plan steering by.
constexpr int kTraceAhead = 20;

bool Finished() {
    const auto ball = game::GameManager::TheBall();
    if (!ball) return false;
    using State = game::Ball::State;
    return ball->state == State::Ending || ball->state == State::EndingJumping || ball->state == State::Ended;
}

// The run's score as its result shows it: the progress in per cent, or the
// points of a smashing run.
int RunScore() {
    using game::GameManager;
    if (GameManager::m_GameMode == game::GameMode::Smashed) return GameManager::ScoreThisScore;
    return game::shared::FinishManager::ProgressPercentage();
}

// Where a small level is played rather than the whole world, the outcome
// line names it: a small level carries no crowns.
std::string SmallLevelText() {
    const int small = game::GameManager::WorldSmallNum;
    return small == -1 ? std::string() : ", small level " + std::to_string(small);
}

// Why a run that is set up did not start at the press, as far as the run's
// own checks of a press tell.
std::string WhyNoStart() {
    using game::GameManager;
    std::string why = "the run waited for a press that did not start it";
    if (!GameManager::TheBall()) return why + " (the run has no ball)";
    if (!game::GameInput::m_isListen) return why + " (the run does not listen to the finger)";
    if (GameManager::isDialogShow) return why + " (a dialog of the run shows)";
    if (GameManager::PausedStart) return why + " (the run waits paused)";
    const auto hovered = ui::EventCamera::hoveredObject();
    if (!hovered || !game::GameInput::IsOverAWidget()) return why;
    why += " (the finger is over " + hovered->name;
    auto& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    for (const std::string& name : game::ViewsName::AllNames()) {
        const auto root =
            views.IsOpened(name) ? views.GetViewGameObject(name) : engine::Ref<engine::GameObject>();
        if (root && hovered->transform()->IsChildOf(root->transform())) return why + " of " + name + ")";
    }
    return why + ")";
}

engine::Vector2 Finger(float x) {
    return engine::Vector2(x, static_cast<float>(engine::Screen::height()) * 0.5f);
}

}  // namespace

std::optional<std::vector<SteerStep>> ParseSteering(const std::string& text, std::string* error) {
    std::vector<SteerStep> steps;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream fields(line);
        SteerStep step;
        std::string rest;
        if (!(fields >> step.seconds)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            if (error) *error = "line " + std::to_string(number) + ": not a time and a column";
            return std::nullopt;
        }
        std::string column;
        if (!(fields >> column) || (fields >> rest)) {
            if (error) *error = "line " + std::to_string(number) + ": not a time and a column";
            return std::nullopt;
        }
        if (column == "pause") {
            step.pause = true;
            step.column = steps.empty() ? 2 : steps.back().column;
        } else if (std::istringstream digits(column); !(digits >> step.column) || (digits >> rest)) {
            if (error) *error = "line " + std::to_string(number) + ": not a time and a column";
            return std::nullopt;
        }
        if (step.column < 0 || step.column >= kSteerPlayerColumns) {
            if (error) *error = "line " + std::to_string(number) + ": columns are 0 to 4";
            return std::nullopt;
        }
        if (!steps.empty() && step.seconds < steps.back().seconds) {
            if (error) *error = "line " + std::to_string(number) + ": the times must not fall";
            return std::nullopt;
        }
        steps.push_back(step);
    }
    return steps;
}

void SteerPlayer::SeedRuns() {
    game::RandomTile::SeedSource(game::GameManager::RandomSeed);
    game::GameManager::m_CrownRandom.SeedRandom(game::GameManager::RandomSeed);
}

void SteerPlayer::Install(std::vector<SteerStep> steps, bool trace, std::string afterRun, bool traceHash) {
    SeedRuns();
    auto object = engine::GameObject::Create("SteerPlayer");
    engine::DontDestroyOnLoad(object);
    auto player = object->AddComponent<SteerPlayer>();
    player->m_steering = Steering(std::move(steps), trace, traceHash);
    player->m_afterRun = std::move(afterRun);
}

float SteerPlayer::FingerFor(float x) {
    using game::GameInput;
    const float fromCentre = (x / kSteerPlayerColumns * 2 - 1) / (GameInput::sensitivity + 1);
    const float pressed = (fromCentre + 1) * 0.5f * GameInput::screenWidth + GameInput::inputOffset;
    return GameInput::m_IsReverse ? GameInput::screenWidth - pressed : pressed;
}

bool SteerPlayer::ReportUnfinished() {
    if (reported) return true;
    reported = true;
    const bool setUp = game::GameManager::isInitialized;
    const bool started = game::GameManager::GameStarted;
    const char* stage = !setUp ? "not set up" : !started ? "not started" : "still rolling";
    std::printf("rollingbeat: run %s, row %d, score %d, gems %d, crowns %d, after %s seconds%s\n", stage,
                game::GameManager::BallRowNum(), RunScore(), game::GameManager::GemsThisGame,
                game::GameManager::CrownsThisGame, engine::text::FormatFixed(seconds, 2).c_str(),
                SmallLevelText().c_str());
    std::fflush(stdout);
    if (started) return true;
    const std::string front = game::Singleton<game::ViewModuleManager>::GetSingleton().FrontView();
    std::fprintf(stderr, "rollingbeat: the run never started: %s; the screen in front: %s\n",
                 !setUp ? "the game side never set a run up" : WhyNoStart().c_str(),
                 front.empty() ? "none" : front.c_str());
    return false;
}

std::string SteerPlayer::OutcomeText() {
    using game::GameManager;
    return std::string("rollingbeat: run ") + (Finished() ? "finished" : "died") + ", row " +
           std::to_string(GameManager::BallRowNum()) + ", score " + std::to_string(RunScore()) + ", gems " +
           std::to_string(GameManager::GemsThisGame) + ", crowns " +
           std::to_string(GameManager::CrownsThisGame) + ", after " + engine::text::FormatFixed(seconds, 2) +
           " seconds" + SmallLevelText();
}

void Steering::EnterRow(int row) {
    using game::GameManager;
    m_lastRow = row;
    const engine::Vector3 ball = GameManager::BallPosition();
    m_hash.AddInt(row);
    m_hash.AddFloat(ball.x);
    m_hash.AddFloat(ball.z);
    if (SteerPlayer::OnQuarterPassed && game::LevelDesigner::WorldIsNotEndless()) {
        const int length = game::LevelDesigner::WorldLength();
        for (int quarter = 1; quarter <= 3; ++quarter)
            if (row == length * quarter / 4) m_quarter = quarter;
    }
    if (!m_trace) return;
    std::string cells;
    for (int column = 0; column < kSteerPlayerColumns; ++column) {
        const auto tile = game::SmartBoard::TileBoard.Item(row + kTraceAhead, column).As<game::Tile>();
        cells += " " + (tile ? game::EnumUtils::ToString(static_cast<game::TileVal>(tile->TypeVal), false)
                             : std::string("none"));
    }
    // A row met while the camera shakes (world 73's pendulums strike) says
    // so, with the shake's force: the shake moves the view, never the ball.
    using game::shared::CameraControl;
    const std::string shaking =
        CameraControl::isShaking
            ? ", the camera shaking at " + engine::text::FormatFixed(CameraControl::shakePercentStarting, 2)
            : std::string();
    std::printf(
        "rollingbeat: trace row %d, x %s, after %s seconds, aiming at column %d, cells %d rows on:%s%s\n",
        row, engine::text::FormatFixed(ball.x, 2).c_str(),
        engine::text::FormatFixed(SteerPlayer::seconds, 2).c_str(), m_column, kTraceAhead, cells.c_str(),
        shaking.c_str());
}

void Steering::Pause() {
    // The finger lifts and the back key goes down, as a player's pausing
    // hand would; the key comes up on the next frame.
    engine::InputFeed::TouchUp(0, Finger(SteerPlayer::FingerFor(static_cast<float>(m_column) + 0.5f)));
    engine::InputFeed::KeyDown(engine::Key::Escape);
    m_paused = m_pauseKeyDown = true;
    std::printf("rollingbeat: run paused on row %d\n", game::GameManager::BallRowNum());
}

void Steering::EndRun() {
    using game::GameManager;
    m_finished = Finished();
    m_row = GameManager::BallRowNum();
    std::printf("%s\n", SteerPlayer::OutcomeText().c_str());
    m_hash.AddInt(m_finished ? 1 : 0);
    m_hash.AddInt(m_row);
    m_hash.AddInt(RunScore());
    m_hash.AddInt(GameManager::GemsThisGame);
    m_hash.AddInt(GameManager::CrownsThisGame);
    m_hash.AddFloat(SteerPlayer::seconds);
    if (m_traceHash) std::printf("rollingbeat: trace hash %s\n", m_hash.Text().c_str());
    std::fflush(stdout);
    SteerPlayer::reported = true;
}

Steering::Progress Steering::Step() {
    using game::GameManager;
    switch (m_progress) {
        case Progress::Waiting:
            // The run is set up and waits for its first press.
            if (!GameManager::isInitialized || GameManager::GameStarted || !GameManager::TheBall()) break;
            if (!game::GameInput::m_isListen || game::GameInput::screenWidth <= 0) break;
            engine::InputFeed::TouchDown(0, Finger(game::GameInput::screenWidth * 0.5f));
            m_progress = Progress::Rolling;
            // A run started again in place (a speed world's next mode) is
            // steered from its first step again.
            m_next = 0;
            m_column = 2;
            m_lastRow = -1;
            m_paused = false;
            SteerPlayer::seconds = 0;
            SteerPlayer::reported = false;
            break;
        case Progress::Rolling:
            if (GameManager::GameOver) {
                EndRun();
                engine::InputFeed::TouchUp(
                    0, Finger(SteerPlayer::FingerFor(static_cast<float>(m_column) + 0.5f)));
                m_progress = Progress::Over;
                break;
            }
            if (!GameManager::GameStarted) {
                m_unstartedFor += engine::Time::unscaledDelta();
                if (m_unstartedFor >= kPressAgainSeconds) {
                    engine::InputFeed::TouchUp(0, Finger(game::GameInput::screenWidth * 0.5f));
                    m_unstartedFor = 0;
                    m_progress = Progress::Waiting;
                }
                break;
            }
            if (m_paused) {
                if (m_pauseKeyDown) engine::InputFeed::KeyUp(engine::Key::Escape);
                m_pauseKeyDown = false;
                break;
            }
            SteerPlayer::seconds += engine::Time::delta();
            if (GameManager::BallRowNum() != m_lastRow) EnterRow(GameManager::BallRowNum());
            // A quarter's picture waits for a theme change under way to end,
            // so that it shows one colour set.
            if (m_quarter > 0 && !game::MaterialManager::transitioning) {
                SteerPlayer::OnQuarterPassed(m_quarter);
                m_quarter = 0;
            }
            while (m_next < m_steps.size() && m_steps[m_next].seconds <= SteerPlayer::seconds) {
                const SteerStep& step = m_steps[m_next++];
                m_column = step.column;
                if (step.pause) {
                    Pause();
                    break;
                }
            }
            if (m_paused) break;
            engine::InputFeed::TouchMove(0,
                                         Finger(SteerPlayer::FingerFor(static_cast<float>(m_column) + 0.5f)));
            break;
        case Progress::Over:
            break;
    }
    return m_progress;
}

void SteerPlayer::Update() {
    switch (m_phase) {
        case Phase::Steering:
            if (m_steering.Step() == Steering::Progress::Over) {
                m_phase = Phase::Result;
                m_waited = 0;
                m_resultShown = nullptr;
            }
            return;
        case Phase::Result:
            OnResult();
            return;
        case Phase::AfterTap:
            OnAfterTap();
            return;
        case Phase::OnMenu:
            OnMenu();
            return;
        case Phase::Done:
            return;
    }
}

void SteerPlayer::Stop() {
    std::fflush(stdout);
    m_phase = Phase::Done;
    engine::Application::Quit();
}

bool SteerPlayer::DeclineContinueOffer() {
    for (const std::string* offer : kContinueOffers) {
        const auto close = ScreenObject(*offer, "btn_close");
        if (!close) continue;
        std::printf("rollingbeat: declined %s\n", offer->c_str());
        Tap(close);
        return true;
    }
    return false;
}

void SteerPlayer::OnResult() {
    auto& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    m_waited += engine::Time::unscaledDelta();
    const bool open = views.IsOpened(game::ViewsName::ResultNormalViewModule);
    // A result screen settles from its own opening, not from the run's end:
    // the wait for it may already be longer than the settling.
    const std::string* showing = nullptr;
    for (const std::string* screen :
         {&game::ViewsName::ResultNormalViewModule, &game::ViewsName::ResultDoubleRewardViewModule,
          &game::ViewsName::ResultSmallLevelViewModule})
        if (!showing && views.IsOpened(*screen)) showing = screen;
    if (showing != m_resultShown) {
        m_resultShown = showing;
        if (showing) m_waited = 0;
    }
    if (!open && m_waited >= kSteerPlayerResultSettleSeconds && DeclineContinueOffer()) {
        m_waited = 0;
        return;
    }
    // A world's first pass shows its double reward before the main result.
    if (!open && views.IsOpened(game::ViewsName::ResultDoubleRewardViewModule)) {
        if (m_waited < kSteerPlayerResultSettleSeconds) return;
        std::printf(
            "rollingbeat: double-reward screen (the world's first pass) instead of the main result\n");
        if (!m_afterRun.empty())
            std::printf("rollingbeat: the double-reward screen has no %s to tap\n", m_afterRun.c_str());
        Stop();
        return;
    }
    // A small level ends on the tower's own result screen.
    if (!open && views.IsOpened(game::ViewsName::ResultSmallLevelViewModule)) {
        if (m_waited < kSteerPlayerResultSettleSeconds) return;
        std::printf("rollingbeat: small-level result screen instead of the main result\n");
        if (!m_afterRun.empty())
            std::printf("rollingbeat: the small-level result screen has no %s to tap\n", m_afterRun.c_str());
        Stop();
        return;
    }
    if (!open) {
        if (m_waited < kResultWaitSeconds) return;
        std::printf("rollingbeat: no main result screen within %s seconds of the run's end\n",
                    engine::text::FormatFixed(kResultWaitSeconds, 0).c_str());
        Stop();
        return;
    }
    // The crowns and the progress bar settle first.
    if (m_waited < kSteerPlayerResultSettleSeconds) return;
    const auto objects = game::ViewTools::CollectAllGameObjects(
        views.GetViewGameObject(game::ViewsName::ResultNormalViewModule));
    std::string shown;
    for (const char* name : kResultButtons) {
        const auto button = game::ViewTools::GetObjectOf(objects, name);
        if (button && button->activeInHierarchy()) shown += std::string(" ") + name;
    }
    std::printf("rollingbeat: result screen with%s\n", shown.c_str());
    if (m_afterRun.empty()) {
        Stop();
        return;
    }
    const auto target = game::ViewTools::GetObjectOf(objects, m_afterRun);
    if (!target || !target->activeInHierarchy()) {
        std::printf("rollingbeat: the result screen shows no %s\n", m_afterRun.c_str());
        Stop();
        return;
    }
    std::printf("rollingbeat: tapped %s\n", m_afterRun.c_str());
    std::fflush(stdout);
    m_phase = Phase::AfterTap;
    m_waited = 0;
    Tap(target);
}

void SteerPlayer::OnAfterTap() {
    using game::GameManager;
    auto& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    m_waited += engine::Time::unscaledDelta();
    if (views.IsOpened(game::ViewsName::LoginViewModule)) {
        std::printf("rollingbeat: back at the menu\n");
        m_phase = Phase::OnMenu;
        m_waited = 0;
    } else if (GameManager::isInitialized && !GameManager::GameOver && GameManager::TheBall()) {
        std::printf("rollingbeat: next run set up: world %d, small level %d\n", GameManager::WorldNum(),
                    GameManager::WorldSmallNum);
        Stop();
    } else if (m_waited >= kAfterTapWaitSeconds) {
        std::printf("rollingbeat: neither a run nor the menu within %s seconds of the tap\n",
                    engine::text::FormatFixed(kAfterTapWaitSeconds, 0).c_str());
        Stop();
    }
}

void SteerPlayer::OnMenu() {
    auto& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    m_waited += engine::Time::unscaledDelta();
    if (!views.IsOpened(game::ViewsName::LoginViewModule)) {
        std::printf("rollingbeat: the menu closed by itself %s seconds after the tap\n",
                    engine::text::FormatFixed(m_waited, 2).c_str());
        Stop();
    } else if (m_waited >= kMenuStaySeconds) {
        std::printf("rollingbeat: stayed on the menu for %s seconds\n",
                    engine::text::FormatFixed(kMenuStaySeconds, 0).c_str());
        Stop();
    }
}

}  // namespace app
