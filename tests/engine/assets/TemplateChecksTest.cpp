/*
 * Runs TemplateChecks over a folder of templates and scenes and compares the problems it lists.
 * CheckAll reads the files under the resource root, so each test first writes good and broken
 * ones, then counts the problems that contain a given text. The total is checked as well, which
 * catches a problem that none of the texts covers.
 */
#include <gtest/gtest.h>

#include "ResourceFolder.h"
#include "engine/assets/TemplateChecks.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/ComponentRegistry.h"

using namespace engine;

namespace {

struct Screen : Behaviour {
    Asset<TextAsset> table;
};

ENGINE_COMPONENT(Screen, "test::CheckedScreen") {
    type.Field("table", &Screen::table);
}

// Runs while the program starts, before any test. The comma operator gives the variable a value
// after the call. From then on an object with this component needs both of these descendants.
const bool kScreenParts =
    (TemplateChecks::RequireChildren("test::CheckedScreen", {"Panel", "Panel/Close/Label"}), true);

std::string Tpl(const std::string& root) {
    return R"({"format":"tpl1","root":)" + root + "}";
}

// How many of the problems contain the text.
int Count(const std::vector<std::string>& problems, const std::string& text) {
    int count = 0;
    // Adds 1 for a problem that contains the text, however often the text occurs in it.
    for (const auto& problem : problems) count += problem.find(text) != std::string::npos;
    return count;
}

TEST(TemplateChecksTest, EveryProblemOfATemplateIsListed) {
    engine::test::TreeBuilder tree;
    engine::test::ResourceFolder folder;
    folder.Put("Data/Table.txt", "t");
    // Close brings the Label, so Good reaches Panel/Close/Label only through its include.
    folder.Put("Prefab/UI/Close.tpl.json", Tpl(R"({"name":"Close","children":[{"name":"Label"}]})"));
    folder.Put("Prefab/UI/Good.tpl.json", Tpl(R"({"name":"Good","components":[{"type":"test::CheckedScreen",
        "fields":{"table":{"$asset":"Data/Table"}}}],"children":[{"name":"Panel","children":[{"template":"Prefab/UI/Close"}]}]})"));
    // Holds five faults: an unknown field, a missing asset, an unknown component type, a missing
    // include and, as that include brings no Close, a missing required child.
    folder.Put("Prefab/UI/Bad.tpl.json", Tpl(R"({"name":"Bad","components":[{"type":"test::CheckedScreen",
        "fields":{"table":{"$asset":"Data/Missing"},"colour":1}},{"type":"Nobody"}],
        "children":[{"name":"Panel","children":[{"template":"Prefab/UI/Gone"}]}]})"));
    folder.Put("Prefab/UI/Broken.tpl.json", R"({"format":"tpl0"})");
    folder.Put("Scenes/Main.scene.json", R"({"format":"scene1","roots":[{"name":"Menu",
        "components":[{"type":"test::CheckedScreen"}]}]})");

    auto problems = TemplateChecks::CheckAll();
    auto has = [&](const std::string& text) { return Count(problems, text); };
    EXPECT_EQ(has("Prefab/UI/Good"), 0) << "children of an included template count";
    EXPECT_EQ(has("Prefab/UI/Bad: (root): test::CheckedScreen has no field colour"), 1);
    EXPECT_EQ(has("Prefab/UI/Bad: (root): unknown component type Nobody"), 1);
    EXPECT_EQ(has("Prefab/UI/Bad: test::CheckedScreen.table names the missing resource Data/Missing"), 1);
    EXPECT_EQ(has("Prefab/UI/Bad: Panel/Gone includes the missing template Prefab/UI/Gone"), 1);
    EXPECT_EQ(has("Prefab/UI/Bad: test::CheckedScreen on (root) needs the child Panel/Close/Label"), 1);
    EXPECT_EQ(has("Prefab/UI/Broken: unknown template format"), 1);
    // "needs the child Panel" is also the start of "needs the child Panel/Close/Label", so the
    // text matches both problems of the empty Menu root.
    EXPECT_EQ(has("Scenes/Main: test::CheckedScreen on (root) needs the child Panel"), 2) << "both of them";
    // Five from Bad, one from Broken and two from the scene.
    EXPECT_EQ(problems.size(), 8u);
}

TEST(TemplateChecksTest, IncludeCyclesAndBlowUpsAreOneProblemEach) {
    engine::test::TreeBuilder tree;
    engine::test::ResourceFolder folder;
    auto includes = [](const std::string& path, int times) {
        std::string children;
        for (int i = 0; i < times; ++i) children += (i ? "," : "") + (R"({"template":")" + path + R"("})");
        return children;
    };
    // Loop3 includes itself three times, yet the cycle is reported once for the template and once
    // for the scene that uses it.
    folder.Put("Prefab/Loop3.tpl.json",
               Tpl(R"({"name":"Loop3","children":[)" + includes("Prefab/Loop3", 3) + "]}"));
    // Each of F0 to F4 includes the next level eight times. F1 makes 1 + 8 + 64 + 512 + 4096 =
    // 4681 objects and passes; F0 makes 1 + 8 * 4681 = 37449 and is over the limit of 10000.
    for (int level = 0; level < 5; ++level)
        folder.Put(
            "Fan/F" + std::to_string(level) + ".tpl.json",
            Tpl(R"({"name":"Fan","children":[)" + includes("Fan/F" + std::to_string(level + 1), 8) + "]}"));
    folder.Put("Fan/F5.tpl.json", Tpl(R"({"name":"Leaf"})"));
    folder.Put("Scenes/Loop.scene.json",
               R"({"format":"scene1","roots":[{"name":"A","children":[{"template":"Prefab/Loop3"}]}]})");

    auto problems = TemplateChecks::CheckAll();
    auto has = [&](const std::string& text) { return Count(problems, text); };
    EXPECT_EQ(has("Prefab/Loop3: including Prefab/Loop3 makes a cycle"), 1);
    EXPECT_EQ(has("Scenes/Loop: including Prefab/Loop3 makes a cycle"), 1);
    EXPECT_EQ(has("Fan/F0: a copy makes more than 10000 objects"), 1);
    EXPECT_EQ(has("Fan/F1"), 0) << "8^4 objects are within the limit";
    EXPECT_EQ(problems.size(), 3u);
}

}  // namespace
