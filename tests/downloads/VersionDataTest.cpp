/*
 * Checks how a dotted version text is split and compared, how version lists are read from and
 * written to JSON, and which list entry is chosen as the newest one compatible with a given
 * version. The first test fixes the comparison results that the second leans on when it picks from
 * a list. The last test feeds in lists that cannot be read and looks at both the missing result
 * and the logged error.
 */
#include "downloads/VersionData.h"

#include <gtest/gtest.h>

#include "downloads/ExtendedView.h"
#include "tests/support/LogGate.h"

using game::VersionBase;
using game::VersionData;
using game::VersionUpdate;

namespace {

TEST(VersionDataTest, PartsCompareAsTexts) {
    struct Case {
        const char* other;
        VersionUpdate update;
    };
    const VersionData version("1.2.3");
    const Case cases[] = {
        {"1.2.4", VersionUpdate::MODIFY},    {"1.3.3", VersionUpdate::TRANSFORMATION},
        {"2.2.3", VersionUpdate::EVOLUTION}, {"1.2.3", VersionUpdate::NULL_},
        {"1.2.3.9", VersionUpdate::NULL_},   {"01.2.3", VersionUpdate::EVOLUTION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other);
        EXPECT_EQ(version.Comparison(VersionData(c.other)), c.update);
    }
    EXPECT_EQ(VersionData("1.10.0").Comparison(VersionData("1.1.0")), VersionUpdate::TRANSFORMATION);
    EXPECT_EQ(version.Comparison(std::nullopt), VersionUpdate::MODIFY);
    EXPECT_TRUE(game::IsCompatible(VersionUpdate::MODIFY));
    EXPECT_TRUE(game::IsCompatible(VersionUpdate::NULL_));
    EXPECT_FALSE(game::IsCompatible(VersionUpdate::TRANSFORMATION));
    EXPECT_FALSE(game::IsCompatible(VersionUpdate::EVOLUTION));

    VersionData long_("1.2.5.7");
    EXPECT_EQ(long_.m_modify, "5");
    // The constructor keeps the whole text, fourth part included, until RefreshVersion rebuilds it
    // from the three parts.
    EXPECT_EQ(long_.m_version, "1.2.5.7");
    long_.RefreshVersion();
    EXPECT_EQ(long_.m_version, "1.2.5");
    EXPECT_THROW(VersionData("1.2"), std::invalid_argument);
    EXPECT_FALSE(VersionData::Parse(""));
    // Three parts are required but may be empty: "1..2" splits into "1", "" and "2", while "1.2"
    // has only two.
    EXPECT_TRUE(VersionData::Parse("1..2"));
}

TEST(VersionDataTest, TheNewestCompatibleVersionIsTheLastInListOrder) {
    auto list = VersionBase::GetVersionBaseByJson(
        R"({"androidversions":[{"version":"1.2.0"},{"version":"1.2.5"},{"version":"1.2.3"},{"version":"2.0.0"}],
            "iosversions":[{"version":"9.9.9"}]})");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->m_androidVersionDatas.size(), 4u);
    EXPECT_EQ(list->m_iosVersionDatas.front().m_version, "9.9.9");
    // Three entries share 1.2 with 1.2.9 and are compatible. The last of them in the list is
    // 1.2.3, which wins although 1.2.5 is higher.
    EXPECT_EQ(list->GetNewVersion(VersionData("1.2.9"))->m_version, "1.2.3");
    EXPECT_FALSE(list->GetNewVersion(VersionData("1.3.0")));
    EXPECT_EQ(list->GetNewVersion("1", "")->m_version, "1.2.3");
    EXPECT_EQ(list->GetNewVersion("", "")->m_version, "2.0.0");
    EXPECT_FALSE(game::ExtendedView::GetNewVersion({}, "1", "2"));

    const std::string written = VersionBase::GetJsonByVersionBase(*list);
    EXPECT_EQ(written.substr(0, 40), R"({"androidversions":[{"version":"1.2.0"},)");
    auto again = VersionBase::GetVersionBaseByJson(written);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->m_androidVersionDatas.back().m_version, "2.0.0");
}

TEST(VersionDataTest, AnUnreadableListGivesNone) {
    test::OpenLog log;
    test::LogGate closed(false);  // a failed list is logged with the gate closed too
    // One bad entry spoils the whole list: 1.2.0 is fine, but the "1.2" after it leaves no list at
    // all. Each of the five texts logs one error.
    for (const char* text :
         {R"({"androidversions":[{"version":"1.2.0"},{"version":"1.2"}]})",
          R"({"androidversions":{"version":"1.2.0"}})", R"({"androidversions":[{"v":"1.2.0"}]})",
          R"({"androidversions":[{"version":123}]})", "{"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(VersionBase::GetVersionBaseByJson(text));
    }
    EXPECT_EQ(log.Errors("VersionBase.maggic 解析错误！！！"), 5);

    // The reply's bytes reach the log escaped and cut short.
    log.Clear();
    const std::string damaged =
        "{\"androidversions\":[{\"version\":\"" + std::string(10000, 'v') + "\x1b\xff\"}]}";
    EXPECT_FALSE(VersionBase::GetVersionBaseByJson(damaged));
    ASSERT_EQ(log.Errors("VersionBase.maggic 解析错误！！！"), 1);
    const std::string& line = log.entries().back().text;
    EXPECT_LT(line.size(), 400u);
    EXPECT_EQ(line.find('\x1b'), std::string::npos);
    EXPECT_EQ(line.find('\xff'), std::string::npos);
    // An absent list is read as an empty one, so "{}" succeeds where the texts above failed.
    auto empty = VersionBase::GetVersionBaseByJson("{}");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->m_androidVersionDatas.empty());
}

}  // namespace
