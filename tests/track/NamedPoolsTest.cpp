// The named pools of the walls beside the track (their objects, templates
// and reuse order) and the plain object pool.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "repository/ResourcesManager.h"
#include "tests/engine/assets/ResourceFolder.h"
#include "track/ObjectPool.h"
#include "track/PoolManager.h"

namespace {

using game::EPoolName;
using game::PoolItem;
using game::PoolManager;

constexpr const char* kFragWallPath = "Base/World/Explosions/suipian0001";

// The pool manager is a singleton shared by the whole test program, so a pool left by one test
// would be returned to the next. The fixture therefore forgets pools and template both before and
// after each test. The members below outlive TearDown, so the resource folder still exists while
// the template is unloaded.
class NamedPoolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::Debuger::EnableLog = true;
        Forget();
    }
    void TearDown() override {
        Forget();
        game::Debuger::EnableLog = false;
    }
    // Clears the manager's table, so the next request has to build its pool, and unloads the
    // fragment wall's template, the one template these tests put on disk. Without the unload, a
    // test that puts no file could still find the template loaded earlier.
    static void Forget() {
        game::Singleton<PoolManager>::GetSingleton().mPools.clear();
        game::ResourcesManager::Unload({kFragWallPath});
    }
    // The fragment wall's template: a root with one child.
    void PutFragWall() {
        resources.Put(std::string(kFragWallPath) + ".tpl.json", R"json({"format": "tpl1",
            "root": {"id": 1, "name": "suipian0001", "children": [{"id": 2, "name": "line (1)"}]}})json");
    }
    static engine::Ref<PoolItem> Pool(EPoolName name) {
        return game::Singleton<PoolManager>::GetSingleton().GetPool(name);
    }

    engine::test::ResourceFolder resources;
    engine::test::TreeBuilder tree;
    engine::test::LogCapture log;
};

TEST_F(NamedPoolsTest, EachNameHasItsObjectAndTemplateAndIsMadeOnce) {
    PutFragWall();
    // The template has to be in place before this first request, because the pool is expected to
    // hold its prefab as soon as it is returned.
    const auto pool = Pool(EPoolName::LevelFragWall);
    ASSERT_TRUE(pool);
    EXPECT_EQ(pool->gameObject()->name, "LevelFragWallPool");
    EXPECT_EQ(pool->transform()->parent(), nullptr);
    EXPECT_EQ(pool->transform()->position(), engine::Vector3());
    EXPECT_EQ(pool->poolName, EPoolName::LevelFragWall);
    EXPECT_TRUE(pool->prefab);
    EXPECT_EQ(Pool(EPoolName::LevelFragWall), pool);

    const struct {
        EPoolName name;
        const char* object;
        const char* path;
    } rows[] = {
        {EPoolName::ArchiveWall, "ArchiveWallPool", "Base/World/Explosions/archivingGameobject"},
        {EPoolName::LevelFragWall, "LevelFragWallPool", kFragWallPath},
        {EPoolName::ClimbTowerWall, "ClimbTowerWallPool", "Base/World/Explosions/PercentageWall"},
    };
    // The fragment wall's row gets the pool made above, while the other two are made here. Those
    // two have no template file, which must not keep the pool object from being made and named.
    for (const auto& row : rows) {
        EXPECT_EQ(PoolItem::TemplatePath(row.name), row.path) << row.object;
        const auto made = Pool(row.name);
        EXPECT_EQ(made->gameObject()->name, row.object);
        EXPECT_EQ(made->poolName, row.name) << row.object;
    }
}

TEST_F(NamedPoolsTest, APoolWhoseObjectWasDestroyedIsMadeAgain) {
    const auto first = Pool(EPoolName::ClimbTowerWall);
    engine::Destroy(first->gameObject());
    engine::RunFrame(0.02);  // destroyed at the end of the frame
    // The manager may still have an entry for the destroyed pool, so finding the name in its table
    // is not enough: a dead entry has to count as absent.
    const auto second = Pool(EPoolName::ClimbTowerWall);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->gameObject()->name, "ClimbTowerWallPool");
    // The replacement is stored in its turn, so a further request does not build a third pool.
    EXPECT_EQ(Pool(EPoolName::ClimbTowerWall), second);
}

TEST_F(NamedPoolsTest, CopiesComeBackInTheOrderTheyWereGivenBack) {
    PutFragWall();
    const auto pool = Pool(EPoolName::LevelFragWall);
    // Moving the pool off the origin tells the two ways of parenting apart. A copy that kept its
    // local pose would appear at (10, 0, 0), whereas one that keeps its world pose stays at the
    // origin.
    pool->transform()->SetPosition(engine::Vector3(10, 0, 0));
    const auto a = pool->Out();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->name, "suipian0001(Clone)");
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    EXPECT_EQ(a->transform()->position(), engine::Vector3());  // its world pose kept
    EXPECT_TRUE(a->transform()->Find("line (1)"));
    const auto b = pool->Out();
    EXPECT_NE(a, b);
    EXPECT_EQ(pool->mActiveList.size(), 2u);

    // A copy moved away while in use goes back under the pool, hidden.
    auto elsewhere = tree.Add("Elsewhere");
    a->transform()->SetParent(elsewhere->transform(), true);
    // The order of these two calls decides the order of reuse: a goes in first and is the first
    // out again, where a stack would return b.
    pool->In(a);
    pool->In(b);
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    EXPECT_FALSE(a->activeSelf());
    EXPECT_TRUE(pool->mActiveList.empty());
    // The outer parentheses are needed because the preprocessor would otherwise split the macro's
    // arguments at the comma inside the braces.
    EXPECT_EQ(pool->mInactiveList, (std::vector{a, b}));

    EXPECT_EQ(pool->Out(), a);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(pool->Out(), b);
    EXPECT_EQ(pool->mActiveList, (std::vector{a, b}));
    // Only an empty list makes a new copy.
    const auto c = pool->Out();
    EXPECT_NE(c, a);
    EXPECT_NE(c, b);
}

TEST_F(NamedPoolsTest, AnObjectGivenBackTwiceOrNeverHandedOutIsListedOnce) {
    PutFragWall();
    const auto pool = Pool(EPoolName::LevelFragWall);
    const auto stranger = tree.Add("Stranger");
    // The pool does not require that an object came from Out: a stranger is adopted, hung under
    // the pool and listed for reuse.
    pool->In(stranger);
    EXPECT_TRUE(pool->mActiveList.empty());
    EXPECT_EQ(pool->mInactiveList, (std::vector{stranger}));
    EXPECT_EQ(stranger->transform()->parent(), pool->transform());

    const auto copy = pool->Out();  // the stranger
    EXPECT_EQ(copy, stranger);
    pool->In(copy);
    // The copy is pulled out and shown while still listed as inactive. Giving it back again must
    // repair its parent and visibility without a second entry, or two later calls to Out would
    // return the same object to two users.
    copy->transform()->SetParent(nullptr, true);
    copy->SetActive(true);
    pool->In(copy);
    EXPECT_EQ(pool->mInactiveList.size(), 1u);
    // Still put back under the pool and hidden.
    EXPECT_EQ(copy->transform()->parent(), pool->transform());
    EXPECT_FALSE(copy->activeSelf());

    const auto first = pool->Out();
    const auto second = pool->Out();
    EXPECT_EQ(first, stranger);
    EXPECT_NE(second, first);
    // A null is ignored: the active list keeps its two entries, first and second.
    pool->In(nullptr);
    EXPECT_EQ(pool->mActiveList.size(), 2u);
}

TEST_F(NamedPoolsTest, APoolWithoutItsTemplateOrWithABadNameHandsOutNothing) {
    // No file at the template's path.
    const auto pool = Pool(EPoolName::ArchiveWall);
    EXPECT_FALSE(pool->prefab);
    EXPECT_FALSE(pool->Out());
    // A failed Out leaves no empty entry in the active list.
    EXPECT_TRUE(pool->mActiveList.empty());
    EXPECT_TRUE(log.Contains("\"ArchiveWallPool\" has no template to copy"));

    // The name is read exactly: a wrong case names no pool.
    auto odd = tree.Add("archivewallPool");
    // The object's name is read as the component is added, since the message is expected without
    // running a frame.
    const auto item = odd->AddComponent<PoolItem>();
    EXPECT_TRUE(log.Contains("\"archivewallPool\" names no pool"));
    EXPECT_FALSE(item->prefab);
    EXPECT_FALSE(item->Out());
}

// Counts the two callbacks separately: the pool runs one when it makes an object and the other
// when it hands an old one out again.
struct Counted {
    int resets = 0;
    int firstUses = 0;
};

TEST(ObjectPoolTest, HandsOutItsObjectsAgainInOrderAfterAReset) {
    // The 2 is no upper limit, as the third New below still succeeds and the list then holds
    // three.
    game::ObjectPool<Counted> pool(
        2, [](Counted& c) { ++c.resets; }, [](Counted& c) { ++c.firstUses; });
    // These addresses are compared after further calls to New, so the objects must not move when
    // the pool's list grows.
    std::vector<Counted*> made;
    for (int i = 0; i < 3; ++i) made.push_back(&pool.New());
    EXPECT_EQ(pool.m_objectList.size(), 3u);
    for (const Counted* c : made) {
        EXPECT_EQ(c->firstUses, 1);
        EXPECT_EQ(c->resets, 0);
    }
    EXPECT_NE(made[0], made[1]);

    pool.ResetAll();
    EXPECT_EQ(made[0]->resets, 0);  // nothing is touched until handed out
    EXPECT_EQ(&pool.New(), made[0]);
    EXPECT_EQ(&pool.New(), made[1]);
    EXPECT_EQ(made[0]->resets, 1);
    EXPECT_EQ(made[1]->resets, 1);
    EXPECT_EQ(&pool.New(), made[2]);
    EXPECT_EQ(made[2]->resets, 1);
    // Past the objects made, a fourth is new and only initialised.
    const Counted& fourth = pool.New();
    EXPECT_EQ(fourth.firstUses, 1);
    EXPECT_EQ(fourth.resets, 0);
    EXPECT_EQ(pool.m_objectList.size(), 4u);

    // Both callbacks are optional: without them reuse works the same and the counters stay at 0.
    game::ObjectPool<Counted> bare;
    Counted& only = bare.New();
    bare.ResetAll();
    EXPECT_EQ(&bare.New(), &only);
    EXPECT_EQ(only.resets + only.firstUses, 0);
}

}  // namespace
