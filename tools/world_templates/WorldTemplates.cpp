#include "WorldTemplates.h"

#include "BallTemplate.h"
#include "EffectTemplates.h"
#include "MoverTemplates.h"
#include "RoleBodies.h"
#include "SceneryTemplates.h"
#include "SetPieceTemplates.h"
#include "StackTemplates.h"
#include "TemplateParts.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

#include "numeric/EnumUtils.h"
#include "track/BufferManager.h"
#include "track/GeoBuffer.h"
#include "track/PoolManager.h"

namespace tools::templates {

namespace {

using game::PrefabName;
using game::PrefabType;
using V = engine::Vector3;

}  // namespace

// ---- parts shared by several templates ----

Node OnGround(std::string name, float size, std::string_view material, Frame frame) {
    Node node(std::move(name));
    if (frame == Frame::Upright)
        node.At({0, 0.01f, 0}).Turned({90, 0, 0});
    else
        node.At({0, 0, -0.01f});
    return std::move(node.Scaled({size, size, 1}).Drawn(Shape::Quad, material));
}

Node Sound(std::string name, std::string_view effect) {
    return std::move(
        Node(std::move(name))
            .With("AudioSource", {{"clip", Node::Asset("Base/World/Sounds/" + std::string(effect))},
                                  {"playOnAwake", false},
                                  {"loop", false}}));
}

void AddStates(Node& node, Shape shape, V scale, std::string_view material, int count) {
    for (int i = 1; i <= count; ++i) {
        Node state("state0" + std::to_string(i));
        state.At({0, 0, -0.02f}).Scaled(scale).Drawn(shape, material);
        node.Child(std::move(state));
    }
}

Node Obstacle(std::string name, Node anim, Frame frame) {
    Node root(std::move(name));
    root.Child(std::move(anim));
    root.Child(OnGround("shadow", 0.8f, "General", frame));
    root.Child(Sound("sound", "Obstacle"));
    root.Child(Sound("altSound", "Obstacle"));
    return root;
}

Node Part(std::string name, Shape shape, V position, V scale, std::string_view material) {
    return std::move(Node(std::move(name)).At(position).Scaled(scale).Drawn(shape, material));
}

namespace {

// ---- the templates by kind ----

Node Ground(std::string name, const std::string& shape) {
    return std::move(Node(std::move(name)).Drawn(GroundMeshPath(shape), "General"));
}

Node JumpGround(std::string name) {
    Node root = std::move(Node(std::move(name)).Drawn(Shape::Slab, "General"));
    AddStates(root, Shape::Quad, {0.6f, 0.6f, 1}, "Finish", 2);
    return root;
}

Node TileRoot(std::string name) {
    return std::move(Node(std::move(name)).With("Tile"));
}

Node Gem(std::string name) {
    Node pickup("pickup");
    pickup.Child(Part("gem", Shape::Gem, {0, 0.55f, 0}, {0.45f, 0.45f, 0.45f}, "Pickup"));
    return std::move(Node(std::move(name)).Child(std::move(pickup)));
}

// A crown, or the random box that may stand in its place.
Node Crown(std::string name) {
    Node crown("crownpart");
    crown.At({0, 0.55f, 0})
        .Child(Part("band", Shape::Cylinder, {0, 0, 0}, {0.5f, 0.1f, 0.5f}, "Pickup"))
        .Child(Part("point1", Shape::Gem, {-0.18f, 0.2f, 0}, {0.16f, 0.3f, 0.16f}, "Pickup"))
        .Child(Part("point2", Shape::Gem, {0, 0.24f, 0}, {0.16f, 0.36f, 0.16f}, "Pickup"))
        .Child(Part("point3", Shape::Gem, {0.18f, 0.2f, 0}, {0.16f, 0.3f, 0.16f}, "Pickup"));
    Node box = Part("boxpart", Shape::Cube, {0, 0.5f, 0}, {0.45f, 0.45f, 0.45f}, "Props");
    box.Inactive();
    Node pickup("pickup");
    pickup.Child(std::move(crown)).Child(std::move(box));
    return std::move(Node(std::move(name)).Child(std::move(pickup)));
}

Node PickupText(std::string name) {
    return std::move(Node(std::move(name))
                         .At({0, 0, -0.8f})
                         .With("TextMesh", {{"text", "+1"},
                                            {"color", "#FFFFFFFF"},
                                            {"characterSize", 0.1f},
                                            {"fontSize", 48},
                                            {"anchor", "MiddleCenter"},
                                            {"alignment", "Center"}}));
}

// The gift figure of the winter themes, which flies ahead of the ball: a
// red-coated bearer with a white beard and a pointed hat, carrying a gift,
// bobbing and rocking by its clip "anim1" (track space: z down).
constexpr const char* kGiftClip = "Base/World/Clips/Gift_anim1";
constexpr float kGiftBob = 0.18f, kGiftRock = 12, kGiftBeat = 0.9f;

Node Gift(std::string name) {
    Node figure("level_33_shengdanlaoren002");
    figure.With("Animation",
                {{"clips", Json::array({Node::Asset(kGiftClip)})}, {"playAutomatically", false}});
    figure.Child(Part("coat", Shape::Sphere, {0, 0, -0.55f}, {0.7f, 0.6f, 0.75f}, "Roles/Red"))
        .Child(Part("belt", Shape::Cylinder, {0, 0, -0.5f}, {0.72f, 0.05f, 0.62f}, "Roles/Ink"))
        .Child(Part("head", Shape::Sphere, {0, 0, -1.05f}, {0.36f, 0.36f, 0.36f}, "Roles/Bandage"))
        .Child(Part("beard", Shape::Sphere, {0, -0.12f, -0.92f}, {0.34f, 0.22f, 0.3f}, "Roles/White"))
        .Child(std::move(
            Part("hat", Shape::Gem, {0, 0, -1.32f}, {0.32f, 0.42f, 0.32f}, "Roles/Red").Turned({90, 0, 0})))
        .Child(Part("bobble", Shape::Sphere, {0, 0, -1.55f}, {0.12f, 0.12f, 0.12f}, "Roles/White"))
        .Child(Part("box", Shape::Cube, {0.42f, -0.1f, -0.6f}, {0.34f, 0.34f, 0.34f}, "Props"))
        .Child(Part("ribbon", Shape::Cube, {0.42f, -0.1f, -0.6f}, {0.36f, 0.08f, 0.36f}, "Pickup"));
    Node offset("Offset");
    offset.Child(std::move(figure));
    Node root(std::move(name));
    root.Child(std::move(offset));
    return root;
}

Node FinishLine(std::string name) {
    Node root(std::move(name));
    root.Child(Part("line", Shape::Cube, {0, 0, -0.02f}, {5, 0.25f, 0.04f}, "Finish"));
    root.Child(Part("postLeft", Shape::Cube, {-2.55f, 0, -0.6f}, {0.1f, 0.1f, 1.2f}, "Finish"));
    root.Child(Part("postRight", Shape::Cube, {2.55f, 0, -0.6f}, {0.1f, 0.1f, 1.2f}, "Finish"));
    return root;
}

// The plain ball's body, resting on the ground at the ball's height of -0.5:
// a body for each detail level (the weakest devices' "BallQuad" is a quad
// in the quad's unlit material, which shows its theme's painted ball, tipped
// back to face the run's camera behind and above it), the groups the ball
// squashes and turns at scale one, and the pieces it explodes into (hidden
// until then), each turned its own way.
Node DefaultBallBody(std::string name) {
    const V centre{0, 0, 0.1f};
    const V size{0.8f, 0.8f, 0.8f};
    // The camera sees the ball from about 48 degrees above the track.
    constexpr float kQuadFacing = -42;
    Node ballQuad = Part("BallQuad", Shape::Quad, {}, {size.x, size.y, 1}, "BallQuad");
    ballQuad.Turned({kQuadFacing, 0, 0});
    Node quad("QuadGroup");
    quad.At(centre).Child(std::move(ballQuad));
    Node geo("GeoGroup");
    geo.At(centre)
        .Child(Part("BallGeo_LowPoly", Shape::Sphere, {}, size, "Ball"))
        .Child(Part("BallGeo_HighPoly", Shape::Sphere, {}, size, "Ball"));
    Node fragments("FragmentsGroup");
    fragments.At(centre).Inactive();
    const V turns[] = {{0, 0, 0}, {45, 0, 0}, {0, 45, 0}, {0, 0, 45}, {30, 60, 0}, {60, 0, 30}};
    int piece = 0;
    for (const V turn : turns)
        fragments.Child(
            std::move(Part("fragment" + std::to_string(++piece), Shape::Cube, {}, {0.3f, 0.3f, 0.3f}, "Ball")
                          .Turned(turn)));
    Node root(std::move(name));
    root.Child(std::move(quad)).Child(std::move(geo)).Child(std::move(fragments));
    return root;
}

// The portal's clips: its opening ("anim002": the disc and its glow open
// out) and its idle ("anim003": the glow breathes).
constexpr const char* kPortalClips[] = {"Base/World/Clips/Portal_anim002", "Base/World/Clips/Portal_anim003"};

Node Portal(std::string name) {
    Node anim("anim");
    // A disc facing along the track: the gate stands up at the end, and
    // lies flat at a start (its component turns it). The component places
    // the part half a tile to the side and back of the portal's spot (and,
    // turned at a start, that far down), so the disc sits that much the
    // other way: on the track's middle, and at a start just above the ground.
    const V disc{-0.5f, 0.52f, -0.6f};
    anim.Child(Part("ring", Shape::Cylinder, disc, {1.1f, 0.03f, 1.1f}, "Portal"));
    anim.Child(Part("glow", Shape::Sphere, disc, {0.8f, 0.05f, 0.8f}, "Particle"));
    Node end("end");
    end.Child(Part("arch", Shape::Cube, {0, 0, -1.2f}, {1.4f, 0.1f, 0.1f}, "Portal"));
    Node root(std::move(name));
    root.With("Animation",
              {{"clips", Json::array({Node::Asset(kPortalClips[0]), Node::Asset(kPortalClips[1])})}});
    root.With("PortalAnim", {{"AnimTransform", Node::RefTo("anim")},
                             {"EndTransforms", Json::array({Node::RefTo("end")})},
                             {"CommonAnim", Node::RefTo(root.name(), "Animation")}});
    root.Child(std::move(anim)).Child(std::move(end));
    return root;
}

// The pooled sound object a tile plays a sound of the run's table through
// (the tile gives it the clip).
Node SoundObject(std::string name) {
    return std::move(Node(std::move(name)).With("AudioSource", {{"playOnAwake", false}, {"loop", false}}));
}

}  // namespace

Node Stack(std::string name, int parts, float width, float height, Shape topShape) {
    Node anim("anim");
    for (int i = 1; i <= parts; ++i) {
        const bool top = i == parts;
        anim.Child(Part(
            "part" + std::to_string(i), top ? topShape : Shape::Cube,
            {0, height * (static_cast<float>(i) - 0.5f), 0},
            top && topShape != Shape::Cube ? V{width * 3, width * 3, width * 3} : V{width, height, width}));
    }
    return Obstacle(std::move(name), std::move(anim));
}

Node Hammer(std::string name) {
    Node head("head");
    head.At({0, 1.3f, 0})
        .Child(Part("arm", Shape::Cube, {1, 0, 0}, {2, 0.12f, 0.12f}))
        .Child(Part("striker", Shape::Cube, {2, 0, 0}, {0.5f, 0.5f, 0.5f}));
    Node anim("anim");
    anim.Child(Part("post", Shape::Cylinder, {0, 0.65f, 0}, {0.2f, 0.65f, 0.2f})).Child(std::move(head));
    return Obstacle(std::move(name), std::move(anim), Frame::Upright);
}

Node Slasher(std::string name) {
    Node blade("altAnim");
    blade.At({0, 0.35f, 0}).Child(Part("blade", Shape::Cube, {0.5f, 0, 0}, {1, 0.08f, 0.25f}));
    Node anim("anim");
    anim.Child(Part("hub", Shape::Cylinder, {0, 0.2f, 0}, {0.25f, 0.2f, 0.25f})).Child(std::move(blade));
    return Obstacle(std::move(name), std::move(anim), Frame::Upright);
}

Node Tower(std::string name) {
    Node anim("anim");
    for (int i = 1; i <= 4; ++i)
        anim.Child(Part("part" + std::to_string(i), Shape::Cube, {0, 0.5f * static_cast<float>(i) - 0.25f, 0},
                        {0.7f - 0.1f * static_cast<float>(i), 0.5f, 0.7f - 0.1f * static_cast<float>(i)}));
    for (int i = 5; i <= 16; ++i) {
        const float level = static_cast<float>((i - 5) / 4);
        Node arm = Part("part" + std::to_string(i), Shape::Cube, {0, 0.4f + 0.5f * level, 0},
                        {0.9f, 0.06f, 0.06f}, "Props");
        arm.Turned({0, 90.0f * static_cast<float>((i - 5) % 4), 0});
        anim.Child(std::move(arm));
    }
    anim.Child(Part("part17", Shape::Sphere, {0, 2.2f, 0}, {0.35f, 0.35f, 0.35f}, "Pickup"));
    return Obstacle(std::move(name), std::move(anim));
}

Node RadioTower(std::string name) {
    Node sparks("Particle System");
    sparks.At({0, 1.6f, 0})
        .With("ParticleEmitter", {{"emit", false}, {"minSize", 0.06f}, {"maxSize", 0.14f}})
        .With("ParticleAnimator");
    Node pulse("RadioPulse");
    pulse.Child(std::move(sparks));
    Node anim("anim");
    anim.Child(Part("mast", Shape::Cylinder, {0, 0.8f, 0}, {0.15f, 0.8f, 0.15f}));
    anim.Child(Part("dish", Shape::Sphere, {0, 1.6f, 0}, {0.4f, 0.4f, 0.4f}, "Props"));
    anim.Child(std::move(pulse));
    return Obstacle(std::move(name), std::move(anim), Frame::Upright);
}

Node Floater(std::string name) {
    Node anim("anim");
    anim.Child(Part("part1", Shape::Sphere, {0, 0.5f, 0}, {0.7f, 0.7f, 0.7f}));
    anim.Child(Part("part2", Shape::Cube, {0, 0.5f, 0.32f}, {0.2f, 0.2f, 0.1f}, "Props"));
    Node root = Obstacle(std::move(name), std::move(anim));
    root.Child(OnGround("shadowAlt", 0.8f, "General"));
    return root;
}

Node Spotlight(std::string name) {
    Node anim("anim");
    anim.Child(Part("pole", Shape::Cylinder, {0, 0.6f, 0}, {0.1f, 0.6f, 0.1f}));
    anim.Child(Part("lamp", Shape::Sphere, {0, 1.25f, 0}, {0.35f, 0.35f, 0.35f}, "Pickup"));
    return Obstacle(std::move(name), std::move(anim), Frame::Upright);
}

Node PalmTree(std::string name) {
    Node anim("anim");
    for (int i = 1; i <= 10; ++i)
        anim.Child(Part("part" + std::to_string(i), Shape::Cylinder, {0, 0.15f * static_cast<float>(i), 0},
                        {0.18f, 0.075f, 0.18f}));
    for (int i = 11; i <= 14; ++i) {
        Node leaf =
            Part("part" + std::to_string(i), Shape::Cube, {0, 1.6f, 0}, {1.1f, 0.05f, 0.25f}, "Props");
        leaf.Turned({0, 45.0f * static_cast<float>(i - 11), 0});
        anim.Child(std::move(leaf));
    }
    return Obstacle(std::move(name), std::move(anim));
}

Node Pyramid(std::string name) {
    Node anim("anim");
    anim.Child(Part("part1", Shape::Gem, {0, 0.5f, 0}, {1.2f, 1, 1.2f}));
    Node root = Obstacle(std::move(name), std::move(anim), Frame::Upright);
    root.Child(Node("altAnim"));
    return root;
}

namespace {

Node Arrow(std::string name, std::string_view material) {
    Node root(std::move(name));
    AddStates(root, Shape::Gem, {0.5f, 0.5f, 0.02f}, material, 2);
    return root;
}

// The checkpoint wall, standing at the track's middle one row past its
// checkpoint: a line across the ground and one overhead between two posts,
// each drawn out from the middle by its scale tween as the ball comes near;
// the marker that lights the ball's tile when it passes (its sparks under
// it), and the sound of the pass.
Node CheckpointWall(std::string name) {
    const auto line = [](std::string lineName, float height) {
        Node node(std::move(lineName));
        node.At({0, 0, height})
            .With("ui::TweenScale",
                  {{"from", {0, 1, 1}}, {"to", {1, 1, 1}}, {"duration", 0.4f}, {"method", "EaseOut"}})
            .Child(Part("bar", Shape::Cube, {0, 0, 0}, {5, 0.12f, 0.06f}, "Finish"));
        return node;
    };
    Node marker("tx_chenkpoint_after");
    // The sparks fly up from the lit tile and fall back: a burst, and a few
    // more for a moment after it.
    Node sparks = BurstNode("lizi", {.color = "#FFF2A0FF",
                                     .count = 36,
                                     .speed = 2.8f,
                                     .size = 0.24f,
                                     .lifetime = 0.7f,
                                     .rate = 30,
                                     .duration = 0.3f});
    marker.Child(OnGround("glow", 0.9f, "Pickup")).Child(std::move(sparks.At({0, 0, -0.3f})));
    Node root(std::move(name));
    root.Child(line("line (1)", -0.03f)).Child(line("line (2)", -1.4f));
    root.Child(Part("postLeft", Shape::Cube, {-2.55f, 0, -0.7f}, {0.1f, 0.1f, 1.4f}, "Finish"));
    root.Child(Part("postRight", Shape::Cube, {2.55f, 0, -0.7f}, {0.1f, 0.1f, 1.4f}, "Finish"));
    root.Child(std::move(marker)).Child(Sound("sound", "Checkpoint"));
    return root;
}

// ---- the table ----

}  // namespace

// The ground shapes as the segment builder chooses them, unturned: the
// turns it gives a tile are quarter turns clockwise seen from above (Top to
// Right), so each outline here is the shape's at no turn.
const std::vector<GroundShape>& GroundShapes() {
    using P = PrefabName;
    // top, right, bottom, left; topRight, bottomRight, bottomLeft, topLeft
    static const std::vector<GroundShape> shapes = {
        {P::TileX, "X", {true, true, true, true, true, true, true, true}},
        {P::TileX1, "X1", {true, true, true, true, false, true, true, true}},
        {P::TileX2a, "X2a", {true, true, true, true, false, false, true, true}},
        {P::TileX2b, "X2b", {true, true, true, true, false, true, false, true}},
        {P::TileX3, "X3", {true, true, true, true, true, false, false, false}},
        {P::TileX4, "X4", {true, true, true, true, false, false, false, false}},
        {P::TileT, "T", {false, true, true, true, true, true, true, true}},
        {P::TileT1a, "T1a", {false, true, true, true, true, false, true, true}},
        {P::TileT1b, "T1b", {false, true, true, true, true, true, false, true}},
        {P::TileT2, "T2", {false, true, true, true, true, false, false, true}},
        {P::TileL, "L", {false, false, true, true, true, true, true, true}},
        {P::TileL1, "L1", {false, false, true, true, true, true, false, true}},
        {P::TileI, "I", {false, true, false, true, true, true, true, true}},
        {P::TileD, "D", {true, false, false, false, true, true, true, true}},
        {P::TileO, "O", {false, false, false, false, true, true, true, true}},
    };
    return shapes;
}

namespace {

using Entry = TemplateEntry;

// The templates made by their own builders: the track's, the pickups' and
// effects' and the theme forms'.
std::vector<Entry> FormEntries() {
    using P = PrefabName;
    std::vector<Entry> entries = {
        {P::Root, TileRoot},
        {P::PickupBig, Gem},
        {P::PickupStar, Crown},
        {P::pickupCrown, Crown},
        {P::PickupText, PickupText},
        {P::Ball, BallTemplate},
        {P::GIFT_08, Gift},
        {P::FinishLine, FinishLine},
        {P::Portal, Portal},
        {P::Sound, SoundObject},
        {P::Normal, JumpGround},
        {P::Laser, Laser},
        {P::ArrowMover, [](std::string n) { return Arrow(std::move(n), "Mover"); }},
        {P::ArrowMoverAuto, [](std::string n) { return Arrow(std::move(n), "MoverAuto"); }},
        {P::TreePalmAlt, PalmTree},
        {P::PyramidMid, Pyramid},
        {P::Them14TreeSmall2,
         [](std::string n) { return Stack(std::move(n), 2, 0.2f, 0.4f, Shape::Sphere); }},
        {P::Riser, [](std::string n) { return Stack(std::move(n), 3, 0.9f, 0.33f, Shape::Cube); }},
        {P::Crusher, Crusher},
        {P::Roller, Roller},
        {P::Pounder, Hammer},
        {P::BinaryMini, Slasher},
        {P::Slasher, Slasher},
        {P::Tower, Tower},
        {P::RadioTower, RadioTower},
        {P::Floater, Floater},
        {P::TreeTall, [](std::string n) { return Stack(std::move(n), 3, 0.25f, 0.6f, Shape::Sphere); }},
        {P::TreeSmall1, [](std::string n) { return Stack(std::move(n), 2, 0.2f, 0.35f, Shape::Sphere); }},
        {P::TreeSmall2, [](std::string n) { return Stack(std::move(n), 2, 0.22f, 0.45f, Shape::Gem); }},
        {P::Spotlight, Spotlight},
    };
    for (const GroundShape& ground : GroundShapes()) {
        const std::string shape = ground.shape;
        entries.push_back({ground.name, [shape](std::string n) { return Ground(std::move(n), shape); }});
    }
    // The alternative ground: whole square tiles, each turned its own way.
    entries.push_back({P::TileOD, [](std::string n) { return Ground(std::move(n), "X"); }});
    // The rotation tile's ground: a whole square tile that turns.
    entries.push_back({P::TileLv10, [](std::string n) { return Ground(std::move(n), "X"); }});
    // The sideways jumps' ground (one template for both) and the laser
    // triggers' arrows.
    entries.push_back({P::MoveJumpLeft, JumpGround});
    entries.push_back({P::MoveJumpRight, nullptr});
    entries.push_back({P::TrrigerRedLaser, [](std::string n) { return Arrow(std::move(n), "Laser"); }});
    entries.push_back({P::TrrigerGreenLaser, [](std::string n) { return Arrow(std::move(n), "Pickup"); }});
    for (TemplateEntry& entry : ExplosionEntries()) entries.push_back(std::move(entry));
    for (TemplateEntry& entry : SceneryEntries()) entries.push_back(std::move(entry));
    for (TemplateEntry& entry : StackFormEntries()) entries.push_back(std::move(entry));
    for (TemplateEntry& entry : MoverFormEntries()) entries.push_back(std::move(entry));
    return entries;
}

std::vector<PrefabName> FormNames() {
    std::vector<PrefabName> names;
    for (const Entry& entry : FormEntries()) names.push_back(entry.name);
    return names;
}

// Every name of the game's list: by its form's builder, else a set piece of
// its family.
std::vector<Entry> Entries() {
    std::vector<Entry> entries = FormEntries();
    for (TemplateEntry& entry : SetPieceEntries(FormNames())) entries.push_back(std::move(entry));
    return entries;
}

std::string NameText(PrefabName name) {
    return game::EnumUtils::ToString(name, false);
}

// The pool kind of each name of the shipped pool lists (the common list 0
// and each world's), in list order, each name once.
std::vector<std::pair<PrefabName, PrefabType>> PooledNames(const std::vector<int>& worlds) {
    std::vector<std::pair<PrefabName, PrefabType>> names;
    std::vector<int> lists = {0};
    lists.insert(lists.end(), worlds.begin(), worlds.end());
    for (int list : lists)
        for (const auto& [name, pool] : game::BufferManager::GetLevelBufferByLevelOnLoad(list)) {
            bool known = false;
            for (const auto& [listed, type] : names) known = known || listed == name;
            if (!known) names.emplace_back(name, pool->Type.prefabType);
        }
    return names;
}

// The folder of a template without a path of its own, by its pool kind.
std::string FolderOf(PrefabName name, const std::vector<std::pair<PrefabName, PrefabType>>& pooled) {
    PrefabType kind = PrefabType::General;
    for (const auto& [listed, type] : pooled)
        if (listed == name) kind = type;
    switch (kind) {
        case PrefabType::Ground:
            return "Ground/";
        case PrefabType::Pickup:
            return "Pickups/";
        case PrefabType::Particles:
            return "Explosions/";
        case PrefabType::Arrow:
            return "Arrows/";
        case PrefabType::Midground:
            return "Midground/";
        case PrefabType::Enemy:
            return "Enemies/";
        default:
            return "Core/";
    }
}

bool IsBundleName(PrefabName name) {
    return game::BufferManager::prefabPathsNew().contains(name);
}

// The catalogue's own path for the name when it has one (of the resources'
// table, else of the bundles'), else the folder of its pool kind and its
// name; a name no list pools goes under the obstacles' folder.
std::string PathOf(PrefabName name, const std::vector<std::pair<PrefabName, PrefabType>>& pooled) {
    const game::BufferManager::PathMap& bundled = game::BufferManager::prefabPathsNew();
    for (const game::BufferManager::PathMap* table : {&game::BufferManager::prefabPaths(), &bundled})
        if (const std::string* path = table->find(name); path && !path->empty()) return *path;
    for (const auto& [listed, type] : pooled)
        if (listed == name) return FolderOf(name, pooled) + NameText(name);
    return "Enemies/" + NameText(name);
}

const Entry& EntryFor(PrefabName name, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries)
        if (entry.name == name) return entry;
    throw std::logic_error("no template is described for " + NameText(name));
}

}  // namespace

bool IsDescribed(PrefabName name) {
    static const std::vector<Entry> entries = Entries();
    for (const Entry& entry : entries)
        if (entry.name == name) return true;
    return false;
}

bool IsPlaceable(PrefabName name) {
    return IsDescribed(name);
}

std::string TemplateFolder(PrefabName name) {
    using game::BufferManager;
    return std::string(IsBundleName(name) ? BufferManager::Assets_Perfab_Folder_Name
                                          : BufferManager::Resource_Perfab_Folder_Name);
}

std::vector<PrefabName> SetPieceNames() {
    std::vector<PrefabName> names;
    for (const Entry& entry : SetPieceEntries(FormNames())) names.push_back(entry.name);
    return names;
}

std::optional<Node> DescribedTemplate(PrefabName name) {
    for (const Entry& entry : Entries())
        if (entry.name == name && entry.build) return entry.build(NameText(name));
    return std::nullopt;
}

std::vector<PrefabName> ListedNames(const std::vector<int>& worlds) {
    std::vector<PrefabName> names;
    for (const auto& [name, type] : PooledNames(worlds)) names.push_back(name);
    // Loaded in place of the pickup explosions on the weakest devices.
    names.push_back(PrefabName::Particles_PickupBigLight);
    return names;
}

std::vector<WorldTemplate> WorldTemplates(const std::vector<int>& worlds) {
    const std::vector<Entry> entries = Entries();
    const auto pooled = PooledNames(worlds);
    std::vector<WorldTemplate> templates;
    std::map<std::string, PrefabName> made;
    const std::vector<PrefabName> listed = ListedNames(worlds);
    for (PrefabName name : listed) {
        const Entry& entry = EntryFor(name, entries);
        if (!entry.build) continue;
        const std::string path = PathOf(name, pooled);
        if (!made.emplace(path, name).second)
            throw std::logic_error(NameText(name) + " shares the path " + path + " with another template");
        const size_t slash = path.rfind('/');
        templates.push_back({name, path, entry.build(path.substr(slash + 1))});
    }
    // The set pieces no list pools yet, so that every described template is
    // written (and checked): each under the folder of the obstacles, or the
    // catalogue's own path.
    for (const Entry& entry : entries) {
        if (!entry.build || std::find(listed.begin(), listed.end(), entry.name) != listed.end()) continue;
        const std::string path = PathOf(entry.name, pooled);
        if (!made.emplace(path, entry.name).second) continue;
        templates.push_back({entry.name, path, entry.build(path.substr(path.rfind('/') + 1))});
    }
    return templates;
}

std::vector<PathTemplate> NamedPoolTemplates() {
    const std::string wall = game::PoolItem::TemplatePath(game::EPoolName::ArchiveWall);
    return {{wall, CheckpointWall(wall.substr(wall.rfind('/') + 1))}};
}

std::vector<PathTemplate> RoleTemplates() {
    const std::string body(kDefaultBallBody);
    std::vector<PathTemplate> templates = {{body, DefaultBallBody(body.substr(body.rfind('/') + 1))}};
    for (RoleBody& role : RoleBodies()) templates.push_back({std::move(role.path), std::move(role.root)});
    return templates;
}

std::vector<ClipFile> WorldClips() {
    const auto scale = [](std::string path, float from, float to, float length) {
        return std::vector<ClipCurve>{{path, "localScale.x", {{0, from}, {length, to}}},
                                      {path, "localScale.z", {{0, from}, {length, to}}}};
    };
    std::vector<ClipCurve> opening = scale("anim/ring", 0, 1.1f, 0.8f);
    for (auto& curve : scale("anim/glow", 0, 0.8f, 0.8f)) opening.push_back(std::move(curve));
    std::vector<ClipCurve> idle;
    for (const char* axis : {"localScale.x", "localScale.z"})
        idle.push_back({"anim/glow", axis, {{0, 0.8f}, {1, 0.95f}, {2, 0.8f}}});
    const float beat = kGiftBeat;
    const std::vector<ClipCurve> gift = {
        {"", "localPosition.z", {{0, 0}, {beat / 2, -kGiftBob}, {beat, 0}}},
        {"", "localEuler.y", {{0, 0}, {beat / 4, kGiftRock}, {beat * 3 / 4, -kGiftRock}, {beat, 0}}}};
    std::vector<ClipFile> clips = {Clip(kPortalClips[0], "anim002", 0.8f, "once", opening),
                                   Clip(kPortalClips[1], "anim003", 2, "loop", idle),
                                   Clip(kGiftClip, "anim1", beat, "loop", gift)};
    for (ClipFile& clip : SetPieceClips()) clips.push_back(std::move(clip));
    return clips;
}

std::string PathFileText(const std::vector<int>& worlds) {
    const auto pooled = PooledNames(worlds);
    std::string text;
    for (PrefabName name : ListedNames(worlds))
        if (!IsBundleName(name))
            text += std::to_string(static_cast<int>(name)) + "," + PathOf(name, pooled) + "\n";
    return text;
}

std::string BundlePathFileText(const std::vector<int>& worlds) {
    const auto pooled = PooledNames(worlds);
    std::string text;
    for (const Entry& entry : Entries())
        if (IsBundleName(entry.name))
            text += std::to_string(static_cast<int>(entry.name)) + "," + PathOf(entry.name, pooled) + "\n";
    return text;
}

}  // namespace tools::templates
