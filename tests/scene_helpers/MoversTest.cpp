#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <iterator>
#include <string>
#include <utility>

#include "ball/Ball.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "run/GameHud.h"
#include "scene_helpers/IconMover.h"
#include "scene_helpers/QvFollowItem.h"
#include "tiles/Tile.h"

using engine::Ref;
using engine::Transform;
using engine::Vector3;
using game::QvFollowItem;

namespace {
// Angles read back in [0, 360); tilts are easier to read signed.
float Signed(float degrees) {
    return degrees > 180 ? degrees - 360 : degrees;
}

class QvFollowItemTest : public ::testing::Test {
protected:
    engine::test::TreeBuilder tree;
    Ref<Transform> root, geometry;
    Ref<QvFollowItem> follow;

    void SetUp() override { game::Ball::Position = Vector3(); }

    // A tile whose root stands at row y, with the chain of the follow item's
    // template and a geometry resting at the tile's place.
    void MakeTile(float y) {
        root = tree.Add("Tile", {.position = {0, y, 0}})->transform();
        auto tile = root->gameObject()->AddComponent<game::Tile>();
        follow = tree.Add<QvFollowItem>("Tile/FollowItem");
        follow->targetTile = tree.Add("Tile/FollowItem/Pivot");
        follow->rotateNodeTilePos = tree.Add("Tile/FollowItem/Pivot/rotateNodeTilePos");
        follow->moveNodeSrcPos = tree.Add("Tile/FollowItem/Marker");
        tile->followItem = follow;
        geometry = tree.Add("Tile/Geometry", {.euler = {30, 20, 0}})->transform();
        follow->moveNodeSrcPos->transform()->SetPosition(geometry->position());
        follow->moveNodeSrc = geometry;
    }
    // The rotating node carries the bend.
    float Tilt() const { return Signed(follow->rotateNodeTilePos->transform()->localEulerAngles().x); }
};
}  // namespace

TEST_F(QvFollowItemTest, TiltGrowsWithTheDistanceAhead) {
    struct Case {
        float tileY, tilt;
    } cases[] = {{10, -45}, {6, -27}, {5.5f, -13.5f}, {5, 0}, {2, 0}, {-3, 0}};
    for (const auto& c : cases) {
        MakeTile(c.tileY);
        follow->check();
        EXPECT_NEAR(Tilt(), c.tilt, 1e-3f) << c.tileY;
        EXPECT_EQ(geometry->parent(), follow->rotateNodeTilePos->transform());
        // Its own x turn is cleared: the pivot's tilt is the only one.
        EXPECT_NEAR(Signed(geometry->localEulerAngles().x), 0, 1e-3f);
        EXPECT_NEAR(geometry->localEulerAngles().y, 20, 1e-3f);
        EXPECT_TRUE(geometry->position() == Vector3(0, c.tileY, 0) || c.tilt != 0);
        root->gameObject()->SetActive(false);
        engine::Destroy(root->gameObject());
    }
}

TEST_F(QvFollowItemTest, PivotStopsFollowingAFallingBall) {
    MakeTile(10);
    game::Ball::Position = Vector3(1, 2, 3);
    follow->check();
    // The geometry turns about the ball's place, held at a height of 1.
    const Vector3 pivot(1, 2, 1);
    const Vector3 expected = pivot + engine::Quaternion::Euler(-45, 0, 0) * (Vector3(0, 10, 0) - pivot);
    EXPECT_LT(Vector3::Distance(geometry->position(), expected), 1e-4f);

    // Without the geometry or a node of the chain the step does nothing.
    const Ref<Transform> carrier = follow->rotateNodeTilePos->transform();
    carrier->SetLocalPosition(Vector3());
    follow->moveNodeSrcPos = {};
    follow->check();
    EXPECT_TRUE(carrier->localPosition() == Vector3());
}

TEST_F(QvFollowItemTest, StepsEveryFrameOrOncePerStart) {
    MakeTile(10);
    tree.Frame();
    EXPECT_EQ(geometry->parent(), root) << "not started";
    follow->startRun();
    tree.Frames(2);
    EXPECT_TRUE(follow->runUpdate);
    EXPECT_EQ(geometry->parent(), follow->rotateNodeTilePos->transform());

    follow->autoRunUpdate = false;
    tree.Frame();
    EXPECT_FALSE(follow->runUpdate);
    follow->startRun();
    tree.Frame();
    EXPECT_FALSE(follow->runUpdate);
}

namespace {
// The same pose to a float's rounding over a few levels of the tree.
::testing::AssertionResult SamePose(const Ref<Transform>& a, const Ref<Transform>& b) {
    const float apart = Vector3::Distance(a->position(), b->position());
    const float turn = std::fabs(std::fabs(engine::Quaternion::Dot(a->rotation(), b->rotation())) - 1);
    if (apart < 1e-4f && turn < 1e-5f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a->gameObject()->name << " " << apart << " apart, turn " << turn;
}

// The chain of a tile under a turned, scaled track parent, so that every
// level of the chain rounds.
struct ChainTile {
    Ref<Transform> pivot, carrier, marker, geometry;
    Ref<QvFollowItem> follow;

    ChainTile(engine::test::TreeBuilder& tree, const std::string& name) {
        tree.Add(name, {.position = {0.3f, 1.7f, -0.2f}, .euler = {3, 11, 7}, .scale = {1.5f, 1, 0.5f}});
        tree.Add(name + "/Tile", {.position = {2.25f, 13.1f, 0.4f}});
        follow = tree.Add<QvFollowItem>(name + "/Tile/FollowItem");
        follow->targetTile = tree.Add(name + "/Tile/FollowItem/Pivot");
        follow->rotateNodeTilePos = tree.Add(name + "/Tile/FollowItem/Pivot/rotateNodeTilePos");
        follow->moveNodeSrcPos = tree.Add(name + "/Tile/FollowItem/Marker");
        geometry = tree.Add(name + "/Tile/Geometry", {.position = {0.1f, 0.2f, 0.3f}, .euler = {30, 20, 5}})
                       ->transform();
        tree.Add(name + "/Tile/Geometry/Part", {.position = {0.5f, 0, 0}});
        pivot = follow->targetTile->transform();
        carrier = follow->rotateNodeTilePos->transform();
        marker = follow->moveNodeSrcPos->transform();
        marker->SetPosition(geometry->position());
        follow->moveNodeSrc = geometry;
    }

    // The step of the effect as its nodes first worked it out: the pivot at
    // the ball, the rotating node at the marker, the geometry levelled, then
    // the pivot tilted.
    void StepInTurn(Vector3 ball) const {
        if (ball.z > 1) ball.z = 1;
        pivot->SetPosition(ball);
        pivot->SetLocalRotation(engine::Quaternion::identity());
        if (geometry->parent() != carrier) {
            geometry->SetParent(carrier, true);
            carrier->SetPosition(marker->position());
            geometry->SetLocalPosition(Vector3());
        } else {
            carrier->SetPosition(marker->position());
        }
        const Vector3 euler = geometry->eulerAngles();
        geometry->SetEulerAngles(Vector3(0, euler.y, euler.z));
        const float d = pivot->localPosition().y;
        float angle = 0;
        if (d < follow->distanceValue) {
            angle = (d - follow->distanceValue) * follow->angle_value * follow->scaleAngle;
            if (angle < follow->max_angle_valule) angle = follow->max_angle_valule;
        }
        pivot->SetLocalRotation(engine::Quaternion::Euler(Vector3(angle, 0, 0)));
    }
};
}  // namespace

TEST_F(QvFollowItemTest, StepsGiveThePosesOfTheWritesInTurn) {
    const ChainTile stepped(tree, "A"), inTurn(tree, "B");
    // The ball rolls up to the tile and past it (the tilt goes from clamped
    // to none); once the geometry is turned by someone else between steps.
    for (int i = 0; i < 40; ++i) {
        const Vector3 ball(0.37f * static_cast<float>(i % 3), -9.0f + 0.61f * static_cast<float>(i), 1.3f);
        game::Ball::Position = ball;
        if (i == 20) {
            stepped.geometry->SetLocalEulerAngles({10, 40, 2});
            inTurn.geometry->SetLocalEulerAngles({10, 40, 2});
        }
        stepped.follow->check();
        inTurn.StepInTurn(ball);
        EXPECT_TRUE(SamePose(stepped.geometry, inTurn.geometry)) << i;
        EXPECT_TRUE(SamePose(stepped.geometry->GetChild(0), inTurn.geometry->GetChild(0))) << i;
    }
}

// The frame's pass keeps what it checked of a chain and lets a flat tile
// rest, out of the pass, until something it reads changes: through every
// such change the pass leaves the nodes as a check of its own every frame
// does, to the bit.
TEST_F(QvFollowItemTest, ThePassPlacesTheNodesAsACheckEveryFrameThroughEveryChange) {
    const ChainTile passed(tree, "A"), checked(tree, "B");
    checked.follow->enabled = false;  // out of the pass: checked by hand
    for (const ChainTile* tile : {&passed, &checked}) tile->follow->startRun();
    const auto same = [](const Ref<Transform>& a, const Ref<Transform>& b) {
        const Vector3 p = a->localPosition(), q = b->localPosition();
        const engine::Quaternion r = a->localRotation(), t = b->localRotation();
        return std::memcmp(&p, &q, sizeof p) == 0 && std::memcmp(&r, &t, sizeof r) == 0 && a->parent() &&
               b->parent() && a->parent()->gameObject()->name == b->parent()->gameObject()->name;
    };
    // What happens to both tiles before a frame's step: a change from
    // outside at some frames; the ball rolls up past the tile, goes back
    // and rolls on again.
    const std::function<void(const ChainTile&)> changes[] = {
        [](const ChainTile& t) {
            t.geometry->SetLocalEulerAngles({10, 40, 2});
        },
        [](const ChainTile& t) {
            t.marker->SetLocalPosition(t.marker->localPosition() + Vector3(0, 0.25f, 0));
        },
        [](const ChainTile& t) {
            t.pivot->parent()->parent()->SetLocalPosition({2.25f, 12.6f, 0.4f});
        },
        [](const ChainTile& t) {
            t.pivot->root()->SetLocalEulerAngles({3, 12, 7});
        },
        [](const ChainTile& t) {
            t.follow->stopLogic();
            t.follow->moveNodeSrc = t.geometry;
            t.follow->startRun();
        },
    };
    const int changeAt[] = {34, 36, 44, 52, 58};
    float y = -9;
    for (int i = 0; i < 70; ++i) {
        y += (i >= 38 && i < 42) ? -1.5f : 0.61f;
        game::Ball::Position = Vector3(0.37f * static_cast<float>(i % 3), y, 1.3f);
        for (size_t c = 0; c < std::size(changeAt); ++c)
            if (i == changeAt[c])
                for (const ChainTile* tile : {&passed, &checked}) changes[c](*tile);
        QvFollowItem::StepAll();
        checked.follow->check();
        EXPECT_TRUE(same(passed.carrier, checked.carrier)) << i;
        EXPECT_TRUE(same(passed.geometry, checked.geometry)) << i;
        EXPECT_TRUE(SamePose(passed.geometry->GetChild(0), checked.geometry->GetChild(0))) << i;
    }
}

TEST_F(QvFollowItemTest, ReleaseGivesTheGeometryBackToTheTile) {
    MakeTile(10);
    follow->check();
    QvFollowItem::ReleaseOfFirstHasTile(geometry);
    EXPECT_EQ(geometry->parent(), root);
    EXPECT_TRUE(geometry->position() == Vector3(0, 10, 0));
    EXPECT_TRUE(geometry->localEulerAngles() == Vector3());
    EXPECT_FALSE(follow->moveNodeSrc);
    EXPECT_FALSE(follow->runUpdate);
    follow->stopLogic();
    EXPECT_EQ(geometry->parent(), root);

    // Geometry hanging straight under the tile's root is found there too.
    follow->moveNodeSrc = geometry;
    follow->startRun();
    QvFollowItem::ReleaseOfFirstHasTile(geometry);
    EXPECT_FALSE(follow->moveNodeSrc);
    EXPECT_FALSE(follow->runUpdate);

    engine::test::LogCapture log;
    QvFollowItem::ReleaseOfFirstHasTile({});
    EXPECT_EQ(log.Count(engine::LogSeverity::Error, "tf = null"), 1);
    QvFollowItem::ReleaseOfFirstHasTile(root);
    QvFollowItem::ReleaseOfFirstHasTile(tree.Add("Loose/rotateNodeTilePos/Geo")->transform());
}

namespace {
class IconMoverTest : public ::testing::Test {
protected:
    engine::test::TreeBuilder tree;

    void TearDown() override {
        game::GameHud::crowns = {};
        game::GameHud::balls = {};
        game::GameHud::shields = {};
    }
    Ref<game::IconMover> Icon(int type) {
        auto icon = tree.Add<game::IconMover>("Icon" + std::to_string(type));
        icon->type = type;
        icon->transform()->SetLocalScale(Vector3(10, 10, 1));
        return icon;
    }
};
}  // namespace

TEST_F(IconMoverTest, FliesToItsCounterAndHidesThere) {
    game::GameHud::crowns = tree.Add("Hud/Crowns", {.position = {-10, 0, 0}})->transform();
    game::GameHud::balls = tree.Add("Hud/Balls", {.position = {10, 0, 0}})->transform();
    auto icon = Icon(1);
    tree.Frame(0.02);
    EXPECT_EQ(icon->Target, game::GameHud::balls);
    EXPECT_NEAR(icon->transform()->position().x, 0.8f, 1e-5f);
    EXPECT_NEAR(icon->transform()->localScale().x, 10 - 9.4f * 0.08f, 1e-5f);
    EXPECT_TRUE(icon->gameObject()->activeSelf());

    tree.Frame(0.25);
    EXPECT_TRUE(icon->transform()->position() == Vector3(10, 0, 0));
    EXPECT_TRUE(icon->transform()->localScale() == Vector3(0.6f, 0.6f, 1));
    EXPECT_FALSE(icon->gameObject()->activeSelf());

    auto crown = Icon(0);
    tree.Frame(0.3);
    EXPECT_FALSE(crown->gameObject()->activeSelf());

    auto stray = Icon(7);
    tree.Frame(0.3);
    EXPECT_FALSE(stray->Target);
    EXPECT_TRUE(stray->gameObject()->activeSelf());
    EXPECT_TRUE(stray->transform()->position() == Vector3());
}
