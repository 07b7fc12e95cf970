#include "config/TableText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

using game::TableText;

TEST(TableTextTest, AViewStaysAViewWhenMovedAndEveryCopyOwnsItsBytes) {
    std::string file = "name 文本";
    TableText view = TableText::ViewOf(file);
    EXPECT_FALSE(view.owned());
    EXPECT_EQ(view.data(), file.data());

    TableText moved = std::move(view);
    EXPECT_FALSE(moved.owned());
    EXPECT_EQ(moved.data(), file.data());
    EXPECT_TRUE(view.empty());  // what a move leaves

    TableText copy = moved;
    TableText assigned;
    assigned = moved;
    file.assign(file.size(), 'x');  // the viewed bytes change; the copies keep theirs
    for (const TableText* text : {&copy, &assigned}) {
        EXPECT_TRUE(text->owned());
        EXPECT_EQ(*text, "name 文本");
    }
    EXPECT_EQ(moved, std::string(file.size(), 'x'));

    TableText fromString(std::string("own"));
    EXPECT_TRUE(fromString.owned());
    fromString = TableText::ViewOf(file);  // a copy gives way to a view and frees its bytes
    EXPECT_FALSE(fromString.owned());
    EXPECT_FALSE(TableText().owned());
    EXPECT_FALSE(TableText("").owned());
}

TEST(TableTextTest, ReadsAsAStringWhereOneIsAskedFor) {
    const TableText text("关卡");
    const std::string asString = text;
    const std::string_view asView = text;
    EXPECT_EQ(asString, "关卡");
    EXPECT_EQ(asView, "关卡");
    EXPECT_TRUE(text == std::string("关卡"));
    EXPECT_TRUE(std::string("关卡") == text);
    EXPECT_TRUE(text == TableText("关卡"));
    EXPECT_FALSE(text == "关");
    EXPECT_LT(TableText("a"), "b");
    EXPECT_EQ(text + "!", "关卡!");
    EXPECT_EQ("!" + text, "!关卡");
    std::ostringstream out;
    out << text;
    EXPECT_EQ(out.str(), "关卡");
}
