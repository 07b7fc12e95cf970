/*
 * Checks the ViewTools helpers on small object trees made by TreeBuilder. The first test covers
 * the map from name to object that the other lookups take as input, the second covers button
 * subscription and those lookups, and the third covers labels. Failures are read back as logged
 * errors, counted by a piece of their text.
 */
#include <gtest/gtest.h>

#include "engine/assets/TreeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "screen_registry/ViewTools.h"
#include "tests/support/LogGate.h"

namespace {

using engine::test::TreeBuilder;
namespace ViewTools = game::ViewTools;

TEST(ViewToolsTest, NamedObjectsAreCollectedDepthFirstAndTheLastVisitWins) {
    TreeBuilder tree;
    auto root = tree.Add("Root");
    auto first = tree.Add("Root/A/label");
    auto hidden = tree.Add("Root/A/hidden", {.active = false});
    tree.Add("Root/B");
    auto deepest = tree.Add("Root/B/C/label");
    auto sibling = tree.Add("Root/label");  // a later sibling of A and B

    // The visit runs Root, A, first, hidden, B, C, deepest, sibling. Three of these eight objects
    // are named "label" and share one key, which leaves 8 - 2 = 6 entries.
    auto objects = ViewTools::CollectAllGameObjects(root);
    EXPECT_EQ(objects.size(), 6u);  // Root, A, label (three alike), hidden, B, C
    EXPECT_EQ(objects.at("label"), sibling);
    EXPECT_EQ(objects.at("hidden"), hidden);
    EXPECT_EQ(objects.at("Root"), root);

    // Without the last sibling, the descendant of the later sibling wins.
    engine::Destroy(sibling);
    // The map is a snapshot, so it has to be collected again to see that the sibling is gone.
    objects = ViewTools::CollectAllGameObjects(root);
    EXPECT_EQ(objects.at("label"), deepest);
    EXPECT_NE(objects.at("label"), first);

    auto alone = tree.Add("Alone");
    EXPECT_EQ(ViewTools::CollectAllGameObjects(alone).size(), 1u);
    EXPECT_TRUE(ViewTools::CollectAllGameObjects({}).empty());
}

TEST(ViewToolsTest, ButtonCallbacksAppendAndMissingWidgetsAreLogged) {
    TreeBuilder tree;
    test::OpenLog log;
    auto button = tree.Add<ui::Button>("Root/ok");
    std::string calls;
    ViewTools::subscribeButtonEvent(button->gameObject(), [&] { calls += "a"; });
    ViewTools::subscribeButtonEvent(button->gameObject(), [&] { calls += "b"; });
    button->OnClick();
    EXPECT_EQ(calls, "ab");

    // Root came into being only as the parent of "ok", so it carries no button.
    ViewTools::subscribeButtonEvent(tree["Root"], [&] { calls += "x"; });
    EXPECT_EQ(log.Errors("Root has no button"), 1);

    auto objects = ViewTools::CollectAllGameObjects(tree["Root"]);
    EXPECT_EQ(ViewTools::GetComponentOf<ui::Button>(objects, "ok"), button);
    EXPECT_FALSE(ViewTools::GetComponentOf<ui::Button>(objects, "Root"));
    EXPECT_FALSE(ViewTools::GetObjectOf(objects, "missing"));
    // The failed lookups are the object without a button and the unknown name, one error for
    // either.
    EXPECT_EQ(log.Errors("ViewTools: the screen's object"), 2);

    ViewTools::SetActive(button->gameObject(), false);
    EXPECT_FALSE(button->gameObject()->activeSelf());
}

TEST(ViewToolsTest, ALabelShowsOnlyWhileItsTextHasSomethingToRead) {
    TreeBuilder tree;
    auto label = tree.Add<ui::Label>("Root/count");
    // The final "0" follows two hidden cases, so it also shows that a hidden label is switched on
    // again.
    for (const auto& [text, shown] : {std::pair{"x3", true}, {"", false}, {" \n", false}, {"0", true}}) {
        ViewTools::SetTextOrHide(label, text);
        EXPECT_EQ(label->text(), text);
        EXPECT_EQ(label->gameObject()->activeSelf(), shown) << '"' << text << '"';
    }
    ViewTools::SetTextOrHide({}, "no label");  // nothing to fill
}

}  // namespace
