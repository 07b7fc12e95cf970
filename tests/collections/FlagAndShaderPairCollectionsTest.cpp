/*
 * Checks the generic collections with two element types that need care: bool, which has to compare
 * and print like any other value, and ShaderPair, which compares by both shaders but prints as its
 * type name. Reads outside the range return a default element and log an error, which a locally
 * opened log captures.
 */
#include <gtest/gtest.h>

#include "collections/Lists.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/media/Material.h"
#include "tests/support/LogGate.h"
#include "themes/MaterialManager.h"

using game::ShaderPair;
using game::ArrayUtils::List;
using game::ArrayUtils::SmartCollection;

TEST(FlagCollectionTest, FlagsCompareAndPrintAsBools) {
    SmartCollection<bool> flags(std::vector<bool>{true, false, true}, false);
    int32_t at = -1;
    // The search reports the first match, slot 1.
    EXPECT_TRUE(flags.Contains(false, at));
    EXPECT_EQ(at, 1);
    EXPECT_EQ(flags.TotalOf(true), 2);
    EXPECT_EQ(flags.ToString(), "True, False, True");

    test::OpenLog log;
    EXPECT_FALSE(flags.Item(5));
    EXPECT_EQ(
        log.Count(engine::LogSeverity::Error,
                  "SMCL: attempt to get value from Smart Collection using the invalid index: 5 (outside of "
                  "current index range 0 to 3 (3)"),
        1);

    // Not started full, the collection has no storage and prints Null. The refused read still sets
    // it up, which turns the text into Empty, and removing its single entry takes it back to Null.
    SmartCollection<bool> unused(false);
    EXPECT_EQ(unused.ToString(), "Null");
    EXPECT_FALSE(unused.Item(0));
    EXPECT_EQ(unused.ToString(), "Empty");
    unused.Add(true);
    unused.RemoveAt(0);
    EXPECT_EQ(unused.ToString(), "Null");
}

TEST(ShaderPairCollectionTest, PairsCompareByBothShadersAndPrintTheirTypeName) {
    engine::test::TreeBuilder tree;
    const auto lit = engine::Shader::Register("Test/Lit", 2000);
    const auto unlit = engine::Shader::Register("Test/Unlit", 2000);
    EXPECT_TRUE(ShaderPair(lit, unlit) == ShaderPair(lit, unlit));
    EXPECT_FALSE(ShaderPair(lit, unlit) == ShaderPair(unlit, lit));
    EXPECT_TRUE(ShaderPair() == ShaderPair({}, {}));
    // True selects the second shader, false the first.
    EXPECT_EQ(ShaderPair(lit, unlit).Get(true), unlit);
    EXPECT_EQ(ShaderPair(lit, unlit).Get(false), lit);

    List<ShaderPair> pairs;
    pairs.Add(ShaderPair(lit, unlit));
    pairs.Add(ShaderPair(unlit, lit));
    EXPECT_EQ(pairs.ToString(), "ShaderPair, ShaderPair");
    // Both pairs print the same text, so their order can be checked by search but not by ToString.
    EXPECT_EQ(pairs.IndexOf(ShaderPair(unlit, lit)), 1);
    {
        test::OpenLog log;
        // Index 2 is one past the end. The default pair has neither shader set, and the read logs
        // a single entry.
        const ShaderPair missing = pairs.Item(2);
        EXPECT_FALSE(missing.Normal());
        EXPECT_FALSE(missing.Alternate());
        EXPECT_EQ(log.entries().size(), 1u);
    }
    EXPECT_FALSE(game::MaterialManager::Shaders);
    // The registry outlives this test, so the two shaders registered above are removed from it.
    engine::Shader::ClearRegistry();
}
