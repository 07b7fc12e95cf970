#include "config/TableText.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>

using game::TableText;

TEST(TableTextTest, AViewStaysAViewWhenMovedAndEveryCopyOwnsItsBytes) {
    // A text field as a table file holds it: its length, counting the
    // length's two bytes, then the text.
    const std::string_view text = "name 文本";
    std::string file = std::string{'\0', static_cast<char>(text.size() + 2)} + std::string(text);
    TableText view = TableText::ViewOfField(file.data());
    EXPECT_FALSE(view.owned());
    EXPECT_EQ(view.data(), file.data() + 2);
    EXPECT_EQ(view, text);

    TableText moved = std::move(view);
    EXPECT_FALSE(moved.owned());
    EXPECT_EQ(moved.data(), file.data() + 2);
    EXPECT_TRUE(view.empty());  // what a move leaves

    TableText copy = moved;
    TableText assigned;
    assigned = moved;
    file.replace(2, text.size(), text.size(), 'x');  // the viewed bytes change; the copies keep theirs
    for (const TableText* copied : {&copy, &assigned}) {
        EXPECT_TRUE(copied->owned());
        EXPECT_EQ(*copied, "name 文本");
    }
    EXPECT_EQ(moved, std::string(text.size(), 'x'));

    TableText fromString(std::string("own"));
    EXPECT_TRUE(fromString.owned());
    fromString = TableText::ViewOfField(file.data());  // a copy gives way to a view and frees its bytes
    EXPECT_FALSE(fromString.owned());
    EXPECT_FALSE(TableText().owned());
    EXPECT_FALSE(TableText("").owned());
    const char emptyField[] = {0, 2};
    EXPECT_TRUE(TableText::ViewOfField(emptyField).empty());
    EXPECT_FALSE(TableText::ViewOfField(emptyField).owned());
    // A copy may be longer than a file's field can be.
    const TableText longer(std::string(70'000, 'a') + "z");
    EXPECT_EQ(longer.size(), 70'001u);
    EXPECT_EQ(longer.view().back(), 'z');
}

TEST(TableTextTest, ReadsAsAStringWhereOneIsAskedFor) {
    const TableText text("关卡");
    const std::string asString = text;
    const std::string_view asView = text;
    EXPECT_EQ(asString, "关卡");
    EXPECT_EQ(asView, "关卡");
    EXPECT_TRUE(text == std::string("关卡"));
    EXPECT_TRUE(std::string("关卡") == text);
    EXPECT_TRUE(text == TableText("关卡").view());
    EXPECT_FALSE(text == "关");
    EXPECT_LT(TableText("a"), "b");
    EXPECT_EQ(text + "!", "关卡!");
    EXPECT_EQ("!" + text, "!关卡");
    std::ostringstream out;
    out << text;
    EXPECT_EQ(out.str(), "关卡");
}
