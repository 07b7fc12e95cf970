/*
 * Runs layout texts through the level loader, from files in a temporary resources folder to the
 * segments in its buckets. Level layouts are enciphered and End layouts are plain; reading a type
 * makes its group, loading then cuts each layer's rows into segments, and a level starts only if
 * both types yield some. The groups are static state shared by the loader's calls, so the fixture
 * clears them around each test, and tests that retry a start depend on what a failed one leaves
 * behind.
 */
#include <gtest/gtest.h>

#include "tests/level/LayoutFixture.h"

namespace game {
namespace {

using test::Layout;
using Row = LevelLoader::Row;

// Most tests use End layouts: they need no cipher, and they go through the checks for gaps and
// final jumps that Level layouts skip.
class LayoutReaderTest : public test::LayoutFolder {
protected:
    // Reads one End layout (plain text, checked for impossible stretches).
    LevelLoader::BucketGroup& ReadEnd(const std::string& layout) {
        PutEnd(12, layout);
        EXPECT_TRUE(LevelLoader::ReadBucketByType(SegmentType::End, 12));
        LevelLoader::LoadBucketByType(SegmentType::End, 12);
        return *LevelLoader::buckets().at(SegmentType::End);
    }
};

// The first bucket has four rows: the zero row in front is dropped and three stay. The markers in
// its last row open no further segment, so the bucket counts one.
TEST_F(LayoutReaderTest, EncipheredLevelAndPlainEndSplitIntoBuckets) {
    PutLevel(12, Layout({{"0,0,0,0,0,", "1,1,1,1,1,", "1,0,2,0,1,", "182,1,1,1,182,"},
                         {"1,1,1,1,1,", "1,1,1,1,1"}}));
    PutEnd(12, Layout({{"1,1,1,1,1,"}}));
    ASSERT_TRUE(LevelLoader::ReadLevelBuckets(false, 0));
    // Counts are indexed by difficulty. Two buckets fill slots 0 and 1, the slot after them holds
    // -1 and the next stays 0.
    std::array<int, 95> counts = LevelLoader::buckets().at(SegmentType::Level)->Load();
    EXPECT_EQ(counts[0], 1);
    EXPECT_EQ(counts[1], 1);
    EXPECT_EQ(counts[2], -1);
    EXPECT_EQ(counts[3], 0);
    LevelLoader::SegmentBucket& first = Bucket(SegmentType::Level, 0);
    EXPECT_EQ(first.type, "0");
    ASSERT_EQ(first[0].Tiles.size(), 3u);
    EXPECT_EQ(first[0].Tiles[2], (Row{1, 1, 1, 1, 1}));  // markers read as ground
    EXPECT_EQ(Bucket(SegmentType::Level, 1)[0].Length(), 2);
    EXPECT_EQ(first.ToString(), "Bucket 0 (containing boards 1)");
}

// Each value stands in the second row, where the dropping of leading zero rows cannot reach it.
// 181 to 184 become 0, 1, 3, 2 and 185 to 188 repeat that; the values listed from 201 to 230 leave
// an empty tile, and 86 passes through unchanged.
TEST_F(LayoutReaderTest, ControlValuesAreStoredAsPlainTiles) {
    struct Case {
        int value, stored;
    } cases[] = {{181, 0},   {182, 1}, {183, 3}, {184, 2}, {185, 0}, {186, 1}, {187, 3}, {188, 2},
                 {589, 586}, {201, 0}, {204, 0}, {221, 0}, {225, 0}, {227, 0}, {230, 0}, {86, 86}};
    for (const Case& c : cases) {
        LevelLoader::BucketGroup& group =
            ReadEnd(Layout({{"1,1,1,1,1,", "1," + std::to_string(c.value) + ",1,1,1,"}}));
        EXPECT_EQ((*group[0])[0].Tiles[1][1], c.stored) << c.value;
    }
}

// A marker row still belongs to the segment it closes. After the two zero rows, the first segment
// takes three rows up to the one with 182; the second takes the remaining two, and 184 there is
// stored as 2. A zero row inside a segment is kept.
TEST_F(LayoutReaderTest, MarkersOpenTheNextSegmentAndLeadingZeroRowsAreDropped) {
    LevelLoader::BucketGroup& group = ReadEnd(Layout({{"0,0,0,0,0,", "0,0,0,0,0,", "1,1,1,1,1,", "0,0,0,0,0,",
                                                       "182,1,1,1,1,", "1,1,1,1,1,", "184,1,1,1,1,"}}));
    LevelLoader::SegmentBucket& bucket = *group[0];
    ASSERT_EQ(bucket.SegmentsTotal, 2);  // the marker in the last row opens nothing
    EXPECT_EQ(bucket[0].Length(), 3);
    EXPECT_EQ(bucket[0].Tiles[1], (Row{0, 0, 0, 0, 0}));
    EXPECT_EQ(bucket[1].Length(), 2);
    EXPECT_EQ(bucket[1].Tiles[1][0], 2);

    // A row of stamps only is the first kept row, stored empty.
    LevelLoader::BucketGroup& stamped = ReadEnd(Layout({{"0,0,0,0,0,", "0,0,222,0,0,", "1,1,1,1,1,"}}));
    EXPECT_EQ((*stamped[0])[0].Tiles[0], (Row{0, 0, 0, 0, 0}));
    EXPECT_EQ((*stamped[0])[0].Length(), 2);
}

// The rows with 184 and 182 each end a segment and the one with 186 does not, so the seven rows
// make segments of 2, 4 and 1. Weights are held for 94 slots: the first segment's stamps leave
// slot 0 at 2 and slot 1 at 1, while slots without a stamp get 0.
TEST_F(LayoutReaderTest, StampsWeighSegmentsPerWorldSlot) {
    LevelLoader::BucketGroup& group =
        ReadEnd(Layout({{"222,223,1,1,1,", "184,1,1,1,1,", "202,1,1,1,228,", "186,1,1,1,1,", "1,1,1,1,1,",
                         "182,1,1,1,1,", "1,1,1,1,1,"}}));
    LevelLoader::SegmentBucket& bucket = *group[0];
    ASSERT_EQ(bucket.SegmentsTotal, 3);
    const std::vector<int>& allowed = *bucket[0].Frequencies;
    EXPECT_EQ(allowed[0], 2);
    EXPECT_EQ(allowed[1], 1);
    EXPECT_EQ(allowed[2], 0);
    EXPECT_EQ(allowed[93], 0);
    const std::vector<int>& restricted = *bucket[1].Frequencies;  // plus on 0 stays 0; others stay 1
    EXPECT_EQ(restricted[0], 0);
    EXPECT_EQ(restricted[1], 1);
    EXPECT_EQ(restricted[93], 1);
    // Without stamps a segment is not weighted at all. WeightsString lists weights that differ and
    // shortens equal ones to a single number, so 94 threes read "3".
    EXPECT_FALSE(bucket[2].IsWeighted);
    EXPECT_EQ(bucket[2].WeightsString(), "none");
    EXPECT_EQ(bucket[1].WeightsString().substr(0, 6), "0, 1, ");
    LevelLoader::Segment even;
    even.SetWeightsTo(std::vector<int>(94, 3));
    EXPECT_EQ(even.WeightsString(), "3");
}

// The gap is five rows deep, above the limit of four, and is reported once. The last row holds a
// 2, and the final jump check reports nothing.
TEST_F(LayoutReaderTest, GapsAndMissingFinalJumpsAreReportedOutsideLevelBuckets) {
    std::vector<std::string> gap = {"1,1,1,1,1,", "0,0,0,0,0,", "0,0,0,0,0,", "0,0,0,0,0,",
                                    "0,0,0,0,0,", "0,0,0,0,0,", "2,1,1,1,1,"};
    ReadEnd(Layout({gap}));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "contained a gap of 4 or more tiles"), 1);
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "did not have a final jump tile"), 0);

    log.Clear();
    ReadEnd(Layout({{"0,0,0,0,0,", "0,0,0,0,0,", "1,1,1,1,1,", "1,1,1,1,1,", "1,1,1,1,1,"},
                    {"0,0,0,0,0,", "1,1,1,1,1,", "1,1,1,1,1,"}}));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error),
              0);  // leading zero rows are dropped, so the top is ground
    ReadEnd(Layout({{"1,1,1,1,1,", "0,0,0,0,0,", "1,1,1,1,1,", "1,1,1,1,1,", "1,1,1,1,1,"}}));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "did not have a final jump tile"), 0);
    ReadEnd(Layout({{"1,0,0,0,0,", "0,0,0,0,0,", "1,1,1,1,1,", "1,1,1,1,1,"}}));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "did not have a final jump tile"), 0);

    log.Clear();
    PutLevel(12, Layout({gap}));
    PutEnd(12, Layout({{"1,1,1,1,1,"}}));
    ASSERT_TRUE(StartLevel());
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "impossible"), 0);
}

TEST_F(LayoutReaderTest, InvalidValuesAbortTheirBucketOnly) {
    // Damaged layouts are logged with the logging gate closed, their bytes
    // escaped and cut short.
    test::LogGate closed(false);
    // 500 bytes are more than the log shows: it must cut the value at 40 and name the full length.
    const std::string longPart(500, 'z');
    struct Case {
        std::string badRow;
        std::string logged;
    } cases[] = {
        {"1,207,1,1,1,", "contains an INVALID tile value of 207"},
        {"1,x,1,1,1,",
         "LevelLoader: ERROR: problem reading buckets EndA's textFile: level line number 2, "
         "tile 2 (Tiled Index '1, 1') couldn't be converted to an integer(its value is 'x')"},
        {"1,\x1b[2J\xff,1,1,1,", "(its value is '\\x1b[2J\\xff')"},
        {"1," + longPart + ",1,1,1,", "(its value is '" + longPart.substr(0, 40) + "... (500 bytes)')"}};
    for (const Case& c : cases) {
        log.Clear();
        LevelLoader::BucketGroup& group =
            ReadEnd(Layout({{"1,1,1,1,1,", c.badRow, "1,1,1,1,1,"}, {"2,2,2,2,2,"}}));
        EXPECT_TRUE(log.Contains(c.logged)) << c.badRow;
        EXPECT_TRUE(group[0]->IsAborted);
        // The faulty row keeps what came before the fault; later rows are skipped.
        ASSERT_EQ((*group[0])[0].Length(), 2);
        EXPECT_EQ((*group[0])[0].Tiles[1], (Row{1, 0, 0, 0, 0}));
        EXPECT_EQ((*group[1])[0].Tiles[0][0], 2);
    }

    log.Clear();  // aborted before its first row: dropped, later buckets keep their place
    LevelLoader::BucketGroup& group = ReadEnd(Layout({{"0,0,0,0,0,", "1,-4,0,0,0,"}, {"2,2,2,2,2,"}}));
    EXPECT_TRUE(
        log.Contains("LVLD: ERROR: problem reading buckets EndA's textFile: level line number 11, tile 2 "
                     "(Tiled Index '1, 10') couldn't be converted"));
    EXPECT_TRUE(log.Contains("Bucket EndA recorded no rows and is dropped"));
    EXPECT_EQ(group[0]->SegmentsTotal, 0);
    EXPECT_EQ(group[1]->SegmentsTotal, 1);
}

// A row needs five values: three or four fail the whole start, unlike a bad value above, which
// costs one bucket.
TEST_F(LayoutReaderTest, MalformedLinesFailTheLevelStart) {
    for (const char* bad : {"1,1,1,", "1,1,1,1"}) {
        log.Clear();
        LevelLoader::Clear();
        PutLevel(12, Layout({{"1,1,1,1,1,", bad}}));
        PutEnd(12, Layout({{"1,1,1,1,1,"}}));
        EXPECT_FALSE(StartLevel()) << bad;
        EXPECT_TRUE(log.Contains("===>LoadLevel.Load==>")) << bad;
        EXPECT_TRUE(log.Contains("===>LevelLoader.?Load==>")) << bad;
    }
    // No Clear comes before this start, so a failed load must not count as read.
    PutLevel(12, Layout({{"1,1,1,1,1,"}}));  // repaired: read again
    EXPECT_TRUE(StartLevel());
}

TEST_F(LayoutReaderTest, SectionLinesMatchWithoutCarriageReturnsAndBucketEnds) {
    std::string text = Layout({{"1,1,1,1,1,"}, {"2,2,2,2,2,"}});
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    LevelLoader::BucketGroup& group = ReadEnd(crlf + "\r\n\r\n");
    EXPECT_EQ(group.Count(), 2);
    // A difficulty above the last bucket gets the last one: 40 gives the bucket at 1.
    EXPECT_EQ(group[40], group[1]);

    std::string many;
    for (int b = 0; b < 97; ++b) many += (b ? "\n" : "") + std::string("[layer]\ndata=\n1,1,1,1,1,\n");
    LevelLoader::BucketGroup& full = ReadEnd("[header]\n[tilesets]\n" + many);
    // 97 layers are offered for 95 places, 0 to 94; the rest are left out and reported.
    EXPECT_EQ(full.Count(), 95);
    EXPECT_TRUE(
        log.Contains("Encountered difficulty level 95 (MAX) segments in End's SegmentBucket TextFile, which "
                     "is above the maximum difficulty level specified in LevelDesigner of 94 (MAX)"));

    LevelLoader::BucketGroup start(SegmentType::Start, text);
    std::array<int, 95> counts = start.Load();
    EXPECT_EQ(counts[0], 0);
    EXPECT_FALSE(start.Loaded);
}

// With the End file in place and the Level file absent, reading reports failure, and loading after
// it fails too instead of starting with half a world.
TEST_F(LayoutReaderTest, MissingOrUndecipherableFiles) {
    PutEnd(12, Layout({{"1,1,1,1,1,"}}));
    EXPECT_FALSE(LevelLoader::ReadLevelBuckets(false, 0));
    EXPECT_TRUE(
        log.Contains("LVLD: WARNING: Found NO buckets of type Level\n  Directory searched: Buckets/\n  First "
                     "name tried: Buckets/Level12"));
    EXPECT_FALSE(LevelLoader::LoadLevelBuckets(false, 0));

    // A world repaired later is read again.
    PutLevel(12, Layout({{"1,1,1,1,1,"}}));
    EXPECT_TRUE(StartLevel());
    EXPECT_EQ(Bucket(SegmentType::Level, 0).SegmentsTotal, 1);
}

// A Level file that does not decipher gives no group, so the level does not
// start, and the next start reads the file again.
TEST_F(LayoutReaderTest, UndecipherableLevelFilesGiveNoGroup) {
    const std::string layout = Layout({{"1,1,1,1,1,"}});
    std::string otherKey(BuildSettings::DES_KEY);
    otherKey[0] = otherKey[0] == '9' ? '1' : '9';  // DES ignores each byte's lowest bit
    // The cut at 32 Base64 characters leaves 24 bytes, three whole DES blocks of 8, so the length
    // alone gives nothing away and the fault shows on deciphering.
    const struct {
        std::string file;
        const char* why;
    } cases[] = {
        {layout, "plain text, not Base64"},
        {SystemSafety::StringEncryptByDES(layout, otherKey, BuildSettings::DES_IV), "another key"},
        {test::Encipher(layout).substr(0, 32), "a download cut short"},
        {"", "an empty file"},
    };
    PutEnd(12, layout);
    for (const auto& c : cases) {
        log.Clear();
        LevelLoader::Clear();
        Put("Buckets/Level12.txt", c.file);
        EXPECT_FALSE(StartLevel()) << c.why;
        // No group is left behind, whereas a layout without segments leaves one that is not
        // Loaded.
        EXPECT_FALSE(LevelLoader::buckets().contains(SegmentType::Level)) << c.why;
        EXPECT_TRUE(log.Contains("String Decrypt By DES is error")) << c.why;
        EXPECT_TRUE(log.Contains("LVLD: ERROR: Buckets/Level12 does not decipher")) << c.why;
        {
            // The fault is no debug chatter: it is logged with the gate closed too.
            test::LogGate closed(false);
            log.Clear();
            LevelLoader::Clear();
            EXPECT_FALSE(StartLevel()) << c.why;
            EXPECT_EQ(log.Errors("LVLD: ERROR: Buckets/Level12 does not decipher"), 1) << c.why;
            EXPECT_EQ(log.Errors("has no Level or End layout"), 1) << c.why;
        }
        PutLevel(12, layout);
        EXPECT_TRUE(StartLevel()) << c.why << ": the repaired file is read again";
    }
}

// Text without a single segment is no layout either.
TEST_F(LayoutReaderTest, LayoutsWithoutSegmentsDoNotStart) {
    PutLevel(12, Layout({{"1,1,1,1,1,"}}));
    // The last text has its sections, but its single row is all zeros and is dropped.
    for (const char* end : {"", "no layout here\n", "[header]\n[tilesets]\n[layer]\ndata=\n0,0,0,0,0,\n"}) {
        log.Clear();
        LevelLoader::Clear();
        PutEnd(12, end);
        EXPECT_FALSE(StartLevel()) << end;
        EXPECT_TRUE(log.Contains("the layout holds no segment")) << end;
        EXPECT_FALSE(LevelLoader::buckets().at(SegmentType::End)->Loaded) << end;
        PutEnd(12, Layout({{"1,1,1,1,1,"}}));
        EXPECT_TRUE(StartLevel()) << end;
    }
}

}  // namespace
}  // namespace game
