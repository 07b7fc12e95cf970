// The set pieces made by family: every tile value whose obstacle is a set
// piece (configured in the world its name carries) is shown from a pool of
// its described template, set up by the game's own recipe and run as the
// ball comes from 20 rows away to 5 rows past, with sounds on. Nothing
// throws, nothing worse than information is logged, and the audible ones
// sound. One test per family, over all its values.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "FormFixture.h"
#include "SetPieceTemplates.h"
#include "obstacles/ClipSettings.h"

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

class SetPiecesTest : public content_test::FormFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // The forms of the family: each value whose configured obstacle is one
    // of its set pieces.
    struct Piece {
        Form form;
        PrefabType type;
    };
    std::vector<Piece> FormsOfFamily(std::string_view family) {
        const std::vector<PrefabName> pieces = tools::templates::SetPieceNames();
        std::vector<Piece> forms;
        for (int value = 1; value <= game::kMaxTileVal; ++value) {
            const game::TileValEntry& entry = game::TileValTable::Find(value);
            if (entry.form == game::TileValEntry::Form::NoRow ||
                entry.form == game::TileValEntry::Form::NoTile)
                continue;
            const game::TileValRow& row = entry.row;
            const std::string dangerName = game::EnumUtils::ToString(row.danger, false);
            const int world =
                WorldOfName(dangerName == "Null" ? game::EnumUtils::ToString(row.anim, false) : dangerName);
            game::Tile& tile = Configured({world, 0, static_cast<TileVal>(value), PrefabName::Root});
            if (!tile.HasAddition || tile.AdditionPrefabID.IsNull) continue;
            const PrefabName name = tile.AdditionPrefabID.prefabName;
            if (std::find(pieces.begin(), pieces.end(), name) == pieces.end()) continue;
            if (tools::templates::SetPieceFamily(name) != family) continue;
            forms.push_back(
                {{world, 0, static_cast<TileVal>(value), name}, tile.AdditionPrefabID.prefabType});
        }
        return forms;
    }
};

TEST_P(SetPiecesTest, EveryValueOfTheFamilyIsSetUpAndRunsFromItsTemplate) {
    const std::vector<Piece> pieces = FormsOfFamily(GetParam());
    EXPECT_FALSE(pieces.empty()) << "the family makes some value's obstacle";
    for (const auto& [form, type] : pieces) {
        SCOPED_TRACE(::testing::PrintToString(form) + ", value " +
                     std::to_string(static_cast<int>(form.value)));
        // Each value on a fresh board, its template pooled under its kind.
        TearDown();
        SetUp();
        log.Clear();
        Pool(type, form.name);
        game::Tile& tile = Shown(form);
        ASSERT_NO_THROW(tile.Display());
        ASSERT_TRUE(tile.AdditionTransform());
        for (float d = 20; d >= -5; d -= 0.25f) ASSERT_NO_THROW(PassAt(d, kRow)) << "at " << d;
        if (tile.IsAnimated && (tile.HasAudio || tile.HasAltAudio) &&
            game::ClipSettings::Find(tile.animType) && game::ClipSettings::Find(tile.animType)->sound)
            EXPECT_GT(Plays("sound") + Plays("altSound"), 0) << "its player sounds it";
        ExpectNoProblemLogged();
        if (HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(Families, SetPiecesTest,
                         ::testing::Values("trigger", "ground", "door", "spikes", "swinger", "wheel", "beam",
                                           "cannon", "figure", "tree", "spike", "column", "panel", "block"));

}  // namespace
