/*
 * Plays a parsed script from inside the game's frame loop, one step after another. Install reads
 * and checks the files first and only then creates the object that plays; from there Update runs
 * the current step once a frame until it is done or has failed. A step reads its own age from
 * m_frame and m_elapsed, both 0 in its first frame, and spreads its input over frames by them.
 * Static flags carry the outcome to the launcher after the main loop.
 */
#include "RoadPlayer.h"

#include <cstdio>
#include <filesystem>

#include "GalleryOpen.h"
#include "InputFile.h"
#include "KeptState.h"
#include "ScreenTaps.h"
#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/ui/EventCamera.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "framework/Singleton.h"
#include "screen_registry/ViewModuleManager.h"

namespace app {

namespace {

std::string Position(engine::Vector2 at) {
    return engine::text::FormatFixed(at.x, 0) + " " + engine::text::FormatFixed(at.y, 0);
}

// The name of what a finger at the position would hit, for the log.
std::string UnderFinger(engine::Vector2 at) {
    const auto hit = ui::EventCamera::Raycast(at);
    return hit ? hit->name : std::string("nothing");
}

// The texts of the shown labels under the root.
std::vector<std::string> ShownTexts(const engine::Ref<engine::GameObject>& root) {
    std::vector<std::string> texts;
    if (!root) return texts;
    for (const auto& label : root->GetComponentsInChildren<ui::Label>())
        if (label->enabled && !label->text().empty()) texts.push_back(label->text());
    return texts;
}

// Flushed line by line, so that the log is complete up to the last line even when the output goes
// to a pipe and the process ends abruptly.
void Say(const std::string& line) {
    std::printf("rollingbeat: %s\n", line.c_str());
    std::fflush(stdout);
}

}  // namespace

bool RoadPlayer::Install(const std::string& scriptPath, std::string* error) {
    auto fail = [&](const std::string& reason) {
        if (error) *error = reason;
        return false;
    };
    std::string reason;
    const auto text = ReadInputFile(scriptPath, "road script", &reason);
    if (!text) return fail(reason);
    auto steps = ParseRoadScript(*text, &reason);
    if (!steps) return fail(scriptPath + ": " + reason);
    // One entry for each step, empty for those that do not steer, so that m_index serves both
    // lists.
    std::vector<std::vector<SteerStep>> steerings(steps->size());
    // Steering files are named relative to the script: "left.txt" in "roads/day.txt" is read as
    // "roads/left.txt". An absolute name replaces the folder.
    const std::filesystem::path folder = std::filesystem::path(scriptPath).parent_path();
    for (size_t i = 0; i < steps->size(); ++i) {
        const RoadStep& step = (*steps)[i];
        if (step.kind != RoadStep::Kind::Steer) continue;
        const std::string path = (folder / step.file).string();
        const std::string where = scriptPath + ": line " + std::to_string(step.line) + ": ";
        // Read and parsed now, so that a mistake in the last step's file shows before the game
        // plays and not after minutes of it.
        const auto steering = ReadInputFile(path, "steering file", &reason);
        if (!steering) return fail(where + reason);
        auto parsed = ParseSteering(*steering, &reason);
        if (!parsed) return fail(where + path + ": " + reason);
        steerings[i] = std::move(*parsed);
    }
    SteerPlayer::SeedRuns();
    // Reached only when every file could be read and parsed, so a failed Install leaves no object
    // behind and does not set installed.
    auto object = engine::GameObject::Create("RoadPlayer");
    engine::DontDestroyOnLoad(object);
    auto player = object->AddComponent<RoadPlayer>();
    player->m_steps = std::move(*steps);
    player->m_steerings = std::move(steerings);
    installed = true;
    return true;
}

void RoadPlayer::Update() {
    if (m_done) return;
    // Also true for a script without steps, which is done in its first Update. Otherwise the end
    // comes one frame after the last step.
    if (m_index >= m_steps.size()) {
        Finish();
        return;
    }
    const RoadStep& step = m_steps[m_index];
    pendingLine = step.line;
    pendingCommand = CommandName(step.kind);
    // The counters grow only after Run has returned: a step's first call sees 0 in both, its
    // second sees frame 1 and the first frame's time.
    if (!Run(step)) {
        ++m_frame;
        m_elapsed += engine::Time::unscaledDelta();
        return;
    }
    // A close step reports that it is done but has already ended the script, so m_index stays on
    // it.
    if (m_done) return;
    // Each step starts in a frame of its own, as a player's next move would.
    ++m_index;
    m_frame = 0;
    m_elapsed = 0;
}

// False means either "not yet" or "failed". Fail sets m_done, so Update does not call this again
// after a failure.
bool RoadPlayer::Run(const RoadStep& step) {
    using Kind = RoadStep::Kind;
    auto& views = game::Singleton<game::ViewModuleManager>::GetSingleton();
    switch (step.kind) {
        case Kind::Wait:
            // Looked at before the limit, so a limit of 0 passes when the screen is already open,
            // and a screen that opens in the last frame still counts.
            if (views.IsOpened(step.screen)) return true;
            if (m_elapsed >= step.seconds)
                Fail(step, step.screen + " did not open within " + engine::text::FormatFloat(step.seconds) +
                               " seconds");
            return false;
        case Kind::Tap: {
            // A tap does not wait: the screen must be open and the object tappable in this very
            // frame, so a script puts a wait before it where the screen takes time.
            if (!views.IsOpened(step.screen)) {
                Fail(step, step.screen + " is not open");
                return false;
            }
            const auto target = ScreenObject(step.screen, step.object);
            if (!target) {
                Fail(step, step.screen + " has no " + step.object);
                return false;
            }
            if (const std::string why = WhyNotTappable(target); !why.empty()) {
                Fail(step, step.object + " of " + step.screen + " " + why);
                return false;
            }
            Say("tapped " + step.object + " of " + step.screen);
            Tap(target);
            return true;
        }
        case Kind::Touch:
            // Press and release fall in two frames, so the game gets a frame with the finger down.
            // What lies under the finger is asked before the press can change it.
            if (m_frame == 0) {
                Say("touched " + Position(step.from) + " (" + UnderFinger(step.from) + ")");
                engine::InputFeed::TouchDown(0, step.from);
                return false;
            }
            engine::InputFeed::TouchUp(0, step.from);
            return true;
        case Kind::Drag: {
            if (m_frame == 0) {
                Say("dragged from " + Position(step.from) + " (" + UnderFinger(step.from) + ") to " +
                    Position(step.to));
                engine::InputFeed::TouchDown(0, step.from);
                return false;
            }
            // The parser refuses a length of 0, so this does not divide by zero. In a drag of 0.5
            // seconds from 100 800 to 100 200, 0.25 seconds give t = 0.5 and the finger at 100
            // 500. Since t stops at 1, a late frame does not carry the finger past the end.
            const float t = std::min(1.0f, m_elapsed / step.seconds);
            const engine::Vector2 at(step.from.x + (step.to.x - step.from.x) * t,
                                     step.from.y + (step.to.y - step.from.y) * t);
            if (t < 1) {
                engine::InputFeed::TouchMove(0, at);
                return false;
            }
            engine::InputFeed::TouchUp(0, step.to);
            return true;
        }
        case Kind::Type: {
            // The text reaches the field in the next frame's input stage;
            // the frame after, the field says what it holds.
            if (m_frame == 0) {
                // Remembered now, since the selection may be another by the time the result is
                // read two frames later.
                m_typedInto = ui::Input::selection();
                if (!m_typedInto) {
                    Fail(step, "no text field is selected to type into (tap one first)");
                    return false;
                }
                engine::InputFeed::Text(step.text);
                return false;
            }
            // The field's own Update of the next frame may come after this one.
            if (m_frame < 2) return false;
            if (m_typedInto)
                Say("typed into " + m_typedInto->gameObject()->name + ": it holds \"" + m_typedInto->value() +
                    "\"");
            return true;
        }
        case Kind::Back:
            // Down in one frame and up in the next, so that the key is not left held for the steps
            // that follow.
            if (m_frame == 0) {
                Say("back key");
                engine::InputFeed::KeyDown(engine::Key::Escape);
                return false;
            }
            engine::InputFeed::KeyUp(engine::Key::Escape);
            return true;
        case Kind::Sleep:
            return m_elapsed >= step.seconds;
        case Kind::Later:
            // The parser has rounded the seconds to a whole number of at most 2592000, which a
            // float holds exactly, so the cast drops nothing.
            engine::ClockControl::Skip(static_cast<int64_t>(step.seconds) * engine::DateTime::TicksPerSecond);
            Say("the clock moved on " + engine::text::FormatFixed(step.seconds, 0) + " seconds");
            return true;
        case Kind::Clock:
            // Skip takes a distance, so the target becomes its difference from the local time now;
            // a target in the past gives a negative one.
            engine::ClockControl::Skip(step.localTicks - engine::Clock::NowLocal().ticks);
            Say("the clock set to " + step.text);
            return true;
        case Kind::Steer:
            return RunSteer(step);
        case Kind::Expect:
            return RunExpect(step);
        case Kind::Report:
            for (const std::string& line : KeptState()) Say("kept " + line);
            return true;
        case Kind::Open:
#if ROLLING_RELEASE
            Fail(step, "open is for developer builds");
            return false;
#else
            if (!views.GetViewModule<game::ViewModule>(step.screen)) {
                Fail(step, "no screen is registered as " + step.screen);
                return false;
            }
            Say("opening " + step.screen);
            // Opened out of its place in the game, a screen may miss what it
            // reads: the step fails, and is not tried again.
            if (std::string why; !OpenAsTheGameDoes(step.screen, &why)) {
                Fail(step, "opening " + step.screen + " failed: " + why);
                return false;
            }
            return true;
#endif
        case Kind::See: {
            if (!views.IsOpened(step.screen)) {
                Fail(step, step.screen + " is not open");
                return false;
            }
            const auto shown = ShownTexts(views.GetViewGameObject(step.screen));
            // One label must hold the whole text: words split over two labels do not match. Part
            // of a label is enough, so "Level 1" is also found in "Level 12".
            for (const std::string& text : shown)
                if (text.find(step.text) != std::string::npos) {
                    Say("saw \"" + step.text + "\" on " + step.screen);
                    return true;
                }
            if (m_elapsed < step.seconds) return false;
            std::string all;
            for (const std::string& text : shown) all += (all.empty() ? "\"" : ", \"") + text + "\"";
            Fail(step, step.screen + " shows no \"" + step.text + "\" (its labels show " +
                           (all.empty() ? std::string("nothing") : all) + ")");
            return false;
        }
        case Kind::Close:
            // As the window's close button: the application quits at the end
            // of this frame, and every behaviour hears OnApplicationQuit.
            Say("closing the game");
            Finish();
            return true;
    }
    return true;
}

bool RoadPlayer::RunSteer(const RoadStep& step) {
    // Made in the step's first frame only, or the run would begin anew each frame. The later
    // frames go on with the same m_steering.
    if (m_frame == 0) m_steering = Steering(m_steerings[m_index], false);
    switch (m_steering.Step()) {
        case Steering::Progress::Waiting:
            // Only the wait for the first press is limited here; a run that is rolling has no time
            // limit in this step.
            if (m_elapsed >= kRunWaitSeconds)
                Fail(step, "no run waited for its first press within " +
                               engine::text::FormatFloat(kRunWaitSeconds) + " seconds");
            return false;
        case Steering::Progress::Rolling:
            return false;
        case Steering::Progress::Over:
            // Kept after the step for the expect steps that follow, until another steer step
            // overwrites it.
            m_steered = true;
            m_finished = m_steering.finished();
            m_row = m_steering.row();
            return true;
    }
    return true;
}

bool RoadPlayer::RunExpect(const RoadStep& step) {
    if (!m_steered) {
        Fail(step, "no run was steered before it");
        return false;
    }
    const auto outcome = [](bool finished, std::optional<int> row) {
        std::string text = finished ? "finished" : "died";
        if (row) text += " on row " + std::to_string(*row);
        return text;
    };
    // A script that names no row accepts any. For a run that died on row 40, "expect died" passes
    // and "expect died 42" fails with "the run died on row 40, not died on row 42".
    const bool rowMatches = !step.row || *step.row == m_row;
    if (step.finished == m_finished && rowMatches) return true;
    Fail(step, "the run " + outcome(m_finished, m_row) + ", not " + outcome(step.finished, step.row));
    return false;
}

// The flag failed is for the launcher, while m_done keeps Update from running more steps in any
// frame that still comes before the game is down.
void RoadPlayer::Fail(const RoadStep& step, const std::string& message) {
    Say("script line " + std::to_string(step.line) + ": " + message);
    failed = true;
    m_done = true;
    engine::Application::Quit();
}

void RoadPlayer::Finish() {
    Say("script done");
    done = true;
    m_done = true;
    if (!engine::Application::isQuitting()) engine::Application::Quit();
}

// Update ends the script one frame after its last step; a game that closes in between is caught
// here.
void RoadPlayer::OnApplicationQuit() {
    // The game closed by itself (the back key on the home page, say): the
    // script is played when no step is left.
    if (!m_done && m_index >= m_steps.size()) Finish();
}

void RoadPlayer::ReportUnfinished() {
    // Silent when no script was installed, when it was played to its end and when Fail has already
    // given the reason, so a script gets a single verdict.
    if (!installed || done || failed) return;
    Say("script line " + std::to_string(pendingLine) + ": the game " +
        (engine::Application::isQuitting() ? "closed" : "ran out of frames") + " during " + pendingCommand);
    failed = true;
}

}  // namespace app
