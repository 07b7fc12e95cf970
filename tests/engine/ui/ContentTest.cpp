/*
 * Tests what the toolkit shows and where it comes from: label text broken into lines and sized,
 * atlas files read into sprites, and components copied by cloning or built from a template. The
 * label checks rest on the simple metric, so expected sizes can be worked out by hand from the
 * characters. The text measurer and the resource roots are static state shared with other tests. A
 * test that changes one of them therefore sets it back after its checks.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Tweens.h"
#include "tests/engine/assets/ResourceFolder.h"
#include "tests/support/TempFolder.h"

namespace {

using uitest::UiFixture;

using ContentTest = UiFixture;

// With the simple metric: Latin characters advance 8 at size 16, CJK 16.
TEST_F(ContentTest, LabelsWrapLatinBetweenWordsAndChineseAnywhere) {
    // In the mixed case the two Chinese characters take 32, the space 8 and "level" 40, which
    // makes 80 and passes the width of 64. The break falls at the space, which neither line keeps,
    // and "level 3" then fits with 7 * 8 = 56.
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    } cases[] = {
        {"hello world", 100, {"hello world"}},
        {"hello world", 60, {"hello", "world"}},
        {"abcdefghij", 40, {"abcde", "fghij"}},  // a word wider than the line is cut
        {"开始游戏吧", 40, {"开始", "游戏", "吧"}},
        {"关卡 level 3", 64, {"关卡", "level 3"}},
        {"a\nb", 100, {"a", "b"}},
        {"", 100, {}},
    };
    // One label serves all the cases, so each new width and text must fully replace the lines of
    // the case before.
    auto panel = AddPanel("P", 0);
    auto label = panel->gameObject()->AddComponent<ui::Label>();
    label->SetOverflow(ui::Overflow::ResizeHeight);
    for (const auto& c : cases) {
        label->SetWidth(c.width);
        label->SetText(c.text);
        EXPECT_EQ(label->processedLines(), c.lines) << c.text;
        if (!c.lines.empty()) {
            // ResizeHeight leaves the width to the caller and makes the label 16 high for each
            // line. The empty text has no lines, and its height is not checked.
            EXPECT_EQ(label->height(), 16 * int(c.lines.size())) << c.text;
        }
    }
}

TEST_F(ContentTest, OverflowModesSizeShrinkOrClamp) {
    auto panel = AddPanel("P", 0);
    auto label = panel->gameObject()->AddComponent<ui::Label>();
    label->SetOverflow(ui::Overflow::ResizeFreely);
    label->SetText("金币 x10");
    // Two Chinese characters at 16 and four narrow ones at 8, the space included, give 64.
    EXPECT_EQ(label->width(), 16 * 2 + 8 * 4);
    EXPECT_EQ(label->height(), 16);

    label->SetOverflow(ui::Overflow::ShrinkContent);
    label->SetDimensions(64, 16);
    label->SetText("一二三四五六");  // 96 wide at 16: shrinks until one line fits
    // Six characters must fit into 64: at size 10 they take 60, at size 11 they would take 66.
    EXPECT_EQ(label->finalFontSize(), 10);
    EXPECT_EQ(label->processedLines().size(), 1u);

    label->SetOverflow(ui::Overflow::ClampContent);
    label->SetDimensions(32, 40);
    // The text is still the six characters from above. A line of 32 holds two of them at size 16,
    // and a height of 40 holds two lines, as a third would need 48. The last two characters are
    // dropped.
    EXPECT_EQ(label->processedLines(), (std::vector<std::string>{"一二", "三四"}));
    // The line limit applies on top of the height, which alone would allow two lines.
    label->SetMaxLineCount(1);
    EXPECT_EQ(label->processedLines(), (std::vector<std::string>{"一二"}));
}

// A measurer where every character is 10 wide and lines are 12 high.
struct FixedMeasurer : ui::TextMeasurer {
    float Advance(char32_t, const ui::Font*, int) const override { return 10; }
    float LineHeight(const ui::Font*, int) const override { return 12; }
};

TEST_F(ContentTest, LabelsLayOutAgainWhenAMeasurerIsInstalled) {
    auto panel = AddPanel("P", 0);
    auto label = panel->gameObject()->AddComponent<ui::Label>();
    label->SetOverflow(ui::Overflow::ResizeFreely);
    label->SetText("ab中");
    // 8 + 8 + 16 with the simple metric.
    EXPECT_EQ(label->width(), 32);
    ui::SetMeasurer(std::make_unique<FixedMeasurer>());
    // Nothing on the label itself changes here, so the new measurer alone must cause the layout:
    // three characters of 10, one line of 12.
    tree.Frame();
    EXPECT_EQ(label->width(), 30);
    EXPECT_EQ(label->height(), 12);
    // Null brings the simple metric back, which also keeps the fixed one out of later tests. No
    // frame runs before the next check, so the size must be up to date without one.
    ui::SetMeasurer(nullptr);
    EXPECT_EQ(label->printedSize(), engine::Vector2(32, 16));
}

TEST_F(ContentTest, AtlasFilesLoadThroughResourcesAndSizeSprites) {
    test::TempFolder folder;
    auto write = [&](const std::string& name, const std::string& text) {
        // The temporary stream is closed at the end of this statement, so the text is on disk
        // before a load reads it.
        std::ofstream(folder / name) << text;
    };
    write(
        "Good.atlas.json",
        R"({"format":"atlas1","sprites":[{"name":"ok","rect":[0,0,30,20],"border":[4,4,4,4]},{"name":"bad"},)"
        R"({"name":"huge","rect":[0,0,9e66,20]}]})");
    // This file is valid JSON with a format name the loader does not accept, while the next one is
    // not JSON at all. They end in different errors, and both loads give null.
    write("Old.atlas.json", R"({"format":"atlas0","sprites":[]})");
    write("Broken.atlas.json", "{");
    // SetRoot below replaces the list of roots, so the old one is kept for the last line of the
    // test.
    std::vector<std::string> savedRoots = engine::Resources::roots();
    engine::Resources::SetRoot(folder.str());
    ui::InstallLoaders();
    // The capture must exist before the first load, since the errors counted below are logged
    // during loading.
    engine::test::LogCapture log;

    auto atlas = engine::Resources::Load<ui::Atlas>("Good");
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->sprites.size(),
              1u);  // the entries without a rect or with 9e66 in it are skipped, with errors
    EXPECT_EQ(atlas->GetSprite("ok")->borderLeft, 4);
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
    EXPECT_FALSE(engine::Resources::Load<ui::Atlas>("Old"));
    EXPECT_FALSE(engine::Resources::Load<ui::Atlas>("Broken"));
    // One error for the entry without a rect and one for the entry with 9e66. A bad entry costs
    // only itself: the atlas still loads with "ok" in it.
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "bad sprite entry"), 2);
    EXPECT_TRUE(log.Contains("unknown format"));
    EXPECT_TRUE(log.Contains("not JSON"));

    auto panel = AddPanel("P", 0);
    // Size and position both start out wrong on purpose. MakePixelPerfect must take 30 x 20 from
    // the atlas rect and round the position (0.4, 2.6) to (0, 3).
    auto sprite = AddSprite("s", panel->transform(), 0, {0.4f, 2.6f, 0}, 5, 5, false);
    sprite->atlas = atlas;
    sprite->spriteName = "ok";
    sprite->MakePixelPerfect();
    EXPECT_EQ(sprite->width(), 30);
    EXPECT_EQ(sprite->height(), 20);
    EXPECT_EQ(sprite->transform()->localPosition(), engine::Vector3(0, 3, 0));
    engine::Resources::SetRoots(savedRoots);
}

TEST_F(ContentTest, RegisteredFieldsTravelWithClones) {
    auto panel = AddPanel("P", 4);
    panel->clipping = ui::Clipping::SoftClip;
    auto sprite = AddSprite("s", panel->transform(), 7, {}, 64, 32, false);
    sprite->spriteName = "icon";
    sprite->color = engine::Color(1, 0, 0, 1);
    auto label = panel->gameObject()->AddComponent<ui::Label>();
    label->SetText("你好");
    auto tween = sprite->gameObject()->AddComponent<ui::TweenAlpha>();
    tween->duration = 0.3f;
    tween->to = 0;

    // Cloning the panel's object takes its child along. The values checked below were set after
    // the components were made, so a field that is not copied would show up as its default.
    auto copy = engine::Instantiate(panel->gameObject());
    auto copyPanel = copy->GetComponent<ui::Panel>();
    EXPECT_EQ(copyPanel->depth, 4);
    EXPECT_EQ(copyPanel->clipping, ui::Clipping::SoftClip);
    EXPECT_EQ(copy->GetComponent<ui::Label>()->text(), "你好");
    // The child is looked up under the copy, by the name it had in the source.
    auto copySprite = copy->transform()->Find("s")->gameObject()->GetComponent<ui::Sprite>();
    EXPECT_EQ(copySprite->depth, 7);
    EXPECT_EQ(copySprite->width(), 64);
    EXPECT_EQ(copySprite->spriteName, "icon");
    EXPECT_EQ(copySprite->color, engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(copySprite->gameObject()->GetComponent<ui::TweenAlpha>()->duration, 0.3f);
    // These types are only looked up by name, as this test makes no instance of them.
    for (const char* name : {"ui::Button", "ui::ScrollView", "ui::Grid", "ui::Table", "ui::TweenPosition",
                             "ui::TweenGroupPlayer", "ui::EventCamera", "ui::Root"})
        EXPECT_TRUE(engine::ComponentRegistry::Find(name)) << name;
}

TEST_F(ContentTest, TemplatesBuildToolkitComponentsWithAssetsAndEnumNames) {
    engine::test::ResourceFolder folder;
    folder.Put("UI/Common.atlas.json",
               R"({"format":"atlas1","sprites":[{"name":"btn","rect":[0,0,120,48]}]})");
    // The template names the atlas by its resource path without the file ending, writes enum
    // values as names, and links the button to the sprite by "$ref" 2, the id of the object that
    // carries both.
    folder.Put("Prefab/UI/Dialog.tpl.json", R"({"format":"tpl1","root":{"id":1,"name":"Dialog","layer":5,
        "components":[{"type":"ui::Panel","fields":{"depth":3,"clipping":"SoftClip","baseClipRegion":[0,0,400,300]}}],
        "children":[{"id":2,"name":"Yes","layer":5,"components":[
            {"type":"ui::Sprite","fields":{"atlas":{"$asset":"UI/Common","type":"Atlas"},"spriteName":"btn",
                                          "pivot":"TopLeft","depth":2,"width":120,"height":48}},
            {"type":"ui::Button","fields":{"target":{"$ref":2,"component":"ui::Sprite"}}},
            {"type":"ui::TweenScale","fields":{"style":"PingPong","method":"EaseOut","duration":0.5}}]},
          {"id":3,"name":"Text","components":[{"type":"ui::Label","fields":{"text":"确定","overflow":"ResizeFreely"}}]}]}})");
    engine::test::LogCapture log;
    auto dialog =
        engine::Instantiate(engine::Resources::Load<engine::Template>("Prefab/UI/Dialog"), root->transform());
    ASSERT_TRUE(dialog);
    // A warning logged while the template is loaded or built fails the test, even if the checks
    // below would pass.
    EXPECT_EQ(log.Count(engine::LogSeverity::Warning), 0);
    auto panel = dialog->GetComponent<ui::Panel>();
    EXPECT_EQ(panel->clipping, ui::Clipping::SoftClip);
    // The region is centre x, centre y, width, height, so z is the width of 400.
    EXPECT_EQ(panel->baseClipRegion.z, 400);
    auto yes = dialog->transform()->Find("Yes")->gameObject();
    auto sprite = yes->GetComponent<ui::Sprite>();
    // This needs both halves to work: the atlas reference resolved, and "btn" found in that atlas.
    ASSERT_TRUE(sprite->GetAtlasSprite());
    EXPECT_EQ(sprite->pivot, ui::Pivot::TopLeft);
    EXPECT_EQ(sprite->width(), 120);
    // The reference must lead to the sprite of this very instance.
    EXPECT_EQ(yes->GetComponent<ui::Button>()->target, sprite);
    EXPECT_EQ(yes->GetComponent<ui::TweenScale>()->style, ui::Style::PingPong);
    EXPECT_EQ(yes->GetComponent<ui::TweenScale>()->method, ui::Ease::EaseOut);
    // Two Chinese characters at 16: the label has sized itself from the text and overflow mode
    // given in the template.
    EXPECT_EQ(dialog->transform()->Find("Text")->gameObject()->GetComponent<ui::Label>()->width(), 32);
}

}  // namespace
