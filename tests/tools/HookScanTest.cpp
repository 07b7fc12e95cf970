#include "HookScan.h"

#include <gtest/gtest.h>

namespace {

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
    const auto found = hooks::ScanHeader(kHeader, "state/GameManagerShared.h");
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
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].header, "state/GameManagerShared.h");
    EXPECT_EQ(found[0].line, 13);
}

TEST(HookScanTest, TheTableReadsEachHookAndResetsOnlyAnEmptyDefault) {
    const auto text = hooks::WriteTable({{"game::A::XSource", "a/A.h", 3, true},
                                         {"game::A::YHandler", "a/A.h", 4, false},
                                         {"game::B::ZHandler", "b/B.h", 9, true}},
                                        "tests/launcher/HookSlots.h", "test");
    EXPECT_NE(
        text.find("#include \"tests/launcher/HookSlots.h\"\n\n#include \"a/A.h\"\n#include \"b/B.h\"\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("{\"game::A::XSource\", \"a/A.h:3\",\n"
                        "         [] { return static_cast<bool>(game::A::XSource); },\n"
                        "         [] { game::A::XSource = nullptr; }},"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("[] { return static_cast<bool>(game::A::YHandler); },\n         nullptr},"),
              std::string::npos)
        << text;
}

}  // namespace
