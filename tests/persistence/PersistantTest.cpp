/*
 * Exercises values that keep a copy in memory and an entry in the key-value store, to fix when
 * each side is read and written. The tests seed or read the store directly through the `store`
 * alias and drive the value object beside it, so a stale entry and a stale copy can be told apart.
 * The fixture empties the store around each test, which lets short keys be used again, but it does
 * not clear the key registry. The last test reaches the same kind of values through the static
 * functions of UserSettings.
 */
#include "persistence/Persistant.h"

#include "StoreFixture.h"
#include "engine/core/Log.h"
#include "persistence/UserSettings.h"

using game::Persistant;
namespace store = engine::PlayerPrefs;

using PersistantTest = test::StoreFixture;

namespace {

// Counts the hook that the integrity-guarded values build on.
class CountingInt : public Persistant::Int {
public:
    using Persistant::Int::Int;
    // Goes up once per hook call, which tells a real change from a Set that repeats the held
    // value.
    int changes = 0;

protected:
    void OnValueChanged() override { ++changes; }
};

}  // namespace

TEST_F(PersistantTest, FirstReadOfAnAbsentKeyWritesTheStartOrInvalidValue) {
    Persistant::Bool on("b", "flag", true);
    EXPECT_TRUE(on.Get());
    // The fallback 99 differs from the expected value, so reading 1 proves that Get wrote an
    // entry, with true kept as the integer 1.
    EXPECT_EQ(store::GetInt("b", 99), 1);
    // Get has already written the key, yet HasValue stays false: a start value written by the
    // first read does not count as a found one.
    EXPECT_FALSE(on.HasValue());

    CountingInt counter("i");
    bool requiredLoading = true;
    EXPECT_EQ(counter.Get(requiredLoading), -1);
    EXPECT_FALSE(requiredLoading);  // this call read the store
    EXPECT_EQ(store::GetInt("i", 99), -1);
    // Filling in an absent key fires the hook once. Loading a stored value does not, as the seeded
    // count in SetLoadsFirstAndWritesOnlyChanges shows with 0 changes.
    EXPECT_EQ(counter.changes, 1);
    EXPECT_EQ(counter.Get(requiredLoading), -1);
    // The flag went in as false, left over from the first call, and comes out true. Both paths
    // overwrite it, and true means that memory already held the value.
    EXPECT_TRUE(requiredLoading);

    Persistant::String text("s");
    EXPECT_EQ(text.Get(), "");
    EXPECT_TRUE(store::HasKey("s"));
    EXPECT_TRUE(text.IsEqualTo(""));

    Persistant::Float f("f", 0.5f);
    EXPECT_EQ(f.Get(), 0.5f);
    EXPECT_EQ(store::GetFloat("f"), 0.5f);
}

TEST_F(PersistantTest, StoredValuesLoadOnceAndOnlyAnExactOneIsTrue) {
    const struct {
        int stored;
        bool value;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        store::SetInt("b", c.stored);
        // A new object is needed in each pass because a value loads only once. Its start value is
        // true, so each false must come from the stored number.
        Persistant::Bool flag("b", true);
        EXPECT_EQ(flag.Get(), c.value) << c.stored;
        EXPECT_TRUE(flag.HasValue());
    }

    store::SetInt("i", 5);
    Persistant::Int count("i");
    store::SetInt("i", 8);  // not read yet: the first use reads it
    EXPECT_EQ(count.Get(), 8);
    store::SetInt("i", 9);  // read already: memory serves
    EXPECT_EQ(count.Get(), 8);
}

TEST_F(PersistantTest, SetLoadsFirstAndWritesOnlyChanges) {
    // The stored 0 is read before comparing, so true is written.
    store::SetInt("b", 0);
    Persistant::Bool flag("b", true);
    flag.Set(true);
    EXPECT_EQ(store::GetInt("b"), 1);
    EXPECT_TRUE(flag.Get());

    store::SetInt("i", 4);
    CountingInt count("i", 0);
    count.Set(4);
    EXPECT_EQ(count.changes, 0);
    store::SetInt("i", 40);  // behind the value's back: an unchanged Set must not write
    count.Set(4);
    EXPECT_EQ(store::GetInt("i"), 40);
    // Compared with the 4 in memory, not the 40 in the store, 6 is a change: it is written over
    // the 40 and fires the hook once.
    count.Set(6);
    EXPECT_EQ(store::GetInt("i"), 6);
    EXPECT_EQ(count.changes, 1);
    EXPECT_TRUE(count.HasValue());

    // Reset goes back to the start value given to the constructor, here 0, and writes it to the
    // store as well.
    count.Reset();
    EXPECT_EQ(store::GetInt("i"), 0);
}

TEST_F(PersistantTest, CountingLoadsThenWritesTheSum) {
    store::SetInt("i", 5);
    Persistant::Int count("i");
    // Each call returns the new total, and the step is 1 when none is given: 5+1=6, 6+10=16,
    // 16-1=15, 15-20=-5.
    EXPECT_EQ(count.Append(), 6);
    EXPECT_EQ(store::GetInt("i"), 6);
    EXPECT_EQ(count.Append(10), 16);
    EXPECT_EQ(count.Desend(), 15);
    EXPECT_EQ(count.Descend(20), -5);
    EXPECT_EQ(store::GetInt("i"), -5);

    store::SetInt("max", INT32_MAX);
    Persistant::Int wraps("max");
    // The sum must wrap from the largest to the smallest value. Plain signed addition that
    // overflows is undefined in C++, so the counting code cannot rely on it.
    EXPECT_EQ(wraps.Append(), INT32_MIN);

    Persistant::Float f("f", 1.5f);
    EXPECT_EQ(f.Append(), 2.5f);
    EXPECT_EQ(f.Descend(5.0f), -2.5f);
    // -2.5 becomes -2, not the -3 that rounding down would give.
    EXPECT_EQ(f.GetAsInt(), -2);
    EXPECT_EQ(store::GetFloat("f"), -2.5f);
}

TEST_F(PersistantTest, TextForms) {
    Persistant::Bool yes("b", true), no("c", false);
    EXPECT_EQ(yes.ToString(), "True");
    EXPECT_EQ(no.ToString(), "False");
    EXPECT_EQ(yes.ToInt(), 1.0f);
    EXPECT_EQ(no.ToFloat(), 0.0f);
    // The sign forms map false to -1, where the plain forms map it to 0.
    EXPECT_EQ(no.ToIntSign(), -1.0f);
    EXPECT_EQ(yes.ToFloatSign(), 1.0f);

    Persistant::Int i("i", 7);
    EXPECT_EQ(i.ToString(), "7");
    EXPECT_EQ(i.ToString("000"), "007");
    EXPECT_EQ(i.ToFloat(), 7.0f);

    Persistant::Float f("f", 37.25f);
    EXPECT_EQ(f.GetAsString(), "37.25");
    // 37.25 is exact in binary, so this is a true tie: it rounds away from zero to 37.3, where
    // rounding to even would give 37.2.
    EXPECT_EQ(f.GetAsString("0.0"), "37.3");
    EXPECT_EQ(f.GetAsString("0.000"), "37.250");
}

TEST_F(PersistantTest, NamesAndTheKeyRegistry) {
    Persistant::Int a("registry-a", "Score", "Player");
    EXPECT_EQ(a.Name, "Player's Score");
    Persistant::Int b("registry-a", "Other");
    EXPECT_EQ(b.Name, "Other");
    // The first name registered for a key stays. The second object keeps its own Name but does not
    // replace the entry.
    EXPECT_EQ(Persistant::allKeys()["registry-a"], "Player's Score");
    Persistant::Int c("registry-c");
    EXPECT_EQ(c.Name, "registry-c");
    EXPECT_TRUE(Persistant::allKeys().ContainsKey("registry-c"));

    Persistant::Int unconfigured;
    // Built without a key, the value gives 0, not the -1 that a keyed Int without a start value
    // gives for an absent entry.
    EXPECT_EQ(unconfigured.Get(), 0);
    EXPECT_FALSE(store::HasKey(""));
}

TEST_F(PersistantTest, UndefinedNullableLogsAndGivesTheDefault) {
    engine::test::LogCapture log;
    EXPECT_EQ(Persistant::Nullable<int32_t>().Value(), 0);
    EXPECT_TRUE(log.Contains(
        "PSNL: Attempt to get Nullable<Int32>'s value before any value was defined!  Returning 0 instead"));
    EXPECT_EQ(Persistant::Nullable<bool>().ToString(), "Null");
    EXPECT_EQ(Persistant::Nullable<bool>(true).ToString(), "True");
}

TEST_F(PersistantTest, UserSettingsStartOnAndToggle) {
    using game::UserSettings;
    // Entries are seeded before the first call on their setting, because a value that was already
    // read would answer from memory.
    store::SetInt("Sound Effects", 3);
    store::SetInt("Alerts", 0);
    EXPECT_TRUE(UserSettings::IsMusicOn());
    EXPECT_EQ(store::GetInt("Music", 99), 1);
    UserSettings::ToggleMusic();
    EXPECT_EQ(store::GetInt("Music"), 0);
    EXPECT_TRUE(UserSettings::IsMusicOff());

    // The stored 3 reads as off, since only an exact 1 is on.
    EXPECT_TRUE(UserSettings::IsSoundOff());
    UserSettings::SetAlertsTo(true);  // loads the stored 0 first, so 1 is written
    EXPECT_EQ(store::GetInt("Alerts"), 1);
    EXPECT_TRUE(UserSettings::AreAlertsOn());

    // Nothing has read this setting yet, so the toggle must first load the start value, on, and
    // then store 0.
    UserSettings::ToggleAutoPause();
    UserSettings::SetRecordingTo(false);
    EXPECT_TRUE(UserSettings::IsAutoPauseOff());
    EXPECT_TRUE(UserSettings::IsRecordingOff());
    EXPECT_EQ(store::GetInt("Auto-Pause", 99), 0);
    EXPECT_EQ(store::GetInt("Recording", 99), 0);
}
