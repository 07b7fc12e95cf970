/*
 * Checks how "$name" texts are evaluated against a call's arguments and a set of device facts. A
 * text that is one lone token keeps the type of its value, while a token among other text is
 * written out as a string. The remaining tests cover what happens to missing arguments and unknown
 * names, how free space is measured for folders that do not exist yet, and how a locale becomes a
 * short language code.
 */
#include "platform/ComputedValue.h"

#include <gtest/gtest.h>
#include <sys/statvfs.h>

#include <vector>

#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

using namespace platform;
using engine::LogSeverity;

namespace {
// Fixed facts that do not depend on the machine running the tests.
DeviceFacts Facts() {
    DeviceFacts facts;
    facts.screenWidth = 1080;
    facts.screenHeight = 2340;
    facts.language = "tw";
    facts.version = "1.2.3";
    facts.developerNode = true;
    return facts;
}
}  // namespace

TEST(ComputedValueTest, LoneValuesKeepTheirTypeAndMixedTextsExpand) {
    // The position in this list is the number in "$argN", so inserting an argument shifts the
    // cases below.
    const std::vector<Bridge::Arg> args{std::string("Title"), int32_t{7}, int64_t{1} << 40, 0.1f, true,
                                        std::string("1001")};
    struct Case {
        const char* text;
        Value expected;
    };
    // int32 7 comes back as int64, the one integer type expected here. A name runs as far as its
    // letters go: "$screenWidthx" is no known name and stays as written, while "$screenHeight"
    // after it becomes 2340. In "$$arg1 $ 5$" a dollar with no name after it stays, which gives
    // "$7 $ 5$".
    const Case cases[] = {
        {"$arg0", Value{std::string("Title")}},
        {"$arg1", Value{int64_t{7}}},
        {"$arg2", Value{int64_t{1} << 40}},
        {"$arg3", Value{0.1f}},
        {"$arg4", Value{true}},
        {"$arg5", Value{std::string("1001")}},
        {"$screenWidth", Value{int64_t{1080}}},
        {"$screenHeight", Value{int64_t{2340}}},
        {"$language", Value{std::string("tw")}},
        {"$version", Value{std::string("1.2.3")}},
        {"$developerNode", Value{true}},
        {"$arg1|1", Value{std::string("7|1")}},
        {"[$arg0] $arg3 $arg4 $arg2", Value{std::string("[Title] 0.1 True 1099511627776")}},
        {"$screenWidthx$screenHeight", Value{std::string("$screenWidthx2340")}},
        {"$$arg1 $ 5$", Value{std::string("$7 $ 5$")}},
        {"plain", Value{std::string("plain")}},
        {"", Value{std::string()}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ComputedValue::Evaluate(c.text, args, Facts()), c.expected);
    }
}

TEST(ComputedValueTest, MissingArgumentIsLoggedAndGivesNothing) {
    engine::test::LogCapture log;
    const std::vector<Bridge::Arg> args{int32_t{1}};
    // Alone, a missing argument gives an empty Value; inside a text it leaves a gap, so
    // "id=$arg3;" becomes "id=;". The argument of freeBytes is checked the same way, which makes
    // three errors in all.
    EXPECT_EQ(ComputedValue::Evaluate("$arg1", args, Facts()), Value{});
    EXPECT_EQ(ComputedValue::Evaluate("id=$arg3;", args, Facts()), Value{std::string("id=;")});
    EXPECT_EQ(ComputedValue::Evaluate("$freeBytes(arg2)", args, Facts()), Value{});
    EXPECT_EQ(log.Count(LogSeverity::Error, "no argument"), 3);
}

TEST(ComputedValueTest, FreeBytesMeasuresTheNearestExistingFolder) {
    test::TempFolder folder;
    struct statvfs info {};
    ASSERT_EQ(::statvfs(folder.str().c_str(), &info), 0);
    // f_bavail counts blocks open to unprivileged processes in units of f_frsize, so the product
    // is in bytes. Both are widened before multiplying to keep large disks from overflowing.
    const int64_t expected = static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);

    // The second path lies three missing levels below the folder, so the measurement has to climb
    // to the nearest one that exists.
    const std::vector<Bridge::Arg> args{folder.str(), (folder / "Repositorys/not/yet").string()};
    // Free space moves while other processes write; the same storage gives
    // the same figure within a few megabytes.
    auto near = [&](const Value& value) {
        // The type is tested first because std::get throws on another one. The tolerance is 64 MiB
        // either way.
        return std::holds_alternative<int64_t>(value) &&
               std::llabs(std::get<int64_t>(value) - expected) < (int64_t{64} << 20);
    };
    EXPECT_GT(expected, 0);
    EXPECT_TRUE(near(ComputedValue::Evaluate("$freeBytes(arg0)", args, Facts())));
    EXPECT_TRUE(near(ComputedValue::Evaluate("$freeBytes(arg1)", args, Facts())));

    struct statvfs here {};
    ASSERT_EQ(::statvfs(".", &here), 0);
    // A relative path with no existing part ends at the working folder, so it is compared with
    // ".".
    const int64_t relative = ComputedValue::FreeBytes("relative/folder/that/is/missing");
    EXPECT_LT(
        std::llabs(relative - static_cast<int64_t>(here.f_bavail) * static_cast<int64_t>(here.f_frsize)),
        int64_t{64} << 20);
}

TEST(ComputedValueTest, UnknownNamesAreListed) {
    using List = std::vector<std::string>;
    EXPECT_EQ(ComputedValue::UnknownTokens("$arg0 $freeBytes(arg1) $screenWidth $language $version"), List{});
    // Names are case-sensitive and freeBytes accepts an argN only. The lone dollar at the end is
    // plain text and is not listed.
    EXPECT_EQ(ComputedValue::UnknownTokens("$argx|$Language|$freeBytes(path)|$"),
              (List{"argx", "Language", "freeBytes(path)"}));
}

TEST(ComputedValueTest, LanguageCodeAsTheGameReadsIt) {
    struct Case {
        const char* locale;
        const char* code;
    };
    // Encoding and modifier are ignored, and the region matters for Chinese: TW and HK give "tw",
    // while SG or no region gives "cn". "C", "POSIX" and unknown languages fall back to "en".
    const Case cases[] = {
        {"zh_CN.UTF-8", "cn"}, {"zh_TW.UTF-8", "tw"}, {"zh_HK", "tw"},      {"zh", "cn"},
        {"zh_SG", "cn"},       {"en_US.UTF-8", "en"}, {"fr_FR@euro", "fr"}, {"C", "en"},
        {"POSIX", "en"},       {"ja_JP.eucJP", "ja"}, {"pt_BR", "pt"},      {"xx_YY", "en"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ComputedValue::LanguageCode(engine::Application::LanguageFromLocale(c.locale)), c.code)
            << c.locale;
}
