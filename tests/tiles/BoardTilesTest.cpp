/*
 * Drives single tiles on a full two-segment board and checks what they do to other cells:
 * appointing dangers, making cells fall, ending a move, falling with carried tiles and searching
 * the rows ahead. Build must run before At, since it creates the tiles. At reads the fixture's own
 * map and OnBoard the board's cell, so a tile can still be examined after its cell was emptied.
 * The sound tests use loose tiles and a fake audio device instead of the board.
 */
#include "BoardTilesFixture.h"

using namespace test_tiles;

namespace {

TEST_F(BoardTilesTest, AppointedCellsLieInTheTilesOwnSegment) {
    Build();
    Tile& self = At(1, 2, 2);
    // Row and column count from the start of the tile's own segment, not from the tile: (0, 4)
    // asked by the tile at (1, 2, 2) is cell (1, 0, 4). mBackIndex keeps the index of the tile
    // that made the appointment.
    self.SetAppointTileDanger(0, 4, Danger::FloaterAir);
    EXPECT_EQ(At(1, 0, 4).dangerType, Danger::FloaterAir);
    EXPECT_TRUE(At(1, 0, 4).IsDangerous);
    EXPECT_EQ(At(1, 0, 4).mBackIndex, IntTrio(1, 2, 2));
    EXPECT_EQ(At(1, 0, 4).hitMarginX, std::nullopt);

    // Outside the segment: nothing, silently (the next segment's first row
    // and the previous segment's last are not reached).
    for (auto [row, column] : {std::pair{-1, 0}, {0, -1}, {0, 5}, {kRows, 0}})
        self.SetAppointTileDanger(row, column, Danger::Danger);
    EXPECT_FALSE(At(0, kRows - 1, 0).IsDangerous);
    EXPECT_FALSE(At(1, 0, 0).IsDangerous);
    for (int column = 0; column < 5; ++column) EXPECT_FALSE(At(1, kRows - 1, column).IsDangerous);
    EXPECT_EQ(log.entries().size(), 0u);

    // Its own cell.
    self.changeSetAppointTileDanger(2, 2, Danger::Danger);
    EXPECT_TRUE(self.IsDangerous);
    EXPECT_EQ(self.mBackIndex, IntTrio(1, 2, 2));

    // A second danger leaves the target harmless otherwise.
    self.SetAppointSecondTileDanger(3, 1, Second::RollOnDeath);
    EXPECT_EQ(At(1, 3, 1).secondDangerType, Second::RollOnDeath);
    EXPECT_FALSE(At(1, 3, 1).IsDangerous);
}

TEST_F(BoardTilesTest, AHiddenTargetIsLeftAloneButItsCellCanStillFall) {
    Build();
    Tile& self = At(0, 5, 0);
    Tile& hidden = At(0, 6, 1);
    hidden.IsHidden = true;
    self.SetAppointTileDanger(6, 1, Danger::Danger);
    self.SetAppointSecondTileDanger(6, 1, Second::JumpToDeath);
    EXPECT_FALSE(hidden.IsDangerous);
    EXPECT_EQ(hidden.secondDangerType, std::nullopt);

    // A fall empties the board cell only; the tile object stays in use, and a repeated fall finds
    // nothing and logs nothing.
    self.SetAppointTileFall(6, 1);
    EXPECT_FALSE(OnBoard(0, 6, 1));
    EXPECT_TRUE(hidden.IsInUse);
    EXPECT_TRUE(hidden.IsHidden);
    // An emptied cell is no target any more.
    self.SetAppointTileFall(6, 1);
    self.SetAppointTileDanger(6, 1, Danger::Danger);
    EXPECT_FALSE(hidden.IsDangerous);
    EXPECT_EQ(log.entries().size(), 0u);
}

TEST_F(BoardTilesTest, ATileWhoseCellFellIsStillResetWhenItsSegmentLeaves) {
    Build();
    Tile& fallen = At(0, 6, 1);
    At(0, 5, 0).SetAppointTileFall(6, 1);
    At(0, 5, 0).SetAppointTileFall(6, 1);
    ASSERT_FALSE(OnBoard(0, 6, 1));
    EXPECT_TRUE(fallen.IsInUse);
    // Segment 0 leaves here. Its tiles are released even where the cell no longer points at them,
    // so the release cannot go by the board cells alone.
    SmartBoard::TileBoard.ShiftSegmentsDown();
    EXPECT_FALSE(fallen.IsInUse);
    EXPECT_FALSE(At(0, 6, 2).IsInUse);
    EXPECT_TRUE(At(1, 6, 1).IsInUse);
}

TEST_F(BoardTilesTest, TheEndOfAMoveLeavesHolesWhereNothingLanded) {
    Build();
    // An isolated mover leaves its own cell.
    Tile& isolated = At(0, 1, 1);
    isolated.IsIsolated = true;
    isolated.FinishMove();
    EXPECT_TRUE(isolated.IsAirbourne);

    // A section: its cells become holes unless a member landed on them; a
    // cell off the board is passed over.
    Tile& mover = At(0, 4, 1);
    At(0, 4, 2).IsMoveReplaced = true;
    At(0, 4, 3).IsHidden = true;
    // Rows run from 0 to 11, so the last cell lies off the board. Of the others, the one marked as
    // replaced keeps its ground, while being hidden does not save a cell.
    for (IntTrio cell : {IntTrio(0, 4, 1), IntTrio(0, 4, 2), IntTrio(0, 4, 3), IntTrio(0, kRows, 0)})
        mover.tileSection.Add(cell);
    mover.FinishMove();
    EXPECT_TRUE(At(0, 4, 1).IsAirbourne);
    EXPECT_FALSE(At(0, 4, 2).IsAirbourne);
    EXPECT_TRUE(At(0, 4, 3).IsAirbourne);
    EXPECT_TRUE(mover.tileSection.IsEmpty());
    EXPECT_EQ(log.entries().size(), 0u);
}

TEST_F(BoardTilesTest, AFallTakesTheTilesWhoseGroundTheFallerCarries) {
    Build();
    Tile& faller = At(0, 2, 2);
    faller.childrenTileGeos.Add(Tile::IndexedTransform(IntTrio(0, 2, 3), At(0, 2, 3).transform()));
    // This entry names a segment that was not built and carries no transform; the fall has to pass
    // over it.
    faller.childrenTileGeos.Add(Tile::IndexedTransform(IntTrio(5, 0, 0), {}));
    faller.FallSection();
    EXPECT_TRUE(faller.IsFallen);
    EXPECT_EQ(faller.fakeDangerType, Danger::Null);
    EXPECT_TRUE(At(0, 2, 3).IsFallen);
    EXPECT_FALSE(At(0, 2, 1).IsFallen);

    // An isolated faller falls alone.
    Tile& alone = At(0, 6, 2);
    alone.IsIsolated = true;
    // Listed as carried, yet the tile stays up, because isolation outranks the list.
    alone.childrenTileGeos.Add(Tile::IndexedTransform(IntTrio(0, 6, 3), {}));
    alone.FallSection();
    EXPECT_TRUE(alone.IsFallen);
    EXPECT_FALSE(At(0, 6, 3).IsFallen);
}

TEST_F(BoardTilesTest, QueryBackTileLooksTenRowsAheadInItsSegment) {
    values[IntTrio(0, 1, 3)] = 500;
    values[IntTrio(0, 1, 1)] = 500;
    values[IntTrio(0, 9, 0)] = 501;
    values[IntTrio(0, 10, 0)] = 502;
    values[IntTrio(1, 0, 0)] = 503;
    values[IntTrio(0, 4, 4)] = 504;
    Build();
    // The search covers ten rows beginning with the tile's own, so from row 0 it sees rows 0 to 9:
    // 501 is found and 502 in row 10 is not. It also ends with the segment: ten rows from row 4
    // would reach into segment 1, but 503 stays unfound. Of the two 500s in one row the lower
    // column wins.
    Tile& query = At(0, 0, 2);
    EXPECT_EQ(query.QueryBackTile(500), tiles[IntTrio(0, 1, 1)]);
    EXPECT_EQ(query.QueryBackTile(501), tiles[IntTrio(0, 9, 0)]);
    EXPECT_FALSE(query.QueryBackTile(502));
    EXPECT_FALSE(At(0, 4, 0).QueryBackTile(503));
    EXPECT_EQ(At(0, 4, 0).QueryBackTile(504), tiles[IntTrio(0, 4, 4)]);
    // Its own value in its own row finds itself.
    EXPECT_EQ(query.QueryBackTile(1), tiles[IntTrio(0, 0, 0)]);
}

TEST_F(BoardTilesTest, QueryBackTileWithAClipShootsTheFirstRowOfTargets) {
    values[IntTrio(0, 3, 0)] = 600;
    values[IntTrio(0, 3, 4)] = 600;
    values[IntTrio(0, 3, 2)] = 600;
    values[IntTrio(0, 5, 1)] = 600;
    Build();
    // Animated leaves the object inactive, so finding it active later proves that the query
    // switched it on.
    auto first = Animated(At(0, 3, 0));
    auto second = Animated(At(0, 3, 4));
    auto later = Animated(At(0, 5, 1));
    // Seen from row 1, row 5 is well within ten rows; it is left alone because row 3 already had
    // targets.
    At(0, 1, 2).QueryBackTile(600, "shoot");
    for (auto& animation : {first, second}) {
        EXPECT_TRUE(animation->gameObject()->activeSelf());
        EXPECT_TRUE(animation->IsPlaying("shoot"));
    }
    EXPECT_TRUE(At(0, 3, 0).IsShootBall);
    EXPECT_TRUE(At(0, 3, 4).IsShootBall);
    // The target without an animation is not shot, nor is a later row.
    EXPECT_FALSE(At(0, 3, 2).IsShootBall);
    EXPECT_FALSE(At(0, 5, 1).IsShootBall);
    EXPECT_FALSE(later->gameObject()->activeSelf());
}

TEST_F(BoardTilesTest, QueryBackLineTileListsOneRowInColumnOrder) {
    values[IntTrio(0, 7, 3)] = 700;
    values[IntTrio(0, 7, 1)] = 700;
    Build();
    Tile& query = At(0, 4, 0);
    // The second argument is a distance in rows: 4 + 3 is row 7, 4 + 2 is row 6 with no match, and
    // 4 + 12 lies beyond the segment, where the list comes back empty.
    EXPECT_EQ(query.QueryBackLineTile(700, 3),
              (std::vector<Ref<Tile>>{tiles[IntTrio(0, 7, 1)], tiles[IntTrio(0, 7, 3)]}));
    EXPECT_TRUE(query.QueryBackLineTile(700, 2).empty());
    EXPECT_TRUE(query.QueryBackLineTile(1, kRows).empty());
}

// Adds a sound table, a pool for the sound object and a cleared fake audio device to the board
// fixture. The static state is filled after the base SetUp and emptied before the base TearDown.
class NewSoundTest : public BoardTilesTest {
protected:
    using BufferManager = game::BufferManager;
    // 4410 samples at 44100 per second make a tenth of a second.
    engine::Asset<engine::AudioClip> jump = engine::MakeAsset<engine::AudioClip>("jump", 4410, 1, 44100);
    engine::Asset<engine::AudioClip> crack = engine::MakeAsset<engine::AudioClip>("crack", 4410, 1, 44100);

    void SetUp() override {
        BoardTilesTest::SetUp();
        BufferManager::ResetForTests();
        BufferManager::SetGeoBuffers({});
        game::UserSettings::SetSoundTo(true);
        game::shared::GameManager::Sounds = {{game::AudioName::Jump, jump},
                                             {game::AudioName::Fragile, crack}};
        BufferManager::Prefabs = std::make_unique<BufferManager::TemplateSet>();
        tree.Add("Masters", {.active = false});
        auto sound = tree.Add("Masters/Sound");
        sound->AddComponent<engine::AudioSource>()->volume = 0.8f;
        (*BufferManager::Prefabs)[game::PrefabType::General][game::PrefabName::Sound] = sound;
        BufferManager::geoBuffers().add(
            game::PrefabName::Sound,
            std::make_shared<BufferManager::GeoBuffer>(
                game::PrefabID(game::PrefabType::General, game::PrefabName::Sound), 1));
        engine::Audio::fakeDevice()->ClearCalls();
    }
    void TearDown() override {
        game::shared::GameManager::Sounds.clear();
        BufferManager::ResetForTests();
        BoardTilesTest::TearDown();
    }
    // Returns the plays since the last call, because it also empties the device's record.
    std::vector<engine::AudioCall> Plays() {
        std::vector<engine::AudioCall> plays;
        for (const auto& call : engine::Audio::fakeDevice()->calls())
            if (call.action == "Play") plays.push_back(call);
        engine::Audio::fakeDevice()->ClearCalls();
        return plays;
    }
};

TEST_F(NewSoundTest, ANamedSoundPlaysAtTheTileOnAPooledObject) {
    auto tile = tree.Add<Tile>("Jumper");
    tile->RootTransform = tile->transform();
    tile->transform()->SetPosition(engine::Vector3(3.5f, 10.5f, 0));
    tile->PlayNewSound(game::AudioName::Fragile);
    auto plays = Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "crack");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.8f);

    tile->PlayNewSound(game::AudioName::Jump);
    plays = Plays();
    ASSERT_EQ(plays.size(), 1u);
    EXPECT_EQ(plays[0].clip, "jump");
    EXPECT_FLOAT_EQ(plays[0].volume, 0.6f);
    auto source = tile->gameObject()->GetComponentInChildren<engine::AudioSource>();
    ASSERT_TRUE(source);
    EXPECT_EQ(source->transform()->parent(), tile->transform());
    EXPECT_EQ(source->transform()->localPosition(), engine::Vector3(0, 0, 0));

    // Jump is quieter than the template's 0.8: 0.6 on the plain tile above, and 0.25 once the tile
    // value is 397.
    tile->TypeVal = 397;
    tile->PlayNewSound(game::AudioName::Jump);
    EXPECT_FLOAT_EQ(Plays().at(0).volume, 0.25f);
}

TEST_F(NewSoundTest, NoSoundWithoutTheSwitchTheNameOrThePool) {
    auto tile = tree.Add<Tile>("Jumper");
    tile->RootTransform = tile->transform();
    game::UserSettings::SetSoundTo(false);
    tile->PlayNewSound(game::AudioName::Jump);
    game::UserSettings::SetSoundTo(true);
    tile->PlayNewSound(game::AudioName::Goal);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "TILE: ERROR: No sound 3 in the sound table for"), 1);
    // Without a buffer the request ends in an error message instead of a play. The single Plays
    // call at the end covers all three attempts, as nothing empties the record in between.
    BufferManager::ResetForTests();
    tile->PlayNewSound(game::AudioName::Jump);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "TILE: ERROR: No pooled sound object to play sound 0 at"),
              1);
    EXPECT_TRUE(Plays().empty());
}

}  // namespace
