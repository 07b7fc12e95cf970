/*
 * Checks templates from their JSON text to the live objects built from them. Template::Read
 * refuses malformed text with an error, but only lists a problem for a field or reference it
 * cannot use; Instantiate then builds a copy, resolves its references and wakes it. Most tests put
 * a Probe component in the JSON and read its fields back from the copy. Files go through the
 * fixture's temporary resource root, and the last test uses zip bundles instead. The limits on
 * nesting, on includes and on the number of objects are tested on both sides.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

#include "BundleFiles.h"
#include "ResourceFolder.h"
#include "engine/assets/AssetBundle.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateValues.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "tests/support/TempFolder.h"

using namespace engine;
using engine::test::TreeBuilder;

namespace {

// The order matters: a template may give the number instead of the name, and the cases below
// expect 1 to mean Loop.
enum class Style { Once, Loop, PingPong };

// A type of this test that template fields can hold only through the reader registered below.
struct Span {
    int from = 0, to = 0;
};

// Every kind of field a template can set, and what Awake saw of them.
struct Probe : Behaviour {
    bool flag = false;
    int count = 0;
    uint8_t small = 0;
    float speed = 0;
    // Not empty, so that a skipped value, which leaves this text in place, differs from one that
    // was read as empty.
    std::string text = "default";
    Vector3 offset;
    Color tint = Color::white();
    Style style = Style::Once;
    std::vector<int> numbers;
    Ref<GameObject> target;
    Ref<Transform> anchor;
    Ref<Probe> peer;
    std::vector<Ref<GameObject>> items;
    Asset<TextAsset> data;
    Span span;
    bool sawTargetAtAwake = false;
    bool activeAtAwake = false;
    // Records what holds at the moment of waking; the tests read it after Instantiate has
    // returned, when the order could no longer be seen.
    void Awake() override {
        sawTargetAtAwake = bool(target);
        activeAtAwake = gameObject()->activeInHierarchy();
    }
};

// These names are the keys a template uses under "fields". A key that is not registered here gives
// a "has no field" warning and is skipped.
ENGINE_COMPONENT(Probe, "test::Probe") {
    type.Field("flag", &Probe::flag);
    type.Field("count", &Probe::count);
    type.Field("small", &Probe::small);
    type.Field("speed", &Probe::speed);
    type.Field("text", &Probe::text);
    type.Field("offset", &Probe::offset);
    type.Field("tint", &Probe::tint);
    type.Field("style", &Probe::style);
    type.Field("numbers", &Probe::numbers);
    type.Field("target", &Probe::target);
    type.Field("anchor", &Probe::anchor);
    type.Field("peer", &Probe::peer);
    type.Field("items", &Probe::items);
    type.Field("data", &Probe::data);
    type.Field("span", &Probe::span);
}

// A struct value reads from an object through its registered reader.
const bool kSpanReader = (TemplateValues::Register<Span>([](std::string_view text) -> std::optional<Span> {
                              // With exceptions turned off, bad JSON gives a discarded value. That
                              // is not an object, so the check below turns it away too.
                              auto json = nlohmann::json::parse(text, nullptr, false);
                              // Both keys must be there before they are indexed, and both must be
                              // whole numbers. {"from": "2"} already fails for want of "to", and
                              // the field keeps its default.
                              if (!json.is_object() || !json.contains("from") || !json.contains("to") ||
                                  !json["from"].is_number_integer() || !json["to"].is_number_integer())
                                  return std::nullopt;
                              return Span{json["from"].get<int>(), json["to"].get<int>()};
                          }),
                          true);

// Lets the "style" field be given by name; a name outside this list, such as "Sideways", is a
// problem and leaves the default.
const bool kStyleNames = (EnumNames::Register<Style>(
                              {{"Once", Style::Once}, {"Loop", Style::Loop}, {"PingPong", Style::PingPong}}),
                          true);

class TemplateTest : public ::testing::Test {
protected:
    void Put(const std::string& name, const std::string& text) { folder.Put(name, text); }
    std::string Wrap(const std::string& root) { return R"({"format":"tpl1","root":)" + root + "}"; }

    // Declared before the folder, so it is destroyed after it: the folder unloads assets and
    // restores the roots while the tree still exists.
    TreeBuilder tree;
    engine::test::ResourceFolder folder;
};

// One template with most features at once: a transform, references to objects and components, two
// components of one type on one node, an inactive child and an include. Three things in it are
// wrong on purpose, and they must not stop the build.
TEST_F(TemplateTest, ATreeWithReferencesAnIncludeAndUnknownPartsIsBuiltBeforeItWakes) {
    Put("Prefab/UI/CloseButton.tpl.json",
        Wrap(
            R"({"id":1,"name":"CloseButton","layer":5,"components":[{"type":"test::Probe","fields":{"peer":{"$ref":1,"component":"test::Probe"}}}]})"));
    Put("Prefab/UI/DebugConfig.tpl.json", Wrap(R"({
        "id": 1, "name": "DebugConfig", "tag": "Menu", "layer": 5,
        "transform": {"p": [1, 2, 3], "r": [0, 90, 0], "s": [2, 2, 2]},
        "components": [
          {"type": "test::Probe", "fields": {"target": {"$ref": 3}, "anchor": {"$ref": 3},
                                             "peer": {"$ref": 4, "component": "test::Probe", "index": 1},
                                             "items": [{"$ref": 3}, {"$ref": 5}, {"$ref": 99}], "nothing": 1}},
          {"type": "game::NotRegistered"}],
        "children": [
          {"id": 3, "name": "Panel", "active": false},
          {"id": 4, "name": "Twins", "components": [{"type": "test::Probe", "fields": {"text": "first"}},
                                                     {"type": "test::Probe", "fields": {"text": "second"}}]},
          {"id": 5, "template": "Prefab/UI/CloseButton", "name": "Close", "transform": {"p": [0, -80, 0]}}]})"));

    // Opened before the load, since the three warnings come from reading the template and not from
    // making a copy.
    engine::test::LogCapture log;
    auto source = Resources::Load<Template>("Prefab/UI/DebugConfig");
    ASSERT_TRUE(source);
    EXPECT_EQ(log.Count(LogSeverity::Warning, "has no field nothing"), 1);
    EXPECT_EQ(log.Count(LogSeverity::Warning, "unknown component type game::NotRegistered"), 1);
    EXPECT_EQ(log.Count(LogSeverity::Warning, "no node has the id 99"), 1);
    EXPECT_EQ(log.entries().size(), 3u);

    auto root = Instantiate(source);
    ASSERT_TRUE(root);
    EXPECT_EQ(root->name, "DebugConfig(Clone)");
    EXPECT_EQ(root->tag, "Menu");
    EXPECT_EQ(root->layer, 5);
    EXPECT_EQ(root->transform()->localPosition(), (Vector3{1, 2, 3}));
    EXPECT_EQ(root->transform()->localScale(), (Vector3{2, 2, 2}));
    EXPECT_EQ(root->transform()->localEulerAngles(), (Vector3{0, 90, 0}));
    ASSERT_EQ(root->transform()->childCount(), 3);

    auto panel = root->transform()->Find("Panel");
    // The components keep the order of the file, which the reference with "index": 1 relies on to
    // mean the second Probe.
    auto twins = root->transform()->Find("Twins")->gameObject()->GetComponents<Probe>();
    auto close = root->transform()->Find("Close");
    ASSERT_TRUE(panel && close);
    ASSERT_EQ(twins.size(), 2u);
    EXPECT_FALSE(panel->gameObject()->activeSelf());
    EXPECT_EQ(close->localPosition(), (Vector3{0, -80, 0})) << "the include's transform is overridden";
    EXPECT_EQ(close->gameObject()->layer, 5) << "the included template's own values stay";

    auto probe = root->GetComponent<Probe>();
    ASSERT_TRUE(probe);
    EXPECT_TRUE(probe->target == panel->gameObject());
    EXPECT_TRUE(probe->anchor == panel);
    EXPECT_TRUE(probe->peer == twins[1]);
    ASSERT_EQ(probe->items.size(), 3u);
    EXPECT_TRUE(probe->items[0] == panel->gameObject());
    // Id 5 is the node that holds the include, so the reference leads to the root of the included
    // copy.
    EXPECT_TRUE(probe->items[1] == close->gameObject());
    EXPECT_FALSE(probe->items[2]) << "an unknown id reads none";
    EXPECT_TRUE(probe->sawTargetAtAwake) << "references resolve before Awake";
    EXPECT_TRUE(probe->activeAtAwake);
    EXPECT_EQ(twins[0]->text, "first");
    // CloseButton uses id 1 for its own root, as DebugConfig does. Its reference to 1 must stay
    // inside the include and not reach the outer root.
    auto closeProbe = close->gameObject()->GetComponent<Probe>();
    EXPECT_TRUE(closeProbe->peer == closeProbe) << "ids of an included template are its own";

    // The position is a world position: the copy stands at (5, 0, 0) although its parent, the
    // panel, lies under a root that is moved, turned and scaled.
    auto second = Instantiate(source, Vector3{5, 0, 0}, Quaternion::identity(), panel);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->transform()->position(), (Vector3{5, 0, 0}));
    EXPECT_FALSE(second->GetComponent<Probe>()->target == probe->target) << "every copy has its own tree";
}

// Each case sets some fields of a Probe, tells how many problems reading must list, and checks the
// values on a built copy. A wrong value costs one problem and leaves its field at the default; the
// other fields are still read.
TEST_F(TemplateTest, FieldValuesTakeEveryFormAndWrongOnesAreSkipped) {
    Put("Data/Table.txt", "table");
    struct Case {
        const char* fields;
        std::function<bool(const Probe&)> holds;
        int warnings;
    };
    // In the wrong cases each bad field counts once. A list with one bad item stays empty as a
    // whole, 256 does not fit the uint8_t field, and 3000000000 is above the largest int,
    // 2147483647. An asset must be given as an object with "$asset", so a plain path string is
    // refused.
    const Case cases[] = {
        {R"({"flag": true, "count": -7, "speed": 2.5, "text": "Close"})",
         [](const Probe& p) { return p.flag && p.count == -7 && p.speed == 2.5f && p.text == "Close"; }, 0},
        {R"({"offset": [1, 2, 3], "tint": "#FF000080"})",
         [](const Probe& p) {
             // The fourth pair of hex digits is alpha: 80 is 128, so it reads as 128 / 255.
             return p.offset == Vector3{1, 2, 3} && p.tint == Color(1, 0, 0, 128 / 255.0f);
         },
         0},
        {R"({"tint": [0, 0.5, 1, 1], "style": "PingPong", "numbers": [3, 1, 2]})",
         [](const Probe& p) {
             return p.tint == Color(0, 0.5f, 1, 1) && p.style == Style::PingPong &&
                    p.numbers == std::vector<int>{3, 1, 2};
         },
         0},
        {R"({"style": 1, "small": 255, "data": {"$asset": "Data/Table"}})",
         [](const Probe& p) {
             return p.style == Style::Loop && p.small == 255 && p.data && p.data->text() == "table";
         },
         0},
        {R"({"flag": 1, "count": "7", "speed": [1], "text": 5, "offset": [1, 2], "tint": "red"})",
         [](const Probe& p) { return !p.flag && p.count == 0 && p.speed == 0 && p.text == "default"; }, 6},
        {R"({"style": "Sideways", "small": 256, "numbers": [1, "x"], "target": 3, "data": "Data/Table"})",
         [](const Probe& p) { return p.style == Style::Once && p.small == 0 && p.numbers.empty(); }, 5},
        {R"({"data": {"$asset": "../outside"}, "count": 3000000000})",
         [](const Probe& p) { return !p.data && p.count == 0; }, 2},
        {R"({"span": {"from": 2, "to": 5}})",
         [](const Probe& p) { return p.span.from == 2 && p.span.to == 5; }, 0},
        {R"({"span": {"from": "2"}})", [](const Probe& p) { return p.span.from == 0; }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fields);
        std::string error;
        std::vector<std::string> problems;
        // Read is called directly with a list for the problems, so they can be counted here.
        auto source = Template::Read(Wrap(R"({"name":"P","components":[{"type":"test::Probe","fields":)" +
                                          std::string(c.fields) + "}]}"),
                                     "P", &error, &problems);
        ASSERT_TRUE(source) << error;
        EXPECT_EQ(static_cast<int>(problems.size()), c.warnings);
        // Read returns an owning pointer; Adopt moves it into the kind of handle Instantiate
        // takes.
        auto root = Instantiate(Asset<Template>::Adopt(std::move(source)));
        ASSERT_TRUE(root);
        EXPECT_TRUE(c.holds(*root->GetComponent<Probe>()));
    }
}

// These faults refuse the whole template, unlike a wrong field value, which is only a problem.
// Each case expects a piece of the error that names the cause.
TEST_F(TemplateTest, TextThatIsNotATemplateOfThisFormatIsRefused) {
    struct Case {
        std::string text;
        const char* error;
    };
    std::string deep = R"({"name":"n"})";
    // Each turn adds an object and a list. After 150 turns and the outer wrapper the text is 302
    // levels deep, above the limit of 256.
    for (int i = 0; i < 150; ++i) deep = R"({"name":"n","children":[)" + deep + "]}";
    const Case cases[] = {
        {"{\"format\":", "not JSON"},
        {"[]", "not a template object"},
        {R"({"root":{}})", "no \"format\""},
        {R"({"format":"tpl2","root":{}})", "unknown template format \"tpl2\""},
        {R"({"format":"tpl1"})", "no \"root\""},
        {Wrap(R"({"id":1,"children":[{"id":1}]})"), "the id 1 is used twice"},
        {Wrap(R"({"id":-3})"), "positive whole numbers"},
        {Wrap(R"({"transform":{"p":[0,0]}})"), "\"p\" is not three numbers"},
        {Wrap(R"({"children":[{"template":"../../etc/passwd"}]})"), "refused template path"},
        {Wrap(deep), "deeper than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.error);
        std::string error;
        EXPECT_FALSE(Template::Read(c.text, "T", &error));
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
    // The same refusal through Resources: the load gives none and the reason goes to the log.
    Put("Prefab/Broken.tpl.json", R"({"format":"tpl9","root":{}})");
    engine::test::LogCapture log;
    EXPECT_FALSE(Resources::Load<Template>("Prefab/Broken"));
    EXPECT_EQ(log.Count(LogSeverity::Error, "unknown template format"), 1);
}

// Hostile shapes give an error or a problem, never a crash: nesting is
// limited before anything walks the value, and messages show a short
// excerpt of a bad value.
TEST_F(TemplateTest, DeepOrHugeValuesGiveShortErrors) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    // The same deep value sits under five different keys, and the error is the same each time: the
    // limit applies before it matters which key holds the value.
    for (const std::string& root :
         {R"({"id":)" + deep + "}", R"({"layer":)" + deep + "}", R"({"template":)" + deep + "}",
          R"({"components":[{"type":"test::Probe","fields":{"count":)" + deep + "}}]}",
          R"({"components":[{"type":"test::Probe","fields":{"peer":{"$ref":1,"index":)" + deep + "}}}]}"}) {
        std::string error;
        EXPECT_FALSE(Template::Read(Wrap(root), "T", &error)) << root.substr(0, 40);
        EXPECT_EQ(error, "nested deeper than 256") << root.substr(0, 40);
    }

    // 2000 strings of 20 letters make a value of about 46000 characters, yet it is only one list
    // deep.
    std::string wide = "[";
    for (int i = 0; i < 2000; ++i) wide += (i ? ",\"" : "\"") + std::string(20, 'x') + "\"";
    wide += "]";
    // With at most six levels around it, this value reaches 206 and stays under 256, so reading
    // goes on to the fields themselves.
    std::string nested = std::string(200, '[') + std::string(200, ']');
    for (const std::string& value : {wide, nested}) {
        std::string error;
        std::vector<std::string> problems;
        auto source = Template::Read(Wrap(R"({"id":1,"layer":)" + value +
                                          R"(,"components":[{"type":"test::Probe","fields":{"count":)" +
                                          value + R"(,"peer":{"$ref":1,"index":)" + value + "}}}]}"),
                                     "T", &error, &problems);
        ASSERT_TRUE(source) << error;
        // One each for "layer", "count" and "index", none of which takes a list.
        ASSERT_EQ(problems.size(), 3u);
        for (const auto& problem : problems) EXPECT_LT(problem.size(), 200u) << problem.substr(0, 200);
        // A bad id is an error and not a problem, so the read fails, but its message must be as
        // short.
        EXPECT_FALSE(Template::Read(Wrap(R"({"id":)" + value + "}"), "T", &error));
        EXPECT_LT(error.size(), 200u);
    }
}

// 4294967297 is 2^32 + 1 and -4294967295 is 1 - 2^32: cut to 32 bits both would become 1, the id
// of the root, and the reference would wrongly resolve. The others lie just past the largest int
// and at the largest unsigned 64-bit value.
TEST_F(TemplateTest, ReferenceIdsBeyondTheIntRangeNameNoNode) {
    for (const char* id : {"4294967297", "-4294967295", "2147483648", "18446744073709551615"}) {
        SCOPED_TRACE(id);
        std::vector<std::string> problems;
        auto source = Template::Read(
            Wrap(R"({"id":1,"name":"A","components":[{"type":"test::Probe","fields":{"target":{"$ref":)" +
                 std::string(id) + R"(},"items":[{"$ref":)" + id + "}]}}]}"),
            "T", nullptr, &problems);
        ASSERT_TRUE(source);
        // One problem for "target" and one for the item of the list, since both use the id.
        ASSERT_EQ(problems.size(), 2u);
        EXPECT_NE(problems[0].find(std::string("no node has the id ") + id), std::string::npos)
            << problems[0];
        auto root = Instantiate(Asset<Template>::Adopt(std::move(source)));
        ASSERT_TRUE(root);
        auto probe = root->GetComponent<Probe>();
        EXPECT_FALSE(probe->target);
        // The list keeps a place for the unresolved reference, so later items would not move up.
        ASSERT_EQ(probe->items.size(), 1u);
        EXPECT_FALSE(probe->items[0]);
    }
}

// A copy whose includes form a cycle, nest too deep or make too many
// objects is refused whole, with one error, and quickly.
TEST_F(TemplateTest, IncludesThatCycleOrExplodeAreRefusedWhole) {
    // Gives the same include `times` times as list items with commas between them; the caller adds
    // the brackets.
    auto includes = [](const std::string& path, int times) {
        std::string children;
        for (int i = 0; i < times; ++i) children += (i ? "," : "") + (R"({"template":")" + path + R"("})");
        return children;
    };
    Put("Prefab/Loop.tpl.json", Wrap(R"({"name":"Loop","children":[)" + includes("Prefab/Loop", 1) + "]}"));
    Put("Prefab/Loop3.tpl.json",
        Wrap(R"({"name":"Loop3","children":[)" + includes("Prefab/Loop3", 3) + "]}"));
    // Ping reaches Pong through an ordinary child and Pong leads back to Ping, so the cycle is
    // neither direct nor between the roots alone.
    Put("Prefab/Ping.tpl.json", Wrap(R"({"name":"Ping","children":[{"name":"Inner","children":[)" +
                                     includes("Prefab/Pong", 1) + "]}]}"));
    Put("Prefab/Pong.tpl.json", Wrap(R"({"name":"Pong","children":[)" + includes("Prefab/Ping", 1) + "]}"));
    // Eight of the next level at each of five levels: 8^5 leaves.
    for (int level = 0; level < 5; ++level)
        Put("Prefab/Fan" + std::to_string(level) + ".tpl.json",
            Wrap(R"({"name":"Fan","children":[)" + includes("Prefab/Fan" + std::to_string(level + 1), 8) +
                 "]}"));
    Put("Prefab/Fan5.tpl.json", Wrap(R"({"name":"Leaf"})"));
    // A chain of distinct templates: Chain0 includes Chain1 ... up to Chain17.
    for (int link = 0; link < 17; ++link)
        Put("Prefab/Chain" + std::to_string(link) + ".tpl.json",
            Wrap(R"({"name":"Chain","children":[)" + includes("Prefab/Chain" + std::to_string(link + 1), 1) +
                 "]}"));
    // Ends the chain. From Chain0 this is the 17th nested include, one more than the 16 allowed,
    // so the error names it.
    Put("Prefab/Chain17.tpl.json", Wrap(R"({"name":"End"})"));

    const struct {
        const char* path;
        const char* error;
    } refused[] = {
        {"Prefab/Loop", "including Prefab/Loop makes a cycle; nothing is built"},
        {"Prefab/Loop3", "including Prefab/Loop3 makes a cycle"},
        {"Prefab/Ping", "including Prefab/Ping makes a cycle"},
        {"Prefab/Fan0", "a copy makes more than 10000 objects"},
        {"Prefab/Chain0", "includes nest deeper than 16 at Prefab/Chain17"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.path);
        // Covers both the load and the copy, so the two together may log only the one error, even
        // for Loop3 with its three includes.
        engine::test::LogCapture log;
        EXPECT_FALSE(Instantiate(Resources::Load<Template>(c.path)));
        EXPECT_EQ(log.Count(LogSeverity::Error, c.error), 1);
        EXPECT_EQ(log.entries().size(), 1u);
    }
    // Starts one link later: Chain2 to Chain17 are 16 includes, which is just within the limit.
    auto sixteen = Instantiate(Resources::Load<Template>("Prefab/Chain1"));
    ASSERT_TRUE(sixteen) << "sixteen nested includes are allowed";
    std::string endPath;
    // Chain1 is the root and not part of the path. Chain2 to Chain16 give 15 steps named Chain,
    // and Chain17 is the End below them.
    for (int link = 2; link < 17; ++link) endPath += "Chain/";
    EXPECT_TRUE(sixteen->transform()->Find(endPath + "End"));

    std::string error;
    // Reading the scene succeeds, because the include is only followed when the scene is built.
    auto scene = SceneFile::Read(
        R"({"format":"scene1","roots":[{"name":"Menu"},{"template":"Prefab/Loop"}]})", "Scene", &error);
    ASSERT_TRUE(scene) << error;
    engine::test::LogCapture log;
    // The harmless root Menu is not built either: one cycle refuses the whole scene.
    EXPECT_TRUE(scene->Build().empty());
    EXPECT_EQ(log.Count(LogSeverity::Error, "makes a cycle"), 1);

    // A missing include is treated more gently than a cycle: the holder is built without that
    // child, and an error is logged.
    Put("Prefab/Missing.tpl.json", Wrap(R"({"name":"Holder","children":[{"template":"Prefab/Nowhere"}]})"));
    auto holder = Instantiate(Resources::Load<Template>("Prefab/Missing"));
    ASSERT_TRUE(holder);
    EXPECT_EQ(holder->transform()->childCount(), 0);
    EXPECT_EQ(log.Count(LogSeverity::Error, "missing resource Prefab/Nowhere"), 1);
}

// With "bundle": true a name is looked up in the bundle the template came from, and then in the
// bundles that one depends on. Obstacle takes Own and Part from its own archive, and Part takes
// Shared from the other.
TEST_F(TemplateTest, ABundledTemplateFindsItsBundlesAssets) {
    std::string common = (folder / "World_Common.ab").string();
    std::string level = (folder / "Level23.ab").string();
    // The common bundle has no main asset and no dependencies, hence the two empty strings.
    ASSERT_TRUE(engine::test::WriteZip(
        common, {{"manifest.json", engine::test::BundleManifestText(
                                       "Pack/World/World_Common", "", "",
                                       R"({"name":"Shared","type":"TextAsset","entry":"Shared.txt"})")},
                 {"Shared.txt", "shared"}}));
    // The manifest names Obstacle as the main asset and the common bundle as a dependency, by the
    // name in that bundle's own manifest and not by its file name.
    ASSERT_TRUE(engine::test::WriteZip(
        level,
        {{"manifest.json", engine::test::BundleManifestText(
                               "Pack/World/Level23", "Obstacle", R"("Pack/World/World_Common")",
                               R"({"name":"Obstacle","type":"Template","entry":"Obstacle.tpl.json"},)"
                               R"({"name":"Part","type":"Template","entry":"Part.tpl.json"},)"
                               R"({"name":"Own","type":"TextAsset","entry":"Own.txt"})")},
         {"Obstacle.tpl.json",
          Wrap(
              R"({"name":"Obstacle","components":[{"type":"test::Probe","fields":{"data":{"$asset":"Own","bundle":true}}}],
                 "children":[{"template":"Part","bundle":true}]})")},
         {"Part.tpl.json",
          Wrap(
              R"({"name":"Part","components":[{"type":"test::Probe","fields":{"data":{"$asset":"Shared","bundle":true}}}]})")},
         {"Own.txt", "own"}}));
    // The handle is not kept, yet the bundle stays loaded, as the lookup of Shared further down
    // needs it.
    ASSERT_TRUE(AssetBundle::LoadFromFile(common));
    auto bundle = AssetBundle::LoadFromFile(level);
    ASSERT_TRUE(bundle);
    auto obstacle = Instantiate(bundle->mainAsset().as<Template>());
    ASSERT_TRUE(obstacle);
    EXPECT_EQ(obstacle->GetComponent<Probe>()->data->text(), "own");
    auto part = obstacle->transform()->Find("Part");
    ASSERT_TRUE(part);
    EXPECT_EQ(part->gameObject()->GetComponent<Probe>()->data->text(), "shared") << "found in the dependency";
    // Loaded bundles are not tied to the fixture, so both are unloaded here, together with their
    // assets, and do not stay behind for other tests.
    for (auto& loaded : AssetBundle::GetAllLoadedAssetBundles()) loaded->Unload(true);
}

}  // namespace
