#include "SoakPlayer.h"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string>

#include "ScreenTaps.h"
#include "engine/core/Application.h"
#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/io/PlayerPrefs.h"
#include "framework/Singleton.h"
#include "run/GameInput.h"
#include "run/GameManager.h"
#include "screen_registry/ViewModuleManager.h"
#include "screen_registry/ViewsName.h"

namespace app {

namespace {

// The worlds the soak plays. World 3 is not shipped: its first run comes
// through the download screen, from the level server the launcher is given,
// and later runs play it from the data folder.
constexpr int kWorlds[] = {1, 2, 3};
// Seconds of game time between the steering's turns, and how far ahead a
// run's steering is drawn (the worlds' runs last under two minutes).
constexpr float kTurnMin = 0.15f;
constexpr float kTurnMax = 0.6f;
constexpr float kRunSeconds = 300;
constexpr int kColumns = 5;
// Real seconds the menu shows before the next world is entered, that the
// main result screen settles before it is tapped, and that each step may
// take before the soak calls it stuck.
constexpr float kMenuSeconds = 1;
constexpr float kResultSettleSeconds = 1;
constexpr float kStepWaitSeconds = 30;
// Real seconds a first press may go without starting the ball before the
// finger lifts and presses again.
constexpr float kPressSeconds = 2;
// Lives adverts the soak takes on one result screen before it calls them
// broken.
constexpr int kVideoTries = 3;

game::ViewModuleManager& SoakPlayerViews() {
    return game::Singleton<game::ViewModuleManager>::GetSingleton();
}

// World 3 is a tower of small levels, whose failed runs may offer their own
// continue, declined by its close button, and, with no colour balls left, a
// refill by advert, which the soak takes (the stand-in grants every video)
// so that the result screen and later runs of world 3 follow.
struct Offer {
    const std::string* screen;
    const char* button;
};
const Offer kTowerOffers[] = {
    {&game::ViewsName::SmallResurrectionViewModule, "close"},
    {&game::ViewsName::AddColoursBallViewModule, "btn_bg"},
};

// A run set up and waiting for its first press, the menu closed.
bool RunWaiting() {
    using game::GameManager;
    return GameManager::isInitialized && !GameManager::GameOver && !GameManager::GameStarted &&
           GameManager::TheBall() && !SoakPlayerViews().IsOpened(game::ViewsName::LoginViewModule);
}

// Taps away the controls tutorial, which opens over a run's start once per
// install, once its button shows; false while there is none to tap.
bool DismissTutorial() {
    const auto yes = ScreenObject(game::ViewsName::TutorialViewModule, "btn_yes");
    if (!yes || !WhyNotTappable(yes).empty()) return false;
    std::printf("rollingbeat: dismissed %s\n", game::ViewsName::TutorialViewModule.c_str());
    Tap(yes);
    return true;
}

}  // namespace

bool SoakPlayer::TakeTowerOffer() {
    for (const Offer& offer : kTowerOffers) {
        const auto button = ScreenObject(*offer.screen, offer.button);
        if (!button || !WhyNotTappable(button).empty()) continue;
        if (++m_offerTaps[*offer.screen] > kVideoTries) {
            Fail(*offer.screen + " stays open: its " + offer.button + " was tapped " +
                 std::to_string(kVideoTries) + " times and led nowhere");
            return true;
        }
        std::printf("rollingbeat: tapped %s of %s\n", offer.button, offer.screen->c_str());
        Tap(button);
        return true;
    }
    return false;
}

void SoakPlayer::Install(int runs, uint32_t seed) {
    SteerPlayer::SeedRuns();
    auto object = engine::GameObject::Create("SoakPlayer");
    engine::DontDestroyOnLoad(object);
    auto player = object->AddComponent<SoakPlayer>();
    s_playing = player;
    player->m_random.seed(seed);
    player->m_runs = runs;
    player->m_world = player->DrawWorld();
    player->m_headless = HeadlessPlayer::Install(kMenuSeconds, player->m_world, true);
    player->StartRun();
}

int SoakPlayer::DrawWorld() {
    std::uniform_int_distribution<size_t> pick(0, std::size(kWorlds) - 1);
    return kWorlds[pick(m_random)];
}

std::vector<SteerStep> SoakPlayer::DrawSteering() {
    // The order of the draws (a column, then the time to the next turn) is
    // part of every soak: change it and each seed plays other runs.
    std::uniform_int_distribution<int> column(0, kColumns - 1);
    std::uniform_real_distribution<float> turn(kTurnMin, kTurnMax);
    std::vector<SteerStep> steps;
    for (float seconds = 0; seconds < kRunSeconds; seconds += turn(m_random))
        steps.push_back({seconds, column(m_random)});
    return steps;
}

void SoakPlayer::StartRun() {
    m_steps = DrawSteering();
    m_steering = Steering(m_steps, false);
    m_phase = Phase::Playing;
    m_waited = 0;
    m_pressedFor = 0;
}

void SoakPlayer::Update() {
    switch (m_phase) {
        case Phase::Playing:
            OnPlaying();
            return;
        case Phase::Result:
            OnResult();
            return;
        case Phase::AfterTap:
            OnAfterTap();
            return;
        case Phase::Done:
            return;
    }
}

void SoakPlayer::OnPlaying() {
    using game::GameManager;
    const Steering::Progress progress = m_steering.Step();
    if (progress == Steering::Progress::Over) {
        EndRun();
        return;
    }
    if (progress == Steering::Progress::Rolling && GameManager::GameStarted) {
        if (SteerPlayer::seconds >= kRunSeconds)
            Fail("the run of world " + std::to_string(m_world) + " still rolls on row " +
                 std::to_string(GameManager::BallRowNum()));
        return;
    }
    m_waited += engine::Time::unscaledDelta();
    if (progress == Steering::Progress::Rolling) m_pressedFor += engine::Time::unscaledDelta();
    // The first press may meet the controls tutorial, or an offer the
    // headless player turns down, instead of the ball: once that is away the
    // finger lifts and the run waits for a press again.
    if (progress == Steering::Progress::Rolling && (DismissTutorial() || m_pressedFor >= kPressSeconds)) {
        engine::InputFeed::TouchUp(0, engine::Vector2(game::GameInput::screenWidth * 0.5f,
                                                      static_cast<float>(engine::Screen::height()) * 0.5f));
        m_steering = Steering(m_steps, false);
        m_pressedFor = 0;
        return;
    }
    if (m_waited >= kStepWaitSeconds)
        Fail(progress == Steering::Progress::Waiting
                 ? "no run of world " + std::to_string(m_world) + " was set up"
                 : "the run of world " + std::to_string(m_world) + " did not start");
}

void SoakPlayer::EndRun() {
    const Outcome outcome{game::GameManager::WorldNum(), m_steering.finished(), m_steering.row()};
    m_outcomes.push_back(outcome);
    std::printf("rollingbeat: soak run %zu: world %d, %s, row %d, after %s seconds\n", m_outcomes.size(),
                outcome.world, outcome.finished ? "finished" : "died", outcome.row,
                engine::text::FormatFixed(SteerPlayer::seconds, 2).c_str());
    std::fflush(stdout);
    if (outcome.world != m_world) {
        Fail("world " + std::to_string(outcome.world) + " was played, not world " + std::to_string(m_world));
        return;
    }
    m_phase = Phase::Result;
    m_waited = 0;
    m_offerTaps.clear();
}

void SoakPlayer::OnResult() {
    m_waited += engine::Time::unscaledDelta();
    // A small level cleared for the first time has a result screen of its
    // own, whose way on is the menu's.
    const std::string* result = &game::ViewsName::ResultNormalViewModule;
    if (!SoakPlayerViews().IsOpened(*result)) result = &game::ViewsName::ResultSmallLevelViewModule;
    if (!SoakPlayerViews().IsOpened(*result)) {
        if (m_waited >= kResultSettleSeconds && (SteerPlayer::DeclineContinueOffer() || TakeTowerOffer())) {
            m_waited = 0;
            return;
        }
        if (m_waited >= kStepWaitSeconds) Fail("no result screen after the run");
        return;
    }
    // The crowns and the progress bar settle first.
    if (m_waited < kResultSettleSeconds) return;
    if (static_cast<int>(m_outcomes.size()) >= m_runs) {
        PrintSummary();
        Stop();
        return;
    }
    // Out of lives, the main result screen offers lives for an advert in
    // place of its play button; the soak takes them (the stand-in grants
    // every video), so that the next run, of any world, can start.
    if (const auto video = ScreenObject(*result, "btn_video_free"); video && WhyNotTappable(video).empty()) {
        if (++m_videos > kVideoTries) {
            Fail("the lives advert of " + *result + " gave no lives");
            return;
        }
        std::printf("rollingbeat: tapped btn_video_free of %s\n", result->c_str());
        Tap(video);
        m_waited = 0;
        return;
    }
    m_videos = 0;
    const int next = DrawWorld();
    const bool replay = next == m_world && result == &game::ViewsName::ResultNormalViewModule;
    const char* way = replay ? "btn_play" : "sprite_menu";
    const auto target = ScreenObject(*result, way);
    if (const std::string why = WhyNotTappable(target); !why.empty()) {
        Fail(*result + "'s " + way + " " + why);
        return;
    }
    m_world = next;
    if (m_headless) m_headless->m_world = next;
    m_phase = Phase::AfterTap;
    m_waited = 0;
    Tap(target);
}

void SoakPlayer::OnAfterTap() {
    // The play button sets the next run up at once; the way back to the menu
    // leaves the headless player to enter the next world.
    m_waited += engine::Time::unscaledDelta();
    if (RunWaiting()) {
        StartRun();
        return;
    }
    if (m_waited >= kStepWaitSeconds + kMenuSeconds)
        Fail("no run of world " + std::to_string(m_world) + " followed the result screen");
}

void SoakPlayer::PrintSummary() const {
    int finished = 0;
    for (const Outcome& outcome : m_outcomes) finished += outcome.finished ? 1 : 0;
    std::printf("rollingbeat: soak played %zu runs: %zu died, %d finished\n", m_outcomes.size(),
                m_outcomes.size() - finished, finished);
    for (int world : kWorlds) {
        int runs = 0;
        int farthest = 0;
        for (const Outcome& outcome : m_outcomes) {
            if (outcome.world != world) continue;
            ++runs;
            farthest = std::max(farthest, outcome.row);
        }
        std::printf("rollingbeat: soak world %d: %d runs, farthest row %d\n", world, runs, farthest);
    }
    for (const char* key : kStoredKeys)
        std::printf("rollingbeat: soak stored %s=%s\n", key, engine::PlayerPrefs::GetString(key).c_str());
}

void SoakPlayer::ReportUnfinished() {
    if (!s_playing || s_playing->m_phase == Phase::Done) return;
    const std::string front = SoakPlayerViews().FrontView();
    s_playing->Fail("the frames ran out on " + (front.empty() ? std::string("no screen") : front) + " (run " +
                    std::to_string(s_playing->m_outcomes.size() + 1) + " of " +
                    std::to_string(s_playing->m_runs) + ")");
}

void SoakPlayer::Fail(const std::string& why) {
    std::printf("rollingbeat: soak stopped after %zu runs: %s\n", m_outcomes.size(), why.c_str());
    s_failed = true;
    Stop();
}

void SoakPlayer::Stop() {
    std::fflush(stdout);
    m_phase = Phase::Done;
    engine::Application::Quit();
}

}  // namespace app
