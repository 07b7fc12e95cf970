// The set pieces made by family, and the classic obstacles as one more: every
// tile value and set piece its obstacle takes in some theme slot of some
// world is shown from a pool of the described template, set up by the
// game's own recipe and run as the ball comes from 20 rows away to 5 rows
// past, with sounds on. Nothing throws, nothing worse than information is
// logged, the audible ones sound, the falling hammers and the cannon shake
// the camera, and as the ball reaches the tile the collision step kills a
// rolling and a jumping ball as the kill rule of the danger the tile was set
// up with says. One test per family, over all its values (the classic
// obstacles sampled).

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "BuildPaths.h"
#include "FormFixture.h"
#include "SetPieceTemplates.h"
#include "obstacles/ClipSettings.h"
#include "obstacles/TileSetup.h"
#include "state/BallShared.h"
#include "state/CameraControlShared.h"
#include "tiles/KillTable.h"

namespace {

using content_test::Form;
using game::PrefabName;
using game::TileVal;

// The world a name carries (the number after "Lv" or "Level"), else the
// fourth, the first written world without a theme form of its own.
int WorldOfName(const std::string& name) {
    for (const char* mark : {"Level", "Lv", "LV"}) {
        const size_t at = name.find(mark);
        if (at == std::string::npos) continue;
        size_t digit = at + std::string(mark).size();
        int world = 0;
        while (digit < name.size() && std::isdigit(static_cast<unsigned char>(name[digit])))
            world = world * 10 + (name[digit++] - '0');
        if (world >= 1 && world <= 95) return world;
    }
    return 4;
}

// The values left out on purpose (KindsLeftOut.csv beside the family
// table), by value.
std::map<int, std::string> LeftOut() {
    std::map<int, std::string> values;
    std::ifstream in(std::string(ROLLING_SOURCE_DIR) + "/tools/world_templates/KindsLeftOut.csv");
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#') continue;
        const std::string name = line.substr(0, line.find(','));
        bool found = false;
        for (const auto& member : game::EnumTraits<TileVal>::Members)
            if (member.name == name) {
                values.emplace(static_cast<int>(member.value), line.substr(line.find(',') + 1));
                found = true;
            }
        EXPECT_TRUE(found) << name << " is no tile value";
    }
    return values;
}

// The set pieces whose landing or shot shakes the camera: the falling
// hammers and world 65's cannon.
bool ShakesTheCamera(game::TileTypes::AnimType kind) {
    using A = game::TileTypes::AnimType;
    return kind == A::EnemyFallHammerL || kind == A::EnemyFallHammerR || kind == A::Enemy_782_Level65_dapao;
}

// Whether a ball rolling on a tile and a ball jumping over it die, as the
// kill rule of the tile's danger says (the second-floor rules on a ground
// tile as their ground test; the ball cannot break obstacles). None for a
// rule that also weighs the ball's place, height, colour or shape, where a
// part of the obstacle stands or whether it was shot, and for a sliding,
// second-floor or hidden tile.
struct Outcome {
    bool rollingDies;
    bool jumpingDies;
};
std::optional<Outcome> KillRuleOf(const game::Tile& tile, game::Tile::DangerType danger) {
    if (tile.IsSlider || tile.IsSecondFloor || tile.IsHidden) return std::nullopt;
    using K = game::KillTable::Kind;
    const game::KillTable::Row* row = game::KillTable::RowOf(danger);
    switch (row ? row->kind : K::Never) {
        case K::Always:
        case K::SecondRollOnDeath:
            return Outcome{true, true};
        case K::Grounded:
        case K::Destroyable:
        case K::SecondNotJumpToDeath:
            return Outcome{true, false};
        case K::Airborne:
        case K::SecondJumpToDeath:
            return Outcome{false, true};
        case K::Never:
        case K::FallThrough:
        case K::FloaterAirFallGround:
            return Outcome{false, false};
        default:
            return std::nullopt;
    }
}

// The obstacles whose template is no set piece: risers, crushers, trees,
// towers, lasers and the others each theme shows in a form of its own. Each
// value runs in the first of its forms and every third one after it: all
// of them take a minute, too long for a suite that also runs under the
// address checker.
constexpr std::string_view kClassic = "classic";
constexpr int kClassicFormStride = 3;

class SetPiecesTest : public content_test::FormFixture, public ::testing::WithParamInterface<const char*> {
protected:
    engine::Ref<game::shared::Ball> ball;

    void SetUp() override {
        FormFixture::SetUp();
        ball = tree.Add<game::shared::Ball>("Ball");
        ball->state = game::shared::Ball::State::Rolling;
        game::shared::GameManager::theBall = ball;
        game::shared::GameManager::m_GameMode = game::GameMode::Normal;
        game::shared::Ball::breakEnable = false;
    }
    void TearDown() override {
        game::shared::GameManager::theBall = {};
        game::shared::Ball::Position = {};
        FormFixture::TearDown();
    }

    // The danger of the value's row, or the last one its set-up's footprint
    // writes on the tile's own cell.
    static game::Tile::DangerType SetUpDanger(const game::Tile& tile, TileVal value) {
        game::Tile::DangerType danger = game::TileValTable::Find(static_cast<int>(value)).row.danger;
        std::vector<const game::Footprint*> footprints;
        if (const auto* setup = game::TileSetup::Table::Get().SetupOf(tile.animType))
            footprints.push_back(&setup->footprint);
        footprints.push_back(game::TileSetup::GroundFootprintByTile(tile.animType));
        for (const game::Footprint* footprint : footprints) {
            if (!footprint) continue;
            for (const game::Footprint::Mark& mark : footprint->marks())
                if (mark.operation == game::Footprint::Operation::Danger && mark.dRow == 0 &&
                    mark.dColumn == 0)
                    danger = static_cast<game::Tile::DangerType>(mark.type);
        }
        return danger;
    }

    // Whether the collision step kills a ball on the tile, rolling on its
    // ground or jumping above it.
    bool Dies(game::Tile& tile, bool jumping) {
        engine::Vector3 at = tile.transform()->position();
        at.z = jumping ? -1.5f : -0.5f;
        game::shared::Ball::Position = at;
        ball->state = jumping ? game::shared::Ball::State::Jumping : game::shared::Ball::State::Rolling;
        game::Tile::DangerType used{};
        const bool dies = tile.CanKillBall() && !tile.IsHidden && tile.ShouldKillBall(jumping, at, used);
        ball->state = game::shared::Ball::State::Rolling;
        return dies;
    }

    // A form of a value: the template its configured obstacle takes, and
    // whether that is a set piece.
    struct Piece {
        Form form;
        PrefabType type;
        bool setPiece;
    };
    // The template a value's obstacle takes in a world's theme slot, with
    // one toss of its coins.
    std::optional<game::PrefabID> ConfiguredOnce(int world, int slot, int value) {
        game::shared::GameManager::SetWorldNum(world);
        auto& themes = game::LevelDesigner::worldThemes()[static_cast<size_t>(world - 1)];
        themes.themeIndexCurrent = themes.themeIndexGenerating = slot;
        const game::TileValRow& row = game::TileValTable::Find(value).row;
        game::Tile& tile = TileOf({0, kRow, kColumn});
        tile.ResetTile();
        tile.SetAttributes(tile.gameObject(), 0, 0, kRow, kColumn, kColumn + 0.5f, kRow + 0.5f, 0, value,
                           false, row.kind, row.ground, row.pickup, row.danger, row.anim, row.direction,
                           row.edge, row.animValue);
        if (!tile.HasAddition || tile.AdditionPrefabID.IsNull) return std::nullopt;
        return tile.AdditionPrefabID;
    }

    // The forms of the family: each value and set piece of the family that
    // the value's obstacle takes in some theme of some world (the world its
    // name carries first); of the classic obstacles, each value and
    // described template of theirs, sampled as kClassicFormStride says.
    std::vector<Piece> FormsOfFamily(std::string_view family) {
        std::vector<Piece> forms;
        std::map<TileVal, int> met;
        for (const Piece& piece : AllForms()) {
            if (family != kClassic) {
                if (piece.setPiece && tools::templates::SetPieceFamily(piece.form.name) == family)
                    forms.push_back(piece);
            } else if (!piece.setPiece && piece.type == PrefabType::Enemy &&
                       met[piece.form.value]++ % kClassicFormStride == 0) {
                forms.push_back(piece);
            }
        }
        return forms;
    }

    // The forms of every family, found once: the tables they come from do
    // not change.
    const std::vector<Piece>& AllForms() {
        static std::vector<Piece> forms;
        if (forms.empty()) forms = FindForms();
        return forms;
    }

    std::vector<Piece> FindForms() {
        const std::vector<PrefabName> pieces = tools::templates::SetPieceNames();
        std::vector<Piece> forms;
        const auto leftOut = LeftOut();
        for (int value = 1; value <= game::kMaxTileVal; ++value) {
            if (leftOut.contains(value)) continue;
            const game::TileValEntry& entry = game::TileValTable::Find(value);
            if (entry.form == game::TileValEntry::Form::NoRow ||
                entry.form == game::TileValEntry::Form::NoTile)
                continue;
            const game::TileValRow& row = entry.row;
            const std::string dangerName = game::EnumUtils::ToString(row.danger, false);
            std::vector<int> worlds = {
                WorldOfName(dangerName == "Null" ? game::EnumUtils::ToString(row.anim, false) : dangerName)};
            for (int world = 1; world <= 95; ++world) worlds.push_back(world);
            std::vector<PrefabName> met;
            for (int world : worlds) {
                const int slots = game::LevelDesigner::worldThemes()[static_cast<size_t>(world - 1)].Count();
                for (int slot = 0; slot < slots; ++slot) {
                    const std::optional<game::PrefabID> made = ConfiguredOnce(world, slot, value);
                    if (!made) continue;
                    const PrefabName name = made->prefabName;
                    if (std::find(met.begin(), met.end(), name) != met.end()) continue;
                    met.push_back(name);
                    const bool setPiece = std::find(pieces.begin(), pieces.end(), name) != pieces.end();
                    if (!setPiece && !tools::templates::IsDescribed(name)) continue;
                    forms.push_back(
                        {{world, slot, static_cast<TileVal>(value), name}, made->prefabType, setPiece});
                }
            }
        }
        for (auto& themes : game::LevelDesigner::worldThemes()) themes.Reset();
        return forms;
    }

    void Run(const Form& form, PrefabType type) {
        Pool(type, form.name);
        game::Tile& tile = Shown(form);
        ASSERT_NO_THROW(tile.Display());
        ASSERT_TRUE(tile.AdditionTransform());
        game::shared::CameraControl::shakePercent = 0;
        float shake = 0;
        // The danger the value's tile holds once set up: its row's, or the
        // one its footprint writes on its own cell.
        const game::Tile::DangerType danger = SetUpDanger(tile, form.value);
        EXPECT_EQ(tile.fakeDangerType.value_or(tile.dangerType), danger) << "the danger it is set up with";
        for (float d = 20; d >= -5; d -= 0.25f) {
            ASSERT_NO_THROW(PassAt(d, kRow)) << "at " << d;
            shake = std::max(shake, game::shared::CameraControl::shakePercent);
            if (d != 0) continue;
            // The ball on the tile, rolling and jumping, dies as the kill
            // rule of that danger says. A piece that draws its layout as the
            // ball comes (its danger now another) is only run.
            const bool drawn = tile.fakeDangerType.value_or(tile.dangerType) != danger;
            const std::optional<Outcome> rule = KillRuleOf(tile, danger);
            const bool rollingDies = Dies(tile, false);
            const bool jumpingDies = Dies(tile, true);
            if (!rule || drawn) continue;
            EXPECT_EQ(rollingDies, rule->rollingDies) << "a rolling ball on its tile";
            EXPECT_EQ(jumpingDies, rule->jumpingDies) << "a jumping ball over its tile";
        }
        if (ShakesTheCamera(tile.animType)) {
            EXPECT_GT(shake, 0) << "it shakes the camera as it lands or fires";
        }
        const game::ClipSetting* setting = game::ClipSettings::Find(tile.animType);
        if (tile.IsAnimated && (tile.HasAudio || tile.HasAltAudio) && setting && setting->sound) {
            EXPECT_GT(Plays("sound") + Plays("altSound"), 0) << "its player sounds it";
        }
        ExpectNoProblemLogged(IsStageKeyPiece(tile.animType));
    }

    // World 93's key and gate, which write their debugging lines as they play.
    static bool IsStageKeyPiece(game::TileTypes::AnimType kind) {
        using A = game::TileTypes::AnimType;
        return kind == A::Pickup_KEY_1111_Level93_TEST || kind == A::Pickup_KEY_1111_Level93_COLLIDER_TEST ||
               kind == A::AT_Mechanism_1112_Level93_TEST;
    }
};

TEST_P(SetPiecesTest, EveryValueOfTheFamilyIsSetUpRunsAndKillsAsItsDangerSays) {
    const std::vector<Piece> pieces = FormsOfFamily(GetParam());
    EXPECT_FALSE(pieces.empty()) << "the family makes some value's obstacle";
    for (const auto& [form, type, setPiece] : pieces) {
        SCOPED_TRACE(::testing::PrintToString(form) + ", value " +
                     std::to_string(static_cast<int>(form.value)));
        // Each value on a fresh board, its template pooled under its kind:
        // the objects of the value before go too, so that each set-up finds
        // an empty scene, as a test of its own does.
        TearDown();
        engine::test::ResetEngine();
        SetUp();
        log.Clear();
        Run(form, type);
    }
}

// Every value that the danger configuration turns away with an error is left
// out with its reason, and every value left out is one the game turns away
// or a test piece.
TEST_F(SetPiecesTest, EveryValueTheConfigurationRejectsIsLeftOutWithItsReason) {
    const auto leftOut = LeftOut();
    for (int value = 1; value <= game::kMaxTileVal; ++value) {
        const game::TileValEntry& entry = game::TileValTable::Find(value);
        if (entry.form == game::TileValEntry::Form::NoRow || entry.form == game::TileValEntry::Form::NoTile)
            continue;
        log.Clear();
        Configured({4, 0, static_cast<TileVal>(value), PrefabName::Root});
        bool rejected = false;
        for (const auto& line : log.entries())
            rejected = rejected || (line.severity >= engine::LogSeverity::Error &&
                                    line.text.find("unexpected enemyType") != std::string::npos);
        if (rejected) {
            EXPECT_TRUE(leftOut.contains(value)) << "value " << value << " is rejected";
        }
    }
    for (const auto& [value, reason] : leftOut) EXPECT_FALSE(reason.empty()) << value;
}

INSTANTIATE_TEST_SUITE_P(Families, SetPiecesTest,
                         ::testing::Values("trigger", "ground", "door", "spikes", "swinger", "wheel", "beam",
                                           "cannon", "figure", "tree", "spike", "column", "panel", "block",
                                           kClassic.data()));

}  // namespace
