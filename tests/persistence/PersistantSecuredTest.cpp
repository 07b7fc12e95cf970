/*
 * Checks persisted ints and floats that are guarded by a second entry, an integrity text computed
 * from the value. A float first becomes an int key; reading decodes the text and compares it with
 * the stored value. On a mismatch the smaller value is kept and an error is logged, and the ranged
 * types clamp before they write. Value and text must reach the store together, which the fork test
 * checks by killing a child between the two writes.
 */
#include "persistence/PersistantSecured.h"
#include "persistence/PersistantSecuredRanged.h"

#include <limits>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "StoreFixture.h"
#include "engine/core/Log.h"

using game::PersistantSecured;
using SecurityString = game::PersistantSecured::SecurityString;
namespace store = engine::PlayerPrefs;

using PersistantSecuredTest = test::StoreFixture;

namespace {

constexpr engine::LogSeverity kError = engine::LogSeverity::Error;

// Builds the complete log text that a mismatch must produce, so a change to the logged wording has
// to be made here too.
std::string Mismatch(int current, const std::string& name, int expected, int reset) {
    return "PRST: ERROR: Found unsecured persisted int value of " + std::to_string(current) + " for " + name +
           " (expected " + std::to_string(expected) + "). Reseting to " + std::to_string(reset);
}

}  // namespace

TEST_F(PersistantSecuredTest, IntegrityTextsArePrintableAndDecodeBack) {
    // The pairs 63, 64 and 4095, 4096 lie on either side of powers of 64, and both ends of the int
    // range are covered.
    std::vector<int32_t> keys = {-1,       0,
                                 1,        63,
                                 64,       65,
                                 4095,     4096,
                                 1234567,  std::numeric_limits<int32_t>::max(),
                                 -2,       -64,
                                 -1234567, std::numeric_limits<int32_t>::min()};
    // The 64-bit counter lets the last multiplication pass the int maximum without overflow, which
    // then ends the loop.
    for (int64_t power = 1; power <= std::numeric_limits<int32_t>::max();
         power *= SecurityString::divisionUnit)
        keys.push_back(static_cast<int32_t>(power));
    for (int32_t key : keys) {
        const std::string text = SecurityString::CalculateSecurityStringFor(key);
        for (char c : text) EXPECT_TRUE(c > ' ' && c < 0x7F) << key;
        EXPECT_EQ(SecurityString::ReverseSecurityString(text), key) << key;
    }
    EXPECT_EQ(SecurityString::CalculateSecurityStringFor(5).size(), 1u);
    EXPECT_EQ(SecurityString::CalculateSecurityStringFor(std::numeric_limits<int32_t>::max()).size(), 6u);
    EXPECT_EQ(SecurityString::ReverseSecurityString(""), 0);
    // The entry name is S, the reversed key, then K: ABC gives S + CBA + K. The tests below rely
    // on this when they read SGK for the key G.
    EXPECT_EQ(SecurityString::KeyFor("ABC"), "SCBAK");
    EXPECT_EQ(SecurityString::KeyFor("GFX"), "SXFGK");
}

TEST_F(PersistantSecuredTest, FirstStartAndWrites) {
    engine::test::LogCapture log;
    PersistantSecured::Int gems("G", "Gems", 0);
    EXPECT_EQ(gems.Get(), 0);
    EXPECT_FALSE(store::HasKey("G"));  // the start value equals the default: nothing to write
    EXPECT_EQ(store::GetString("SGK", "absent"), "");

    EXPECT_TRUE(gems.Set(5));
    EXPECT_EQ(store::GetInt("G"), 5);
    EXPECT_EQ(SecurityString::ReverseSecurityString(store::GetString("SGK")), 5);
    EXPECT_FALSE(gems.Set(5));
    gems.Append(3);
    gems.Descend();
    EXPECT_EQ(gems.Get(), 7);
    EXPECT_EQ(SecurityString::ReverseSecurityString(store::GetString("SGK")), 7);
    EXPECT_EQ(log.Count(kError), 0);

    // A start value other than the default is written with its text at once.
    PersistantSecured::Int lives("L", 3);
    EXPECT_EQ(lives.Get(), 3);
    EXPECT_EQ(store::GetInt("L"), 3);
    EXPECT_EQ(SecurityString::ReverseSecurityString(store::GetString("SLK")), 3);
    EXPECT_EQ(lives.ToString(), "3");
    EXPECT_EQ(lives.ToFloat(), 3.0f);
    EXPECT_EQ(log.Count(kError), 0);
}

TEST_F(PersistantSecuredTest, EditedValuesAreLoggedAndReset) {
    // The smaller of the stored and the secured value survives, so an edit from outside can lower
    // a value but not raise it.
    const struct {
        int secured, edited, start;
        bool deleteText;
        int expected, reset, later;
    } cases[] = {
        {5, 50, 0, false, 5, 5, 5},     // raised by hand: back to the secured value
        {50, 5, 0, false, 50, 5, 5},    // lowered by hand: kept, logged on every read
        {7, 7, 0, true, 0, 0, 0},       // text deleted: back to the start value
        {-7, 7, 0, false, -7, -7, -7},  // equal size: the expected key wins
    };
    for (const auto& c : cases) {
        engine::PlayerPrefs::DeleteAll();
        {
            PersistantSecured::Int writer("P", "Progress", 0);
            writer.Set(c.secured);
        }
        store::SetInt("P", c.edited);
        if (c.deleteText) store::DeleteKey("SPK");
        engine::test::LogCapture log;
        PersistantSecured::Int value("P", "Progress", c.start);
        EXPECT_EQ(value.Get(), c.reset) << c.edited;
        EXPECT_EQ(store::GetInt("P"), c.reset);
        EXPECT_TRUE(log.Contains(Mismatch(c.edited, "Progress", c.expected, c.reset))) << c.edited;
        EXPECT_EQ(value.Get(), c.later);
        // When the reset value equals the secured one, value and text agree again and the second
        // read is quiet. In the lowered case 5 is kept beside the text for 50, so both reads log.
        const int mismatches = c.reset == c.expected ? 1 : 2;
        EXPECT_EQ(log.Count(kError, "PRST: ERROR:"), mismatches) << c.edited;
    }

    // After a lowered value, a changing Set secures it again.
    PersistantSecured::Int value("P", "Progress", 0);
    store::SetInt("P", 50);
    value.Set(6);
    // Capturing starts after Set, so an error that Set may log on meeting the edited 50 is not
    // counted.
    engine::test::LogCapture log;
    EXPECT_EQ(value.Get(), 6);
    EXPECT_EQ(log.Count(kError), 0);
}

TEST_F(PersistantSecuredTest, SetInsecuredLeavesTheTextUntilTheNextSet) {
    PersistantSecured::Int value("V", 0);
    value.Set(2);
    // Writes the value alone: the store now holds 9 while the text still decodes to 2.
    value.SetInsecured(9);
    EXPECT_EQ(SecurityString::ReverseSecurityString(store::GetString("SVK")), 2);
    EXPECT_TRUE(value.IsCurrentValueInsecure());
    EXPECT_EQ(value.GetExpectedIntKey(), 2);
    EXPECT_TRUE(value.Set(9));  // unchanged, yet the pending text is written
    EXPECT_TRUE(value.IsCurrentValueSecure());
    EXPECT_FALSE(value.Set(9));
    value.Reset();
    EXPECT_EQ(value.Get(), 0);
}

namespace {
// A guarded int whose process dies right after the value's own write.
class DiesAfterItsValue : public PersistantSecured::Int {
public:
    using Int::Int;

protected:
    void WriteValueToPlayerPrefs() override {
        // The value goes out first, then the process dies. SIGKILL cannot be caught, so no
        // destructor or exit handler runs that could still write the text.
        Int::WriteValueToPlayerPrefs();
        ::kill(::getpid(), SIGKILL);
    }
};
}  // namespace

// A process killed inside a Set, after the value and before its integrity
// text, leaves both as they were; one killed after the Set keeps both new.
// Either way the next start reads a secure value and resets nothing.
TEST_F(PersistantSecuredTest, AKillDuringASetLeavesTheValueAndItsTextTogether) {
    const struct {
        const char* name;
        int32_t before;  // 0: the start value, never set
        int32_t set;
        bool killedInside;
    } cases[] = {
        {"first set from the start value", 0, 100, true},
        {"a raise", 80, 100, true},
        {"a fall", 5, 4, true},
        {"killed after the set", 80, 100, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store::DeleteAll();
        if (c.before != 0) PersistantSecured::Int("P1", "progress", 0).Set(c.before);
        store::Close();  // no connection may cross the fork

        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // The child must not return into the test runner, where it would go on with the remaining
        // checks as a second process. It ends by the kill or, failing that, by _exit.
        if (child == 0) {
            if (c.killedInside) {
                DiesAfterItsValue("P1", "progress", 0).Set(c.set);
            } else {
                PersistantSecured::Int("P1", "progress", 0).Set(c.set);
                ::kill(::getpid(), SIGKILL);
            }
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // A child that ended through _exit(0) never reached the kill, and the checks below would
        // then prove nothing.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        engine::test::LogCapture log;
        PersistantSecured::Int progress("P1", "progress", 0);
        // Asked before Get, which can repair the pair. If a raise from 80 to 100 left 100 beside
        // the text for 80, Get would reset it and return the expected 80, so this check and the
        // log count are what expose it. In the fall from 5 to 4 a lone 4 would be kept, and Get
        // itself would differ from 5.
        EXPECT_TRUE(progress.IsCurrentValueSecure());
        EXPECT_EQ(progress.Get(), c.killedInside ? c.before : c.set);
        EXPECT_EQ(log.Count(kError, "PRST"), 0);
    }
}

TEST_F(PersistantSecuredTest, FloatKeysAreLossless) {
    for (float v : {0.25f, 2.5f, 0.0f, -0.5f, 1e-30f, 3.4e38f, 123.25f, -1.0f})
        EXPECT_EQ(PersistantSecured::Float::IntKeyToFloat(PersistantSecured::Float::FloatToIntKey(v)), v)
            << v;
    EXPECT_NE(PersistantSecured::Float::FloatToIntKey(0.25f), PersistantSecured::Float::FloatToIntKey(2.5f));
    // Negated, the key of -2.0 lies above the key of 1.5: the keys compare by size as the floats
    // do, which choosing the smaller value depends on.
    EXPECT_LT(PersistantSecured::Float::FloatToIntKey(1.5f),
              PersistantSecured::Float::FloatToIntKey(-2.0f) * -1);

    PersistantSecured::Float f("F", 0.0f);
    EXPECT_TRUE(f.Set(0.25f));
    store::SetFloat("F", 2.5f);
    PersistantSecured::Float reread("F", 0.0f);
    // The mismatch is reported by the first Get, not by the constructor, so a capture opened here
    // still sees it.
    engine::test::LogCapture log;
    EXPECT_EQ(reread.Get(), 0.25f);  // the edited larger value goes back to the secured one
    EXPECT_EQ(log.Count(kError, "PRST: ERROR:"), 1);
    reread.Append();
    EXPECT_EQ(reread.Get(), 1.25f);
    EXPECT_EQ(reread.ToString(), "1.25");
}

TEST_F(PersistantSecuredTest, RangedValuesClampAndAnswerPercentages) {
    // The numbers are minimum, maximum and start. Values outside the range are clamped, so 10 is
    // stored as 3 and -2 as 0.
    PersistantSecured::IntRanged shield("S", 0, 3, 0);
    EXPECT_TRUE(shield.Set(10));
    EXPECT_EQ(store::GetInt("S"), 3);
    EXPECT_TRUE(shield.IsMaximum());
    store::SetInt("S", 3);
    shield.Append();  // at the maximum: unchanged, nothing written
    EXPECT_FALSE(shield.Set(3));
    shield.Set(-2);
    EXPECT_EQ(store::GetInt("S"), 0);
    EXPECT_TRUE(shield.IsMinimum());
    shield.SetToMax();
    EXPECT_EQ(shield.Get(), 3);
    EXPECT_EQ(SecurityString::ReverseSecurityString(store::GetString("SSK")), 3);

    PersistantSecured::IntRanged half("H", 0, 10);
    half.Set(5);
    EXPECT_EQ(half.GetAsPercentageInt(), 50);
    // Comparisons are strict by default, so 50 is neither below nor above 50; passing false
    // includes the limit itself.
    EXPECT_FALSE(half.IsBelowPercentageInt(50));
    EXPECT_TRUE(half.IsBelowPercentageInt(50, false));
    EXPECT_FALSE(half.IsAbovePercentageInt(50));
    EXPECT_TRUE(half.IsAbovePercentageInt(50, false));
    EXPECT_FALSE(half.IsBelowPercent(0.5f));
    EXPECT_TRUE(half.IsBelowPercent(0.5f, false));
    EXPECT_TRUE(half.IsAbovePercent(0.4f));

    PersistantSecured::IntPercentage best("P7");
    best.Set(120);
    EXPECT_EQ(best.Get(), 100);
    EXPECT_EQ(best.GetAsPercentageInt(), 100);

    PersistantSecured::Float01 volume("V");
    volume.Set(1.5f);
    EXPECT_EQ(volume.Get(), 1.0f);
    volume.Set(0.5f);
    // The default step is 0.01 here, against 1 for the unranged float.
    volume.Append();
    EXPECT_EQ(volume.Get(), 0.51f);
    EXPECT_EQ(volume.GetAsPercent(), 0.51f);

    PersistantSecured::Float11 balance("B");
    EXPECT_EQ(balance.Get(), -1.0f);  // the start defaults to the minimum
    // The range runs from -1 to 1, so 0 lies at (0 + 1) / 2 = 0.5 of it.
    balance.Set(0.0f);
    EXPECT_EQ(balance.GetAsPercent(), 0.5f);
    EXPECT_EQ(balance.GetAsPercentageInt(), 50);
}
