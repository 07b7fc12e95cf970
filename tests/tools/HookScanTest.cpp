/*
 * Tests the three steps that deal with hooks, the static slots other code fills in. ScanHeader
 * finds the slots a header declares, FindAssignments finds the places in a source that set them,
 * and WriteTable turns a list of hooks into the text of a generated source file. The inputs are
 * small C++ texts held in raw strings, which are scanned as text and not compiled. Expected line
 * numbers count from the start of those strings, so adding or removing a line inside one shifts
 * them.
 */
#include "HookScan.h"

#include <gtest/gtest.h>

namespace {

// Flattens the hooks to one string each, so that a whole scan is compared at once, order included.
// The suffix " (set)" marks a slot whose default is not known to be empty.
std::vector<std::string> Names(const std::vector<hooks::Hook>& found) {
    std::vector<std::string> names;
    for (const auto& hook : found) names.push_back(hook.name + (hook.emptyDefault ? "" : " (set)"));
    return names;
}

// One header with every form the scan must tell apart.
constexpr const char* kHeader = R"(#pragma once
#include <functional>
#define SLOT(x) { static std::function<void()> x; }
namespace game::shared {
class ILeaderboardView;
// static inline std::function<void()> Commented; {
class GameManager : public engine::Behaviour, public Base<int, Other<2>> {
    static inline std::function<void()> PrivateHandler;
public:
    enum class Kind { A, B };
    static inline std::function<bool(int row,
                                     std::vector<std::pair<int, int>>& out)>
        TileIsSolidSource;
    static int TileBoardLength() { static std::function<void()> local; return 0; }
    static std::function<int()> MakeSource();
    static inline std::function<void()> KillBallHandler = [] { const char* s = "}"; };
    static inline std::function<void()> EmptyHandler = nullptr;
    static std::function<void(int level)> EnterLevelInGame;
    static inline std::shared_ptr<ILeaderboardView> LeaderboardView;
    static inline std::shared_ptr<Leaderboard> NotAnInterface;
    static inline std::unique_ptr<IPanel> OwnedPanel;
    static inline IAdsReceiver* Receiver = nullptr;
    std::function<void()> perInstance;
    struct Moves {
        static inline std::function<void()> JumpHandler{};
    };
private:
    struct Hidden { static inline std::function<void()> HiddenHandler; };
};
template <class T> struct Pool { static inline std::function<void()> TemplateHandler; };
}  // namespace game::shared
namespace {
struct Local { static inline std::function<void()> LocalHandler; };
}
namespace game {
struct Tile { static inline std::function<void()> AddAnimationHandler; };
}
)";

TEST(HookScanTest, FindsThePublicStaticSlotsOfNamedClassesWithTheirDefaults) {
    // The path is only a label here: the scan reads the text it is given and copies the path into
    // each hook.
    const auto found = hooks::ScanHeader(kHeader, "state/GameManagerShared.h");
    // The expected list follows declaration order. Left out are private slots, function locals,
    // functions that return a std::function, per-instance members, templates, macros, comments and
    // the unnamed namespace. A pointer counts when it is raw or shared and points to an interface,
    // so LeaderboardView and Receiver are in, while NotAnInterface and OwnedPanel are not. The
    // brace inside the string literal of KillBallHandler must not end the class, or the slots
    // after it would be lost. EnterLevelInGame is declared without inline, so its default is not
    // visible in the header and it is reported as set.
    EXPECT_EQ(Names(found), (std::vector<std::string>{
                                "game::shared::GameManager::TileIsSolidSource",
                                "game::shared::GameManager::KillBallHandler (set)",
                                "game::shared::GameManager::EmptyHandler",
                                "game::shared::GameManager::EnterLevelInGame (set)",
                                "game::shared::GameManager::LeaderboardView",
                                "game::shared::GameManager::Receiver",
                                "game::shared::GameManager::Moves::JumpHandler",
                                "game::Tile::AddAnimationHandler",
                            }));
    // Stops the test here on an empty result, since the next lines index the first element.
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].header, "state/GameManagerShared.h");
    EXPECT_EQ(found[0].line, 13);
}

// An alias of std::function, and the slots of answers structs held by a
// static member (one struct per installer, nested or not).
constexpr const char* kAnswersHeader = R"(#pragma once
namespace game::shared {
struct BoardAnswers {
    std::function<int()> LengthSource;
};
class SmartBoard {
public:
    using Maker = std::function<int(int)>;
    static inline Maker CreateSegmentSource;
    struct Answers {
        // Kills the ball.
        std::function<void()> KillBallHandler;
        Maker MakeSource = nullptr;
        int notASlot = 0;
    };
    static inline Answers answers;
    static inline BoardAnswers boardAnswers;
    static inline Answers fromSource = {};
    static Answers NotStatic();
private:
    static inline Answers hidden;
};
}  // namespace game::shared
)";

TEST(HookScanTest, FindsSlotsHeldThroughAnAliasAndTheSlotsOfAnswersStructs) {
    const auto found = hooks::ScanHeader(kAnswersHeader, "track/SmartBoard.h");
    // One struct type yields its slots once per static member that holds it, so KillBallHandler
    // appears under both answers and fromSource. An initialiser on the holder, as in fromSource =
    // {}, marks all its slots as set, even MakeSource with its own nullptr. The int member, the
    // function that returns Answers and the private holder add nothing.
    EXPECT_EQ(Names(found), (std::vector<std::string>{
                                "game::shared::SmartBoard::CreateSegmentSource",
                                "game::shared::SmartBoard::answers.KillBallHandler",
                                "game::shared::SmartBoard::answers.MakeSource",
                                "game::shared::SmartBoard::boardAnswers.LengthSource",
                                "game::shared::SmartBoard::fromSource.KillBallHandler (set)",
                                "game::shared::SmartBoard::fromSource.MakeSource (set)",
                            }));
    ASSERT_EQ(found.size(), 6u);
    EXPECT_EQ(found[1].line, 12);
    EXPECT_TRUE(found[1].inAnswers);
    EXPECT_FALSE(found[0].inAnswers);
}

TEST(HookScanTest, FindsEveryAssignmentOfASlotHoweverTheCodeNamesIt) {
    // Slots are given by full name; the search has to match them to the shorter spellings in the
    // source.
    const std::vector<std::string> slots = {"game::shared::GameManager::answers.KillBallHandler",
                                            "game::shared::GameManager::answers.TileIsSolidSource",
                                            "game::TopViewModule::OnSuccessResult"};
    constexpr const char* kSource = R"(
namespace game {
using GM = shared::GameManager;
void Install() {
    shared::GameManager::answers = {.KillBallHandler = [] {}, .TileIsSolidSource = nullptr};
    GM::answers.KillBallHandler = [] { int KillBallHandler = 0; };
    if (x) game::shared::GameManager::answers.TileIsSolidSource = nullptr;
    const bool same = GM::answers.KillBallHandler == nullptr;
    auto copy = GM::answers;
    other.OnSuccessResult = nullptr;
    // GM::answers.KillBallHandler = nullptr;
}
void TopViewModule::Close() {
    OnSuccessResult = nullptr;
}
}
)";
    std::vector<std::string> seen;
    for (const auto& set : hooks::FindAssignments(kSource, "a/A.cpp", slots))
        seen.push_back(set.slot + " at " + set.file + ":" + std::to_string(set.line));
    // Assigning the whole struct gives one entry under the struct's name, not one per slot. The
    // alias GM resolves to its class, and a bare name resolves through the class whose member
    // function holds it, as in TopViewModule::Close. The comparison, the copy, the local variable
    // of the same name, the member of an unrelated object and the commented line are not
    // assignments of a slot.
    EXPECT_EQ(seen, (std::vector<std::string>{
                        "game::shared::GameManager::answers at a/A.cpp:5",
                        "game::shared::GameManager::answers.KillBallHandler at a/A.cpp:6",
                        "game::shared::GameManager::answers.TileIsSolidSource at a/A.cpp:7",
                        "game::TopViewModule::OnSuccessResult at a/A.cpp:14",
                    }));
}

TEST(HookScanTest, TheTableReadsEachHookAndResetsOnlyAnEmptyDefault) {
    // Each entry gives name, header, line and whether the default is empty; a fifth value, used
    // further down, marks a slot inside an answers struct.
    const auto text = hooks::WriteTable({{"game::A::XSource", "a/A.h", 3, true},
                                         {"game::A::YHandler", "a/A.h", 4, false},
                                         {"game::B::ZHandler", "b/B.h", 9, true}},
                                        "tests/support/HookSlots.h", "test");
    // Two hooks come from a/A.h, yet it is included once, after the table's own header and a blank
    // line.
    EXPECT_NE(text.find("#include \"tests/support/HookSlots.h\"\n\n#include \"a/A.h\"\n#include \"b/B.h\"\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("{\"game::A::XSource\", \"a/A.h:3\",\n"
                        "         [] { return static_cast<bool>(game::A::XSource); },\n"
                        "         [] { game::A::XSource = nullptr; }},"),
              std::string::npos)
        << text;
    // YHandler has a default of its own, so its reset entry is nullptr: clearing the slot would
    // lose that default.
    EXPECT_NE(text.find("[] { return static_cast<bool>(game::A::YHandler); },\n         nullptr},"),
              std::string::npos)
        << text;
    // A slot of an answers struct goes back to the struct's own default.
    const auto answers = hooks::WriteTable({{"game::A::answers.XSource", "a/A.h", 5, true, true}},
                                           "tests/support/HookSlots.h", "test");
    // A fresh value of the struct supplies the default, so a member that starts with something
    // other than nullptr gets that back too.
    EXPECT_NE(answers.find("[] { game::A::answers.XSource = decltype(game::A::answers){}.XSource; }},"),
              std::string::npos)
        << answers;
}

}  // namespace
