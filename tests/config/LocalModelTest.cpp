/*
 * Tests how a table file's bytes become rows, lookups and texts. Most tests build a file by hand
 * with the writer functions, store it with PutTable and load it by constructing a model, then
 * compare the row list, which keeps file order, with the lookup by id. Others read a single row
 * straight from bytes, which takes another path for the ownership of texts. The log is part of
 * what is checked: damaged and missing files must report errors, and a switch traces the load.
 */
#include "config/LocalModel.h"

#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "ConfigTableFixture.h"
#include "engine/core/Log.h"
#include "framework/QvLog.h"
#include "persistence/Utf8Text.h"

using namespace game;
namespace writer = game::ConfigTableWriter;

using LocalModelTest = test::ConfigTableFixture;

namespace {

// A Prop_tokensproduct row by hand: id, note, count.
void TokensRow(LocalBean::Bytes& out, int32_t id, std::string_view note, int32_t count) {
    // The row's length field comes first; getLength reports it. Rows decode properly with 0 in it,
    // so the reader finds the next row from the fields themselves and not from this number.
    writer::WriteShort(out, 0);
    writer::WriteInt(out, id);
    // ASSERT needs a function that returns void, which is why the bytes go out through a
    // parameter. A failure ends only this helper, not the test that called it.
    ASSERT_TRUE(writer::WriteString(out, note));
    writer::WriteInt(out, count);
}

LocalBean::Bytes Count(int32_t count) {
    LocalBean::Bytes out;
    writer::WriteInt(out, count);
    return out;
}

// Lists the ids in file order with repeats kept, which the lookup by id cannot show.
std::vector<int32_t> Ids(const Prop_tokensproductModel& model) {
    std::vector<int32_t> ids;
    for (const auto& row : model.GetAllElements()) ids.push_back(row.id);
    return ids;
}

}  // namespace

TEST_F(LocalModelTest, FieldsDecodeBigEndianInSchemaOrder) {
    // Levels_LevelAttribute has no note column: id, level, five colours, then ints.
    LocalBean::Bytes file = Count(1);
    // The value need not match the row: this one takes 65 bytes (2 + 8 + 35 for the five texts +
    // 20), yet 77 is accepted and handed back by getLength.
    writer::WriteShort(file, 77);
    writer::WriteInt(file, 1);
    writer::WriteInt(file, 300);
    for (std::string_view colour : {"FF000080", "", "0000FFFF", "abc", "关卡"})
        ASSERT_TRUE(writer::WriteString(file, colour));
    for (int32_t v : {28, 1200, 2, 3, -1}) writer::WriteInt(file, v);
    PutTable("Levels_LevelAttribute", file);

    Levels_LevelAttributeModel model;
    ASSERT_EQ(model.GetAllElements().size(), 1u);
    const auto* row = model.GetElementById(1);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->level, 300);
    EXPECT_EQ(row->levelName, "FF000080");
    EXPECT_EQ(row->Disabled, "");
    EXPECT_EQ(row->EffectDisabled, "abc");
    EXPECT_EQ(row->wroldFront, "关卡");
    EXPECT_EQ(row->FontSize, 28);
    EXPECT_EQ(row->LanguageID, 1200);
    EXPECT_EQ(row->levelType, 2);
    EXPECT_EQ(row->LevelDifficulty, 3);
    EXPECT_EQ(row->HideLanguage, -1);
    EXPECT_EQ(row->getLength(), 77);

    // Raw bytes of the format's examples: 300, 1.5 and "abc".
    const LocalBean::Bytes experience = {0,    0,    0,    1, 0, 0, 0, 0, 0, 9, 0, 2,   0,   0,  1,
                                         0x2C, 0x3F, 0xC0, 0, 0, 0, 0, 0, 0, 0, 5, 'a', 'b', 'c'};
    // The bytes above are the count 1, the row length 0, the id 9, an empty text (0, 2), 300 as 01
    // 2C, 1.5 as 3F C0 00 00, the int 0, and a text whose length 5 covers its own two bytes and
    // "abc". The remaining columns must follow, four empty texts among them, or the row would end
    // early and be dropped.
    LocalBean::Bytes full = experience;
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(writer::WriteString(full, ""));
    writer::WriteInt(full, 4);
    ASSERT_TRUE(writer::WriteString(full, "redeem"));
    writer::WriteInt(full, 5);
    writer::WriteInt(full, 6);
    PutTable("Levels_LevelExperience", full);
    Levels_LevelExperienceModel experiences;
    const auto* tieIn = experiences.GetElementById(9);
    ASSERT_NE(tieIn, nullptr);
    EXPECT_EQ(tieIn->level, 300);
    EXPECT_EQ(tieIn->experience_progress, 1.5f);
    EXPECT_EQ(tieIn->frag_num, 0);
    EXPECT_EQ(tieIn->level_icon_path, "abc");
    EXPECT_EQ(tieIn->sortID, 4);
    EXPECT_EQ(tieIn->redeem_level_icon_path, "redeem");
    EXPECT_EQ(tieIn->prop_id, 6);
}

TEST_F(LocalModelTest, DamagedFilesKeepTheRowsBeforeTheDamage) {
    // Builds rows with the ids 1 to `rows` and no count in front, so that each case can claim a
    // count of its own.
    auto good = [](int rows) {
        LocalBean::Bytes out;
        for (int i = 1; i <= rows; ++i) TokensRow(out, i, "n", 10 * i);
        return out;
    };
    struct Case {
        const char* what;
        LocalBean::Bytes file;
        std::vector<int32_t> ids;
        int errors;
    };
    std::vector<Case> cases;
    // A count of zero or less is a valid empty table and logs nothing, unlike a file too short to
    // hold the four bytes of a count.
    cases.push_back({"only the count 0", Count(0), {}, 0});
    cases.push_back({"a negative count", Count(-5), {}, 0});
    cases.push_back({"three bytes", {0, 0, 0}, {}, 1});
    cases.push_back({"an empty file", {}, {}, 1});
    {
        LocalBean::Bytes f = Count(3);
        auto rows = good(3);
        // Each row takes 13 bytes (2 + 4 + 3 + 4). Dropping two cuts through the last int of row
        // 3, so that row is discarded whole and rows 1 and 2 stay.
        f.insert(f.end(), rows.begin(), rows.end() - 2);
        cases.push_back({"the last row cut short", f, {1, 2}, 1});
    }
    {
        // The count is only a claim. Reading has to end where the bytes do, and memory reserved
        // from the count alone would be for two billion rows.
        LocalBean::Bytes f = Count(2'000'000'000);
        auto rows = good(2);
        f.insert(f.end(), rows.begin(), rows.end());
        cases.push_back({"a count far beyond the rows", f, {1, 2}, 1});
    }
    {
        LocalBean::Bytes f = Count(3);
        auto rows = good(1);
        f.insert(f.end(), rows.begin(), rows.end());
        writer::WriteShort(f, 0);
        writer::WriteInt(f, 2);
        // A text's length includes its own two bytes, so 2 means empty and 1 is impossible.
        // Reading ends at this row: the intact row appended below is not picked up, because after
        // a bad length nothing tells where the next row starts.
        writer::WriteShort(f, 1);  // a string length below 2
        writer::WriteInt(f, 20);
        auto more = good(1);
        f.insert(f.end(), more.begin(), more.end());
        cases.push_back({"a string length of 1", f, {1}, 1});
    }
    {
        LocalBean::Bytes f = Count(2);
        auto rows = good(2);
        f.insert(f.end(), rows.begin(), rows.end());
        // The count decides how many rows are read, so bytes beyond the last counted row are
        // ignored without an error.
        f.insert(f.end(), {1, 2, 3, 4, 5});
        cases.push_back({"trailing bytes", f, {1, 2}, 0});
    }
    // Damage is logged with the logging gate closed: it is no debug chatter.
    test::LogGate closed(false);
    for (const auto& c : cases) {
        // All cases write the same table name, so what was kept from the case before is dropped
        // first.
        ForgetTables();
        PutTable("Prop_tokensproduct", c.file);
        // The capture has to exist before the model, since the constructor does the loading and
        // logs the damage.
        engine::test::LogCapture log;
        Prop_tokensproductModel model;
        EXPECT_EQ(Ids(model), c.ids) << c.what;
        EXPECT_EQ(log.Count(engine::LogSeverity::Error, "LocalModel: ERROR: config table Prop_tokensproduct"),
                  c.errors)
            << c.what;
        for (int32_t id : c.ids) EXPECT_NE(model.GetElementById(id), nullptr) << c.what;
        EXPECT_EQ(model.GetElementById(99), nullptr);
    }
}

TEST_F(LocalModelTest, RepeatedIdsStayInTheListAndTheLaterWinsTheLookup) {
    // Close ids (the usual 1..N with gaps) and ids far apart are found alike.
    struct Case {
        // The absent ids lie just below, between and above the stored ones. The second set spans
        // 2,000,000,008 possible ids and starts below zero, so a lookup that indexes an array by
        // id would not do for it.
        int32_t first, second, absentBelow, absentBetween, absentAbove;
    } cases[] = {{5, 7, 4, 6, 8}, {-7, 2'000'000'000, -8, 0, 2'000'000'001}};
    for (const auto& c : cases) {
        ForgetTables();
        LocalBean::Bytes f = Count(3);
        // The larger id comes first and again last. The list must therefore show file order, not
        // sorted order, while the lookup has to give the third row and not the first.
        TokensRow(f, c.second, "first", 1);
        TokensRow(f, c.first, "", 2);
        TokensRow(f, c.second, "third", 3);
        PutTable("Prop_tokensproduct", f);
        Prop_tokensproductModel model;
        EXPECT_EQ(Ids(model), (std::vector<int32_t>{c.second, c.first, c.second}));
        ASSERT_NE(model.GetElementById(c.second), nullptr) << c.second;
        EXPECT_EQ(model.GetElementById(c.second)->note, "third");
        EXPECT_EQ(model.GetElementById(c.first)->note, "");
        EXPECT_EQ(model.GetElementById(c.first)->count, 2);
        for (int32_t absent : {c.absentBelow, c.absentBetween, c.absentAbove})
            EXPECT_EQ(model.GetElementById(absent), nullptr) << absent;
    }
}

TEST_F(LocalModelTest, TextsAreValidUtf8AndARowCopyKeepsItsOwn) {
    LocalBean::Bytes f = Count(2);
    TokensRow(f, 1, "a note long enough to leave the row 关卡", 1);
    // E6 opens a three-byte sequence, 97 continues it and the space breaks it off. The two stray
    // bytes together become one replacement character (EF BF BD), not one each.
    TokensRow(f, 2, "bad \xE6\x97 byte", 2);
    PutTable("Prop_tokensproduct", f);
    // Held in an optional so that the model can be destroyed in mid-test while the copied row
    // lives on.
    std::optional<Prop_tokensproductModel> model(std::in_place);
    // Valid texts view the table's file; a mended one is a copy.
    EXPECT_FALSE(model->GetElementById(1)->note.owned());
    EXPECT_EQ(model->GetElementById(2)->note, "bad \xEF\xBF\xBD byte");
    EXPECT_TRUE(model->GetElementById(2)->note.owned());
    // Copying a row must copy the bytes its texts view. Otherwise the note would point into the
    // table's file, which may be gone after the reset and ForgetTables below.
    Prop_tokensproduct copy = *model->GetElementById(1);
    model.reset();
    ForgetTables();
    EXPECT_EQ(copy.note, "a note long enough to leave the row 关卡");
    const std::string asText = copy.note;
    EXPECT_EQ(asText, copy.note);

    // A row read on its own copies its texts: it outlives the bytes.
    Prop_tokensproduct alone;
    {
        // Skips the four bytes of the count, so the span starts at the first row's length field,
        // where a row read expects to begin.
        const LocalBean::Bytes bytes(f.begin() + 4, f.end());
        // A span carries no ownership, unlike the shared pointer used for whole rows in the test
        // of the other kinds, so the texts cannot stay views here.
        ASSERT_TRUE(alone.readFromBytes(std::span(bytes), 0));
    }
    EXPECT_TRUE(alone.note.owned());
    EXPECT_EQ(alone.note, "a note long enough to leave the row 关卡");
}

TEST_F(LocalModelTest, MissingFilesGiveEmptyTablesAndTheSwitchTracesTheLoad) {
    engine::test::LogCapture log;
    QvLog::LOG_WORLD_COUNT = true;
    Prop_unlockModel missing;
    EXPECT_TRUE(missing.GetAllElements().empty());
    EXPECT_TRUE(log.Contains("readFromFile Prop_unlock : Base/ExcelData/Prop_unlock"));
    EXPECT_TRUE(log.Contains("fileres"));
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "no config table Prop_unlock"), 1);

    PutRows(std::vector<Prop_tokensproduct>(2));
    Prop_tokensproductModel model;
    // The switch goes off before the rows are asked for, so the traces checked below can only come
    // from the constructor: a table is loaded there and not at the first lookup. It is a global,
    // so it must not stay on for later tests.
    QvLog::LOG_WORLD_COUNT = false;
    EXPECT_EQ(model.GetAllElements().size(), 2u);
    // The count 2 is stored as 00 00 00 02. Taken as a little-endian int that is 2 * 2^24 =
    // 33554432, the first trace; the second shows it after the bytes are put in order.
    EXPECT_TRUE(log.Contains("count1 = 33554432"));
    EXPECT_TRUE(log.Contains("count2 = 2"));
    EXPECT_TRUE(log.Contains("beans.size  =  2"));
}

TEST_F(LocalModelTest, DatesAndOtherKindsOfTheReader) {
    // A row type of every other kind, to exercise the primitive readers.
    class Kinds : public LocalBean {
    public:
        int16_t s = 0;
        bool b = false;
        int64_t l = 0;
        DateTime d;
        double x = 0;
        std::string common;
        std::string GetFilename() const override { return "Kinds"; }
        std::unique_ptr<LocalBean> createBean() const override { return std::make_unique<Kinds>(); }

    protected:
        // Runs once the row's length field has been consumed. The calls must keep the order in
        // which the test writes the fields, since nothing in the bytes marks where a field begins
        // or what kind it is.
        bool readImpl() override {
            s = readShort();
            b = readBool();
            l = readLong();
            d = readDate();
            x = readDouble();
            common = readCommonString();
            return true;
        }
    };
    auto file = std::make_shared<LocalBean::Bytes>();
    writer::WriteShort(*file, 0);
    writer::WriteShort(*file, -2);
    // A bool takes two bytes in the file, the same as a short.
    writer::WriteShort(*file, 1);
    // The cast keeps the two's complement bits of -3, so reading the eight bytes as a signed
    // number gives -3 again.
    writer::WriteBigEndian(*file, static_cast<uint64_t>(-3), 8);
    // Dates are stored as milliseconds since the start of 1970, so this one is read as 2 January.
    writer::WriteBigEndian(*file, 86'400'000, 8);  // one day after 1970-01-01
    writer::WriteBigEndian(*file, std::bit_cast<uint64_t>(2.25), 8);
    ASSERT_TRUE(writer::WriteString(*file, "c"));
    Kinds row;
    // A read that starts at 0 and succeeds gives the number of bytes used, here all 33.
    EXPECT_EQ(row.readFromBytes(file, 0), static_cast<int32_t>(file->size()));
    EXPECT_EQ(row.s, -2);
    EXPECT_TRUE(row.b);
    EXPECT_EQ(row.l, -3);
    EXPECT_EQ(row.d.Year(), 1970);
    EXPECT_EQ(row.d.Day(), 2);
    EXPECT_EQ(row.x, 2.25);
    EXPECT_EQ(row.common, "c");

    // Keeps the first 14 bytes (2 + 2 + 2 + 8), which is everything before the date, so that
    // another date can take its place.
    auto late = std::make_shared<LocalBean::Bytes>(file->begin(), file->begin() + 14);
    // This many milliseconds is about 12,675 years, which lands beyond the year 14,000.
    writer::WriteBigEndian(*late, 400'000'000'000'000, 8);  // past the year 9999
    // The padding leaves room for the fields after the date, so the read cannot fail merely
    // because the bytes ran out.
    late->resize(late->size() + 20, 0);
    Kinds tooLate;
    // A failed read gives 0, and failure() then holds the reason.
    EXPECT_FALSE(tooLate.readFromBytes(late, 0));
    EXPECT_NE(tooLate.failure().find("outside the years 1 to 9999"), std::string::npos);
}

namespace {

// Collects the text columns in schema order and skips the others. With ownedOnly each entry says
// how the text is held instead of what it reads, so both kinds of list share the same indices.
std::vector<std::string> TextsOf(const Language_languagetable& row, bool ownedOnly = false) {
    std::vector<std::string> texts;
    row.VisitFields([&](std::string_view, const auto& field) {
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, TableText>)
            texts.push_back(ownedOnly ? (field.owned() ? "owned" : "view") : std::string(field));
    });
    return texts;
}

}  // namespace

TEST_F(LocalModelTest, TextsSideBySideAreEachCheckedWhateverLiesAroundThem) {
    // A language row's thirteen texts lie side by side in the file, parted by
    // their length fields only, and are checked where they lie. Each one must
    // still be checked as a text of its own.
    const std::string valid = "english 文本";
    // Its length field (230) ends in 0xE6, which would lead its first two bytes.
    const std::string continuations = "\x97\xA5" + std::string(226, 'w');
    struct Case {
        const char* name;
        std::string odd;  // every third text from the second on; the others are valid
    };
    // The continuations text has 2 + 226 = 228 bytes, or 230 with its length field, stored as 00
    // E6. A check running over the raw bytes would take E6 97 A5 for one valid character and miss
    // that the text itself starts with two stray bytes.
    const Case cases[] = {
        {"all valid", valid},
        {"a sequence cut short before the next length field", "cut \xE6\x97"},
        {"continuations after a length field that ends in a lead byte", continuations},
        {"long and valid", std::string(200, 'v') + "关卡"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ForgetTables();
        std::vector<Language_languagetable> rows(300);  // more than one check takes at once
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].id = static_cast<int32_t>(i + 1);
            // Counts text columns only. Of the thirteen, numbers 1, 4, 7 and 10 from zero get the
            // odd text, so each of those has a valid text on both sides.
            size_t column = 0;
            rows[i].VisitFields([&](std::string_view, auto& field) {
                if constexpr (std::is_same_v<std::decay_t<decltype(field)>, TableText>)
                    field = column++ % 3 == 1 ? c.odd : valid;
            });
        }
        PutRows(rows);
        const Language_languagetableModel model;
        ASSERT_EQ(model.GetAllElements().size(), rows.size());
        // No further row is looked at once three mismatches are found, which keeps a general
        // failure from flooding the output.
        int wrong = 0;
        for (size_t i = 0; i < rows.size() && wrong < 3; ++i) {
            const auto written = TextsOf(rows[i]);
            const auto read = TextsOf(model.GetAllElements()[i]);
            const auto held = TextsOf(model.GetAllElements()[i], true);
            for (size_t k = 0; k < written.size(); ++k) {
                // Each text is mended by itself, apart from its neighbours, to get the expected
                // result. Where mending changes nothing the row must still view the file; where it
                // does, the row must own the mended copy.
                const std::string expected = Utf8Text::ToValidUtf8(written[k]);
                const char* hold = expected == written[k] ? "view" : "owned";
                if (read[k] != expected || held[k] != hold) {
                    ++wrong;
                    ADD_FAILURE() << "row " << i << " text " << k << ": " << held[k] << " \"" << read[k]
                                  << "\"";
                }
            }
        }
    }
}
