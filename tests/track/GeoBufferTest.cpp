/*
 * Checks the pools that hand out copies of prefab templates. A test registers a template and a
 * pool, then takes, gives back, parks or reclaims copies and looks at slot order, counters,
 * parents and log text. A pool starts unfilled; Initialize, FillBuffer or the first take makes its
 * copies. Takes then go round the slots as a ring, whether or not a copy has come back, so a copy
 * can be handed out while still in use. BufferManager, the ball's tile position and the world
 * number are static state that steers these calls.
 */
#include "track/GeoBuffer.h"

#include "PoolFixture.h"
#include "track/TilePool.h"

using engine::LogSeverity;
using engine::Ref;
using engine::Transform;
using engine::Vector3;
using game::BufferManager;
using game::PrefabID;
using game::PrefabName;
using game::PrefabType;
using test::FakeTile;

namespace {

using GeoBufferTest = test::PoolFixture;

TEST_F(GeoBufferTest, TheRingHandsOutItsCopiesInSlotOrderAndComesBack) {
    Template(PrefabType::Ground, PrefabName::TileX);
    auto pool = Pool(PrefabType::Ground, PrefabName::TileX, 3);

    // Nothing has filled the pool yet, so this take logs an error, makes all the copies and still
    // returns the first one.
    auto first = Take(PrefabType::Ground, PrefabName::TileX);
    EXPECT_TRUE(
        log.Contains("BFMN: ERROR: Attempt to get geo Ground.TileX from Buffer before that buffer was "
                     "filled with geo,  Filling buffer now."));
    ASSERT_TRUE(first);
    EXPECT_TRUE(pool->IsFilled);
    EXPECT_NE(first->gameObject()->name.find("TileX"), std::string::npos);
    EXPECT_EQ(first->gameObject()->tag, "Buffered");
    EXPECT_TRUE(Parked(first));
    EXPECT_EQ(BufferManager::bufferedGeoParent->gameObject()->name, "_Buffered");

    auto second = Take(PrefabType::Ground, PrefabName::TileX);
    auto third = Take(PrefabType::Ground, PrefabName::TileX);
    // The fourth take from three slots wraps round to slot 0, although nothing has been given
    // back.
    auto again = Take(PrefabType::Ground, PrefabName::TileX);
    EXPECT_TRUE(second == (*pool->StoredGeo())[1]);
    EXPECT_TRUE(third == (*pool->StoredGeo())[2]);
    EXPECT_TRUE(again == first);
    // The counters follow takes, not distinct objects: four takes from three slots leave 3 - 4 =
    // -1 available. A negative value tells how far the pool was overdrawn.
    EXPECT_EQ(pool->TotalActive, 4);
    EXPECT_EQ(pool->TotalAvailable, -1);
    EXPECT_EQ(pool->FewestAvailable, -1);

    // A give only parks and counts: the next take reads the next slot.
    EXPECT_FALSE(
        BufferManager::GiveGeoToBuffer(PrefabID(PrefabType::Ground, PrefabName::TileX), again, false));
    EXPECT_EQ(pool->TotalActive, 3);
    EXPECT_EQ(pool->TotalAvailable, 0);
    // The low-water mark stays at -1 although availability has risen to 0, since a give never
    // improves it.
    EXPECT_EQ(pool->FewestAvailable, -1);
    EXPECT_EQ(pool->ReturnedIndex().Value(), 1);
    // The fourth take used slot 0, so slot 1 is next, even though the copy just given back sits in
    // slot 0. Takes and returns keep separate indices.
    EXPECT_TRUE(Take(PrefabType::Ground, PrefabName::TileX) == second);
    EXPECT_EQ(BufferManager::totalTilesBufferedNow, 1);
}

TEST_F(GeoBufferTest, OneSlotAlwaysGivesItsCopyAndNoSlotFailsTheTake) {
    Template(PrefabType::General, PrefabName::Ball);
    Pool(PrefabType::General, PrefabName::Ball, 1);
    auto ball = Take(PrefabType::General, PrefabName::Ball);
    EXPECT_TRUE(Take(PrefabType::General, PrefabName::Ball) == ball);
    EXPECT_TRUE(Take(PrefabType::General, PrefabName::Ball) == ball);

    Template(PrefabType::General, PrefabName::Portal);
    // A pool with no slots is still found by name, so the take gets further than with an unknown
    // name. The message carries 2 after the method name here, and 0 when the name has no pool.
    Pool(PrefabType::General, PrefabName::Portal, 0);
    const std::string raised = Raised([] { Take(PrefabType::General, PrefabName::Portal); });
    EXPECT_EQ(
        raised.rfind("==>BufferManager.GetGeoFromBuffer==>2==>prefabName:Portal==>!geoFound:==>worldNum:1==>",
                     0),
        0u)
        << raised;
    EXPECT_EQ(log.Count(LogSeverity::Error, "QZ not getPortal"), 1);
}

TEST_F(GeoBufferTest, TakesAndGivesThatFindNoMatchingPool) {
    Template(PrefabType::Ground, PrefabName::TileX);
    auto pool = Pool(PrefabType::Ground, PrefabName::TileX, 2);

    // No pool for the name at all: the take raises, the give lets the set's
    // error through.
    const std::string raised = Raised([] { Take(PrefabType::Ground, PrefabName::TileO); });
    EXPECT_EQ(raised.rfind("==>BufferManager.GetGeoFromBuffer==>0==>prefabName:TileO==>", 0), 0u) << raised;
    EXPECT_NE(raised.find("The given key 'TileO' was not present in the dictionary."), std::string::npos);
    EXPECT_TRUE(log.Contains("QZ not getTileO"));
    // Raised gives back the text of the exception, so a text that is not empty means the give
    // threw.
    EXPECT_FALSE(
        Raised([] { BufferManager::GiveGeo({}, PrefabID(PrefabType::Ground, PrefabName::TileO)); }).empty());

    // A pool of another identity: none from the take, the copy left as it is.
    EXPECT_FALSE(Take(PrefabType::Enemy, PrefabName::TileX));
    EXPECT_TRUE(
        log.Contains("BFMN: WARNING: Unable to find a geoBuffer for 'Enemy.TileX' type geometry - please "
                     "define one to allow buffering of this type of geo)"));
    // The mismatch is noticed before filling, so a wrong request does not make the pool's copies.
    EXPECT_FALSE(pool->IsFilled);
    auto stray = tree.Add("Track/Stray")->transform();
    log.Clear();
    // True means that no pool accepted the copy; an accepted give returns false. The third
    // argument of the id makes it print as 'Null', and it matches no pool despite the TileX name.
    EXPECT_TRUE(
        BufferManager::GiveGeoToBuffer(PrefabID(PrefabType::Ground, PrefabName::TileX, true), stray, true));
    EXPECT_TRUE(log.Contains("BFMN: WARNING: Unable to find a geoBuffer for 'Null' type geometry"));
    EXPECT_TRUE(log.Contains("BFMN: Removing unneeded: Stray"));
    EXPECT_EQ(stray->parent()->gameObject()->name, "Track");
    EXPECT_EQ(BufferManager::totalTilesDestroyed, 1);

    // An empty copy is refused by the pool with its text form.
    log.Clear();
    EXPECT_FALSE(pool->Give({}, false));
    EXPECT_TRUE(
        log.Contains("BFMN: Geo Buffer Warning: Attempt to add null geometry to geoBuffer: Ground.TileX"));
    // The pool of two was never filled, and availability counts copies made, not slots, so it is
    // still 0.
    EXPECT_EQ(pool->TotalAvailable, 0);
}

TEST_F(GeoBufferTest, TextForms) {
    Template(PrefabType::Root, PrefabName::Root);
    auto root = Pool(PrefabType::Root, PrefabName::Root, 40);
    // Before filling, the text has just the name, padded, and the capacity.
    EXPECT_EQ(root->ToString(), "Root.Root           :  40");
    BufferManager::FillBuffer(PrefabName::Root);
    // Set by hand to tell the two numbers apart: once filled, the text shows the fewest available,
    // then the capacity, each padded to three places. Passing false leaves out the name.
    root->FewestAvailable = 12;
    EXPECT_EQ(root->ToString(), "Root.Root           :  12,  40");
    EXPECT_EQ(root->ToString(false), " 12,  40");

    BufferManager::GeoBuffer unused(PrefabID(PrefabType::Ground, PrefabName::TileX), 8);
    EXPECT_EQ(unused.GetAsString(false, true), "  8\n  0,   0");
    EXPECT_EQ(BufferManager::GeoBuffer(PrefabID::Null, 1).Name, "Null");
}

TEST_F(GeoBufferTest, WorldRestrictions) {
    struct Case {
        std::vector<int> worlds;
        int world;
        bool applies;
    };
    // A lone negative entry means all worlds but that one, so {-5} rejects 5 and accepts 4, 6 and
    // 94. Next to another entry it no longer opens the other worlds: {-5, 2} accepts 2 but not 4.
    const Case cases[] = {{{-5}, 4, true},    {{-5}, 5, false},   {{-5}, 6, true}, {{-5}, 94, true},
                          {{-5}, 0, true},    {{5}, 5, true},     {{5}, 4, false}, {{3, 7}, 7, true},
                          {{-5, 2}, 2, true}, {{-5, 2}, 4, false}};
    for (const Case& c : cases) {
        game::shared::GameManager::SetWorldNum(c.world);
        BufferManager::GeoBuffer pool(PrefabID(PrefabType::Ground, PrefabName::TileX), 1, c.worlds);
        EXPECT_TRUE(pool.HasWorldRestrictions);
        EXPECT_EQ(pool.AppliesToCurrentWorld(), c.applies) << c.worlds.front() << " in world " << c.world;
    }
    BufferManager::GeoBuffer allButFive(PrefabID(PrefabType::Ground, PrefabName::TileX), 1, {-5});
    // The exclusion is expanded into a list when the pool is built. Its size fits worlds 0 to 94
    // without world 5: 95 - 1 = 94.
    EXPECT_EQ(allButFive.WorldRestrictions.size(), 94u);
    BufferManager::GeoBuffer everywhere(PrefabID(PrefabType::Ground, PrefabName::TileX), 1);
    EXPECT_FALSE(everywhere.HasWorldRestrictions);
    EXPECT_TRUE(everywhere.AppliesToCurrentWorld());
    // The world number is static, and error texts expected elsewhere in these tests contain
    // worldNum:1.
    game::shared::GameManager::SetWorldNum(1);
}

TEST_F(GeoBufferTest, ACopyStillInViewIsPulledAwayBeforeItIsHandedOutAgain) {
    Template(PrefabType::Enemy, PrefabName::Crusher, [this](const std::string& path) {
        tree.Add(path + "/part1");
        tree.Add<engine::ParticleEmitter>(path + "/spark");
    });
    // One slot, so each later take meets the same copy, which is still out on the track.
    Pool(PrefabType::Enemy, PrefabName::Crusher, 1);
    auto track = tree.Add("Track")->transform();
    // The row of the ball decides whether a copy counts as still in view: it does when it stands
    // less than 9 rows behind, or ahead.
    game::shared::Ball::TilePosition.y = 30;
    BufferManager::debugReuseWarnings = true;

    auto copy = Take(PrefabType::Enemy, PrefabName::Crusher);
    auto spark = copy->Find("spark")->gameObject()->GetComponent<engine::ParticleEmitter>();
    EXPECT_TRUE(spark->emit);
    copy->SetParent(track);
    // Exactly 9 rows behind the ball: left where it stands.
    copy->SetPosition(Vector3(1.5f, 21.0f, 0.0f));
    // 30 - 21 = 9, so the copy is out of view and is returned untouched. It keeps its parent and
    // position, and the caller has to place it anew.
    EXPECT_TRUE(Take(PrefabType::Enemy, PrefabName::Crusher) == copy);
    EXPECT_TRUE(copy->parent() == track);
    EXPECT_EQ(copy->position(), Vector3(1.5f, 21.0f, 0.0f));
    EXPECT_FALSE(log.Contains("Geo Buffer not large enough"));

    // Slightly less far behind: parked first, and handed out with its
    // emission on.
    copy->SetPosition(Vector3(1.5f, 21.01f, 0.0f));
    // 30 - 21.01 = 8.99, just inside the limit. The copy is parked before it is returned, so it
    // does not jump visibly from one place to another.
    EXPECT_TRUE(Take(PrefabType::Enemy, PrefabName::Crusher) == copy);
    EXPECT_TRUE(Parked(copy));
    // Parking turns emission off, so the take must turn it on after parking; the other order would
    // hand out a copy with dead particles.
    EXPECT_TRUE(spark->emit);
    EXPECT_TRUE(log.Contains("BFMN: Geo Buffer not large enough - reusing active geo for Enemy.Crusher"));
}

TEST_F(GeoBufferTest, AParkedCopyIsInactiveUntilItIsTakenAgain) {
    Template(PrefabType::Enemy, PrefabName::Crusher,
             [this](const std::string& path) { tree.Add<engine::ParticleEmitter>(path + "/spark"); });
    Pool(PrefabType::Enemy, PrefabName::Crusher, 1);
    auto copy = Take(PrefabType::Enemy, PrefabName::Crusher);
    auto spark = copy->Find("spark")->gameObject()->GetComponent<engine::ParticleEmitter>();
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_TRUE(spark->emit);

    // HoldGeo parks a copy directly, without naming a pool. It deactivates the object and stops
    // its emitters, and the next take undoes both.
    BufferManager::HoldGeo(copy, true);
    EXPECT_TRUE(Parked(copy));
    EXPECT_FALSE(copy->gameObject()->activeSelf());
    EXPECT_FALSE(spark->emit);

    EXPECT_TRUE(Take(PrefabType::Enemy, PrefabName::Crusher) == copy);
    EXPECT_TRUE(copy->gameObject()->activeSelf());
    EXPECT_TRUE(spark->emit);
}

TEST_F(GeoBufferTest, ACopyGivenBackTwiceWithoutATakeBetweenCountsOnce) {
    Template(PrefabType::General, PrefabName::Portal);
    auto pool = Pool(PrefabType::General, PrefabName::Portal, 2);
    const PrefabID id(PrefabType::General, PrefabName::Portal);
    auto copy = Take(PrefabType::General, PrefabName::Portal);
    // A recognisable position, so that a later move of the copy would be noticed.
    copy->SetPosition(Vector3(2.5f, 40, 0));
    BufferManager::GiveGeo(copy, id);
    EXPECT_EQ(pool->TotalActive, 0);
    EXPECT_EQ(pool->TotalAvailable, 2);
    EXPECT_EQ(pool->ReturnedIndex().Value(), 1);

    // Given again: said, and nothing changes.
    log.Clear();
    // The true asks for the copy to be moved to the parking place. It still stands at (2.5, 40, 0)
    // afterwards, so the refusal comes before any move as well as before the counting.
    BufferManager::GiveGeo(copy, id, true);
    EXPECT_TRUE(
        log.Contains("BFMN: Geo Buffer Warning: Attempt to give back geometry already given back to "
                     "geoBuffer: General.Portal"));
    EXPECT_EQ(pool->TotalActive, 0);
    EXPECT_EQ(pool->TotalAvailable, 2);
    EXPECT_EQ(pool->ReturnedIndex().Value(), 1);
    EXPECT_EQ(copy->position(), Vector3(2.5f, 40, 0));

    // Once the ring hands it out again, it may be given back again.
    Take(PrefabType::General, PrefabName::Portal);
    // The ring had stopped after slot 0, so the take above gets slot 1 and this one comes back to
    // the copy, which may then be returned again.
    EXPECT_TRUE(Take(PrefabType::General, PrefabName::Portal) == copy);
    log.Clear();
    BufferManager::GiveGeo(copy, id, true);
    EXPECT_FALSE(log.Contains("already given back"));
    EXPECT_TRUE(Parked(copy));
    // Three takes less two accepted gives leave one active; the refused give is not counted.
    EXPECT_EQ(pool->TotalActive, 1);
}

TEST_F(GeoBufferTest, ATakeReleasesThePooledCopiesHungIntoIt) {
    RootTemplate();
    Template(PrefabType::Pickup, PrefabName::PickupBig,
             [this](const std::string& path) { tree.Add<engine::ParticleEmitter>(path + "/glow"); });
    Pool(PrefabType::Root, PrefabName::Root, 1);
    Pool(PrefabType::Pickup, PrefabName::PickupBig, 1);
    // This puts the root, at row 40.5, 59.5 rows behind the ball, so its next take does not pull
    // it away. The release of its children is thus tested on its own.
    game::shared::Ball::TilePosition.y = 100;

    auto root = Take(PrefabType::Root, PrefabName::Root);
    auto pickup = Take(PrefabType::Pickup, PrefabName::PickupBig);
    root->SetPosition(Vector3(2.5f, 40.5f, 0.0f));
    pickup->SetParent(root);
    pickup->SetLocalPosition(Vector3(0.0f, 0.0f, -0.5f));

    // A pickup left hanging in the root would travel along to the root's next place, while its own
    // pool could hand it out elsewhere.
    EXPECT_TRUE(Take(PrefabType::Root, PrefabName::Root) == root);
    EXPECT_TRUE(pickup->parent() == BufferManager::bufferedGeoParent);
    // The pickup keeps its world position when released: root (2.5, 40.5, 0) plus local (0, 0,
    // -0.5).
    EXPECT_EQ(pickup->position(), Vector3(2.5f, 40.5f, -0.5f));
    EXPECT_FALSE(pickup->Find("glow")->gameObject()->GetComponent<engine::ParticleEmitter>()->emit);
}

TEST_F(GeoBufferTest, ATileRootGivenBackInUseIsReset) {
    RootTemplate();
    Pool(PrefabType::Root, PrefabName::Root, 2);
    auto root = Take(PrefabType::Root, PrefabName::Root);
    auto tile = root->gameObject()->GetComponent<FakeTile>();
    // Stands for a tile that its user never reset. The give has to reset it, or the next taker
    // would get a root that still counts as in use.
    tile->IsInUse = true;
    BufferManager::GiveGeo(root, PrefabID(PrefabType::Root, PrefabName::Root), true);
    EXPECT_TRUE(log.Contains("BFMN: Geo Buffer recevied non-reset Tile.  Resetting now: (" +
                             root->gameObject()->name + ")"));
    EXPECT_EQ(tile->resets, 1);
    EXPECT_FALSE(tile->IsInUse);

    log.Clear();
    BufferManager::GiveGeo(root, PrefabID(PrefabType::Root, PrefabName::Root));
    EXPECT_FALSE(log.Contains("non-reset"));
    EXPECT_EQ(tile->resets, 1);
}

TEST_F(GeoBufferTest, APartialReclaimResetsTheTilesFirstAndParksInPlace) {
    RootTemplate();
    Template(PrefabType::Ground, PrefabName::TileX);
    auto ground = Pool(PrefabType::Ground, PrefabName::TileX, 2);
    auto roots = Pool(PrefabType::Root, PrefabName::Root, 2);
    auto track = tree.Add("Track")->transform();
    game::shared::Ball::TilePosition.y = 100;

    auto root = Take(PrefabType::Root, PrefabName::Root);
    auto geo = Take(PrefabType::Ground, PrefabName::TileX);
    root->SetParent(track);
    root->SetPosition(Vector3(0.5f, 3.5f, 0.0f));
    geo->SetParent(track);
    geo->SetPosition(Vector3(1.5f, 4.5f, 0.0f));
    auto tile = root->gameObject()->GetComponent<FakeTile>();
    tile->IsInUse = true;

    // False asks for the partial reclaim: tiles in use are reset and copies return to the buffer
    // parent, but they keep their positions.
    BufferManager::Reclaim(false);
    EXPECT_EQ(tile->resets, 1);
    // The tile was still under the track when its reset ran. Moving the roots first would make a
    // reset work on a tile already detached from its place.
    EXPECT_TRUE(tile->parentAtReset == track);
    EXPECT_TRUE(root->parent() == BufferManager::bufferedGeoParent);
    EXPECT_EQ(root->position(), Vector3(0.5f, 3.5f, 0.0f));
    EXPECT_EQ(geo->position(), Vector3(1.5f, 4.5f, 0.0f));
    // The ring starts again at slot 0, while the counters are left alone: one of the two copies
    // still counts as active.
    EXPECT_EQ(ground->CurrentIndex().Value(), 0);
    EXPECT_EQ(roots->CurrentIndex().Value(), 0);
    EXPECT_EQ(ground->TotalActive, 1);
    EXPECT_EQ(ground->FewestAvailable, 1);

    // A new run lower on the track pulls them away as they come round.
    game::shared::Ball::TilePosition.y = 2;
    EXPECT_TRUE(Take(PrefabType::Ground, PrefabName::TileX) == geo);
    EXPECT_TRUE(Parked(geo));

    tile->IsInUse = true;
    geo->SetParent(track);
    // True asks for the full reclaim: the tile is not reset and stays in use, and the copies go to
    // the parking place itself, unlike in the partial one.
    BufferManager::Reclaim(true);
    EXPECT_EQ(tile->resets, 1);
    EXPECT_TRUE(tile->IsInUse);
    EXPECT_TRUE(Parked(root));
    EXPECT_TRUE(Parked(geo));
}

TEST_F(GeoBufferTest, ReclaimFailuresAreReportedWithTheirContext) {
    Template(PrefabType::Ground, PrefabName::TileX);
    auto ground = Pool(PrefabType::Ground, PrefabName::TileX, 1);
    BufferManager::Initialize();
    auto geo = (*ground->StoredGeo())[0];
    geo->SetParent(tree.Add("Track")->transform());
    // There is no Root pool yet. That is logged as an error, but the remaining pools are still
    // reclaimed, so the ground copy comes home.
    BufferManager::Reclaim(false);
    EXPECT_TRUE(
        log.Contains("BFMN: ERROR: Was unable to find Tile Root buffer to trigger reclaimation of tiles"));
    EXPECT_TRUE(geo->parent() == BufferManager::bufferedGeoParent);

    // A tile root whose tile is missing stops the reclaim.
    Template(PrefabType::Root, PrefabName::Root);
    Pool(PrefabType::Root, PrefabName::Root, 1);
    // The ground pool is already filled, so this second call makes copies for the new Root pool
    // alone.
    BufferManager::Initialize();
    const std::string raised = Raised([] { BufferManager::Reclaim(false); });
    // The inner failure is wrapped by the outer one, so the text names both methods.
    // ifTileNull:True is the cause: this template was made without a tile component, unlike the
    // one from RootTemplate.
    EXPECT_EQ(raised.rfind("===>BufferManager.Reclaim==>3==>cycleIndex:1==>geoBuffersKey:Root==>worldNum:1==>"
                           "===>BufferManager.ReclaimRoot==>Name:Root==>cycleIndex:0==>ifStoredGeoNull:False"
                           "==>ifGameObjNull:False==>ifTileNull:True==>worldNum:1==>",
                           0),
              0u)
        << raised;
}

TEST_F(GeoBufferTest, InitializeFillsEveryPoolOnceAndSkipsOtherWorlds) {
    RootTemplate();
    Template(PrefabType::Ground, PrefabName::TileX);
    Template(PrefabType::Ground, PrefabName::TileO);
    Pool(PrefabType::Root, PrefabName::Root, 3);
    Pool(PrefabType::Ground, PrefabName::TileX, 2);
    // Built and added by hand because it needs a world list. Limited to world 7, it must stay
    // unfilled while the current world is 1.
    auto elsewhere = std::make_shared<BufferManager::GeoBuffer>(
        PrefabID(PrefabType::Ground, PrefabName::TileO), 4, std::vector<int>{7});
    BufferManager::geoBuffers().add(PrefabName::TileO, elsewhere);
    BufferManager::debugPreBuffering = true;

    BufferManager::Initialize();
    // Three roots and two ground copies; the four slots meant for the other world add nothing.
    EXPECT_EQ(BufferManager::totalGeosCreated, 5);
    EXPECT_TRUE(log.Contains("BFMN: DEBUG: PrefBuffered 5 geos of 2 types"));
    EXPECT_FALSE(elsewhere->IsFilled);

    log.Clear();
    BufferManager::Initialize();
    // The total belongs to one Initialize call and is not a running sum, so a call that finds
    // nothing to fill leaves 0 and logs nothing, even with the debug flag on.
    EXPECT_EQ(BufferManager::totalGeosCreated, 0);
    EXPECT_EQ(log.entries().size(), 0u);

    // Through the manager a filled pool is skipped quietly and the number of copies made is 0.
    // Calling Fill on the pool itself, as below, logs an error.
    EXPECT_EQ(BufferManager::FillBuffer(PrefabName::TileX), 0);
    BufferManager::geoBuffers().at(PrefabName::TileX)->Fill();
    EXPECT_TRUE(log.Contains("BFMN: ERROR: Attempt to reundantly fill already filled buffer: Ground.TileX"));
}

TEST_F(GeoBufferTest, AMissingTemplateFallsBackToTheOGroundOrFailsThatPoolAlone) {
    Template(PrefabType::Ground, PrefabName::TileX);
    Pool(PrefabType::Ground, PrefabName::TileX1, 2);
    Pool(PrefabType::Ground, PrefabName::TileX, 1);

    // Without TileO the fallback fails: that pool is reported, the next one
    // is filled all the same.
    BufferManager::Initialize();
    EXPECT_TRUE(
        log.Contains("BFMN: ERROR: Prefab Ground.TileX1 is NOT defined in BufferManager.OnEnable()!"));
    // The missing key is TileO, not TileX1: the lookup that threw was the one for the fallback.
    // The two slots exist, but no copy was made.
    EXPECT_TRUE(
        log.Contains("===>BufferManager.FillBuffer==>1==>name:TileX1==>worldNum:1:0==>===>GeoBuffer."
                     "CreateGeo==>0==>PrefabName:TileX1==>TotalAvailable:0==>storedGeoLength2==>worldNum:1"
                     "==>The given key 'TileO' was not present in the dictionary."));
    EXPECT_TRUE(BufferManager::geoBuffers().at(PrefabName::TileX)->IsFilled);
    EXPECT_EQ(BufferManager::totalGeosCreated, 1);

    Template(PrefabType::Ground, PrefabName::TileO);
    // The failed pool was left unfilled, so a later Initialize tries it again and this time
    // succeeds with copies of TileO.
    BufferManager::Initialize();
    auto copy = Take(PrefabType::Ground, PrefabName::TileX1);
    EXPECT_NE(copy->gameObject()->name.find("TileO"), std::string::npos);

    // An entry without a template dumps the entries of its kind.
    (*BufferManager::Prefabs)[PrefabType::Ground][PrefabName::TileX2a] = {};
    Pool(PrefabType::Ground, PrefabName::TileX2a, 1);
    const std::string raised = Raised([] { BufferManager::FillBuffer(PrefabName::TileX2a); });
    EXPECT_EQ(raised.rfind("===>BufferManager.FillBuffer==>1==>name:TileX2a", 0), 0u) << raised;
    EXPECT_TRUE(
        log.Contains("创建TileX2a失败 prefabId.prefabType = Ground : Prefabs[prefabId.prefabType].Count 3"));
    EXPECT_TRUE(log.Contains("Prefabs[prefabId.prefabType] TileX : TileX"));
    EXPECT_TRUE(log.Contains("Prefabs[prefabId.prefabType] TileX2a : null"));
}

TEST_F(GeoBufferTest, TileBoundCopiesGetTheirPartsOnce) {
    // The parts are added out of order, and one more part1 sits outside anim, so the test can tell
    // tree order from number order and shows that the search covers the whole copy.
    Template(PrefabType::Enemy, PrefabName::Crusher, [this](const std::string& path) {
        tree.Add(path + "/anim/part2");
        tree.Add<engine::Animation>(path + "/anim/part1");
        tree.Add(path + "/anim/part10");
        tree.Add(path + "/shadow");
        tree.Add(path + "/altAnim");
        tree.Add<engine::ParticleEmitter>(path + "/particles");
        tree.Add(path + "/pickup/part1");
        tree.Add(path + "/tx_shensuo1");
    });
    Template(PrefabType::Enemy, PrefabName::EnemyExtendTile1,
             [this](const std::string& path) { tree.Add(path + "/tx_shensuo1"); });
    Template(PrefabType::Ground, PrefabName::TileX,
             [this](const std::string& path) { tree.Add(path + "/anim"); });
    auto crushers = Pool(PrefabType::Enemy, PrefabName::Crusher, 2);
    Pool(PrefabType::Enemy, PrefabName::EnemyExtendTile1, 1);
    Pool(PrefabType::Ground, PrefabName::TileX, 1);
    BufferManager::Initialize();

    auto copy = (*crushers->StoredGeo())[0];
    ASSERT_TRUE(BufferManager::additionDic.contains(copy));
    const game::TilePool& parts = *BufferManager::additionDic.at(copy);
    EXPECT_TRUE(parts.AnimTransform == copy->Find("anim"));
    // Every name starting with "part" counts, "particles" too (without a
    // number it sorts last).
    ASSERT_EQ(parts.AnimPartTransforms.size(), 5u);
    // This list keeps tree order, so part2, which was added first, leads it.
    EXPECT_EQ(parts.AnimPartTransforms[0]->gameObject()->name, "part2");
    std::vector<std::string> sorted;
    for (const auto& part : parts.AnimPartTransformsSortByNum) sorted.push_back(part->gameObject()->name);
    // Sorted by the number's value: as plain text, part10 would come before part2.
    EXPECT_EQ(sorted, (std::vector<std::string>{"part1", "part1", "part2", "part10", "particles"}));
    EXPECT_EQ(parts.AnimTransformArr.size(), 1u);
    EXPECT_TRUE(parts.ShadowTransform);
    EXPECT_TRUE(parts.AltAnimTransform);
    EXPECT_FALSE(parts.ShadowAltTransform);
    EXPECT_TRUE(parts.PickupTransform);
    EXPECT_TRUE(parts.AnimParticleSystem);
    EXPECT_FALSE(parts.TileParticle);
    EXPECT_TRUE(parts.ParticeSystems.empty());
    // Of the two "part1" objects the later one holds no clip.
    EXPECT_FALSE(parts.newAnimTrasFromAnimation);

    auto extend = (*BufferManager::geoBuffers().at(PrefabName::EnemyExtendTile1)->StoredGeo())[0];
    // The Crusher has a tx_shensuo1 child too, yet its list is empty, so collecting these depends
    // on the prefab's name and not just on the child.
    EXPECT_EQ(BufferManager::additionDic.at(extend)->ParticeSystems.size(), 1u);
    // Ground pieces are not tile-bound, so they get no entry although this template has an anim
    // child.
    EXPECT_FALSE(BufferManager::additionDic.contains(
        (*BufferManager::geoBuffers().at(PrefabName::TileX)->StoredGeo())[0]));
    // Two crushers and one extend tile. Resetting the crusher pool removes its two entries and
    // leaves one.
    EXPECT_EQ(BufferManager::additionDic.size(), 3u);

    // A reset destroys the copies and forgets their parts.
    crushers->Reset();
    EXPECT_FALSE(crushers->IsFilled);
    EXPECT_FALSE(copy);
    EXPECT_EQ(BufferManager::additionDic.size(), 1u);

    // Cleared, a pool has no slots to fill.
    crushers->Clear();
    // Reset keeps the slots and Clear drops them, so the fill fails with a slot length of 0 in its
    // message.
    const std::string raised = Raised([&] { crushers->Fill(); });
    EXPECT_NE(raised.find("==>TotalAvailable:2==>storedGeoLength0==>"), std::string::npos) << raised;
}

TEST_F(GeoBufferTest, ATileBoundTemplateWithoutChildrenStillGetsItsParts) {
    Template(PrefabType::Bean, PrefabName::Normal);
    Pool(PrefabType::Bean, PrefabName::Normal, 1);
    BufferManager::Initialize();
    // A template without children logs this, but the copy is still entered in additionDic, so a
    // lookup by copy finds its parts.
    EXPECT_TRUE(log.Contains("Woo"));
    EXPECT_EQ(BufferManager::additionDic.size(), 1u);
}

TEST_F(GeoBufferTest, ParkingTracesTheInspectedCopy) {
    // Parking logs a trace for copies of the prefab named here, so the Roller must stay silent.
    game::QvTest::Instance()->test_prefab_name = "Crusher";
    Template(PrefabType::Enemy, PrefabName::Crusher);
    Template(PrefabType::Enemy, PrefabName::Roller);
    Pool(PrefabType::Enemy, PrefabName::Crusher, 1);
    Pool(PrefabType::Enemy, PrefabName::Roller, 1);
    BufferManager::Initialize();
    // A new copy is parked as soon as it is made, so filling the pool of one already leaves one
    // trace before any take.
    EXPECT_EQ(log.Count(LogSeverity::Error, "回收 Crusher(Clone) : "), 1);
    EXPECT_EQ(log.Count(LogSeverity::Error, "回收 Roller"), 0);
    auto crusher = Take(PrefabType::Enemy, PrefabName::Crusher);
    crusher->SetParent(tree.Add<FakeTile>("Track/Tile")->transform());
    BufferManager::HoldGeo(crusher, true);
    EXPECT_TRUE(log.Contains("回收 Crusher(Clone) : True--->tile = null)False--->"));

    // An empty copy is reported in the log and does not throw.
    BufferManager::ParentToGroup({}, true);
    EXPECT_TRUE(log.Contains("BFMN: ERROR: Attempted to parent Null geo to Buffer Parent Group"));
}

}  // namespace
