#include "StackTemplates.h"

#include <array>
#include <string>
#include <string_view>

namespace tools::templates {

namespace {

using game::PrefabName;
using V = engine::Vector3;

std::string Numbered(std::string_view prefix, int number) {
    return std::string(prefix) + std::to_string(number);
}

// A drawn piece `height` high whose top is at its node's origin, so that it
// fills the rise its part makes over the part below.
Node Hanging(std::string name, Shape shape, float width, float height, std::string_view material) {
    // The cylinder is two high along y, the other shapes one.
    const float scaleY = shape == Shape::Cylinder ? height * 0.5f : height;
    return Part(std::move(name), shape, {0, -height * 0.5f, 0}, {width, scaleY, width}, material);
}

// ---- pillars and switchers ----

struct ColumnLook {
    Shape shape;
    float width;
    std::string_view body;
    std::string_view cap;
};

// The column's "anim" (turned upright by the set-up, y up): four blocks
// standing one under another from the ground down, as the pillar's set-up
// stands its parts, so that lifting the column by h rows shows h blocks
// (and a switcher, held a row up, shows one); the last part is a plate,
// which a safe pillar brings down to the ground under its gap.
Node ColumnAnim(const ColumnLook& look) {
    constexpr int kBlocks = 4;
    Node anim("anim");
    for (int k = 1; k <= kBlocks; ++k) {
        Node part(Numbered("part", k));
        part.At({0, -static_cast<float>(k - 1), -0.02f})
            .Child(Hanging("block", look.shape, look.width, 0.96f, look.body));
        anim.Child(std::move(part));
    }
    Node top(Numbered("part", kBlocks + 1));
    top.At({0, -static_cast<float>(kBlocks), -0.02f})
        .Child(Part("plate", Shape::Cube, {0, 0.02f, 0}, {look.width + 0.05f, 0.04f, look.width + 0.05f},
                    look.cap));
    anim.Child(std::move(top));
    return anim;
}

Node Column(std::string name, const ColumnLook& look) {
    return Obstacle(std::move(name), ColumnAnim(look));
}

// A pillar that shakes and topples: standing, then the beam it lays over the
// eight rows before it.
Node ToppledColumn(std::string name, const ColumnLook& look) {
    Node root = Column(std::move(name), look);
    root.Child(Part("state01", Shape::Quad, {0, 0, -0.02f}, {0.3f, 0.3f, 1}, "Laser"));
    root.Child(Part("state02", Shape::Quad, {0, -3.5f, -0.02f}, {0.35f, 8, 1}, "Laser"));
    return root;
}

// ---- shrine gates ----

struct GateLook {
    float post;
    float span;
    std::string_view posts;
    std::string_view beams;
};

// The gate over its tile and the two beside it. Its "anim" is turned over,
// so that the gate's lift (part1's local z) goes up; part1 is turned upright
// by the set-up and holds the lintel, part2 under it the posts on the tiles
// beside and their tie, which sink into the ground.
Node ShintoGate(std::string name, const GateLook& look) {
    Node posts("part2");
    posts.Child(Part("postLeft", Shape::Cylinder, {-1, 0.8f, 0}, {look.post, 0.8f, look.post}, look.posts))
        .Child(Part("postRight", Shape::Cylinder, {1, 0.8f, 0}, {look.post, 0.8f, look.post}, look.posts))
        .Child(Part("tie", Shape::Cube, {0, 1.25f, 0}, {2.2f, 0.1f, 0.1f}, look.posts));
    Node gate("part1");
    gate.Child(Part("lintel", Shape::Cube, {0, 1.65f, 0}, {look.span, 0.14f, 0.2f}, look.beams))
        .Child(std::move(posts));
    Node anim("anim");
    anim.Turned({180, 0, 0}).Child(std::move(gate));
    return Obstacle(std::move(name), std::move(anim));
}

// ---- risers and trees ----

struct TrunkLook {
    int parts;
    float rise;  // what each part rises over the one below
    Shape shape;
    float width;
    Shape crown;
    float crownSize;
    std::string_view crownMaterial;
};

// Parts that rise each over the one below it (each under the one before, in
// an upright stem, y up), and on top the crown "anim" that a tree's growth
// lands; a riser's crown is its cap.
Node Trunk(std::string name, const TrunkLook& look) {
    Node crown("anim");
    crown.Child(Part(
        "crown", look.crown, {0, look.crownSize * 0.4f, 0},
        {look.crownSize, look.crown == Shape::Cube ? look.crownSize * 0.5f : look.crownSize, look.crownSize},
        look.crownMaterial));
    Node inner = std::move(crown);
    for (int k = look.parts; k >= 1; --k) {
        const float width = look.width * (1 - 0.08f * static_cast<float>(k - 1));
        Node part(Numbered("part", k));
        part.Child(Hanging("segment", look.shape, width, look.rise, "Enemy")).Child(std::move(inner));
        inner = std::move(part);
    }
    Node stem("stem");
    stem.Turned({270, 0, 0}).Child(std::move(inner));
    Node root(std::move(name));
    root.Child(std::move(stem));
    root.Child(OnGround("shadow", 0.8f, "General"));
    root.Child(Sound("sound", "Obstacle"));
    return root;
}

// ---- the palm tree, the building, the pyramid ----

// A trunk of ten parts, each rising a fifth of a row over the one below, and
// four fronds at its top that hang folded and open upward, each turned to
// its own side by a holder (the routine turns the fronds themselves).
Node Palm(std::string name) {
    constexpr int kTrunk = 10;
    constexpr float kRise = 0.2f;
    Node top(Numbered("part", kTrunk));
    top.Child(Hanging("ring", Shape::Cylinder, 0.14f, kRise, "Enemy"));
    for (int k = 0; k < 4; ++k) {
        Node frond(Numbered("part", kTrunk + 1 + k));
        frond.Child(Part("leaf", Shape::Cube, {0, -0.55f, 0}, {0.3f, 1.1f, 0.05f}, "Props"));
        Node holder(Numbered("frondSide", k + 1));
        holder.Turned({0, 90.0f * static_cast<float>(k), 0}).Child(std::move(frond));
        top.Child(std::move(holder));
    }
    Node inner = std::move(top);
    for (int k = kTrunk - 1; k >= 1; --k) {
        const float width = 0.22f - 0.008f * static_cast<float>(k);
        Node part(Numbered("part", k));
        part.Child(Hanging("ring", Shape::Cylinder, width, kRise, "Enemy")).Child(std::move(inner));
        inner = std::move(part);
    }
    Node anim("anim");
    anim.Child(std::move(inner));
    return Obstacle(std::move(name), std::move(anim));
}

// Five storeys, each under the one before and rising over it by its own
// height (the heights the building's routine gives them), so the building
// grows out of the ground; set upright by the set-up through its first part.
Node Building(std::string name) {
    constexpr std::array<float, 5> kStoreys = {0.685f, 0.88f, 0.505f, 1.559f, 0.723f};
    Node inner("roof");
    inner.Child(Part("aerial", Shape::Cylinder, {0, 0.3f, 0}, {0.05f, 0.3f, 0.05f}, "Props"));
    for (int k = static_cast<int>(kStoreys.size()); k >= 1; --k) {
        const float width = 0.92f - 0.05f * static_cast<float>(k);
        Node part(Numbered("part", k));
        part.Child(Hanging("storey", Shape::Cube, width, kStoreys[static_cast<size_t>(k - 1)] - 0.03f,
                           k % 2 ? "Enemy" : "Props"))
            .Child(std::move(inner));
        inner = std::move(part);
    }
    Node root(std::move(name));
    root.Child(std::move(inner));
    root.Child(Sound("sound", "Obstacle"));
    return root;
}

// A pyramid of four steps in the upright frame its set-up turns it to: the
// base (part1, which never moves) and the steps, each drawn where it rests
// once its part has risen by the step height; its top under "anim", which
// lifts and lands.
Node SteppedPyramid(std::string name) {
    constexpr int kSteps = 4;
    constexpr float kLayer = 0.2f;
    constexpr float kRestHeight = 0.1875f;
    Node top("anim");
    top.Child(Part("top", Shape::Gem, {0, kLayer * kSteps + 0.15f, 0}, {0.35f, 0.3f, 0.35f}, "Props"));
    Node root = Obstacle(std::move(name), std::move(top), Frame::Upright);
    for (int k = 1; k <= kSteps; ++k) {
        const float width = 1 - 0.2f * static_cast<float>(k - 1);
        const float y = kLayer * (static_cast<float>(k) - 0.5f) - (k > 1 ? kRestHeight : 0);
        Node part(Numbered("part", k));
        part.Child(Part("step", Shape::Cube, {0, y, 0}, {width, kLayer, width}));
        root.Child(std::move(part));
    }
    root.Child(Node("altAnim"));
    return root;
}

}  // namespace

std::vector<TemplateEntry> StackFormEntries() {
    using P = PrefabName;
    const auto column = [](ColumnLook look) {
        return [look](std::string n) { return Column(std::move(n), look); };
    };
    const auto toppled = [](ColumnLook look) {
        return [look](std::string n) { return ToppledColumn(std::move(n), look); };
    };
    const auto gate = [](GateLook look) {
        return [look](std::string n) { return ShintoGate(std::move(n), look); };
    };
    const auto trunk = [](TrunkLook look) {
        return [look](std::string n) { return Trunk(std::move(n), look); };
    };
    const TrunkLook riser{3, 0.625f, Shape::Cube, 0.9f, Shape::Cube, 0.9f, "Props"};
    const TrunkLook smallTree{2, 0.3f, Shape::Cylinder, 0.2f, Shape::Sphere, 0.6f, "Props"};
    const TrunkLook tallTree{4, 0.3f, Shape::Cylinder, 0.25f, Shape::Sphere, 0.8f, "Props"};
    const auto with = [](TrunkLook look, Shape shape, Shape crown) {
        look.shape = shape;
        look.crown = crown;
        return look;
    };
    return {
        {P::Pillar, column({Shape::Cube, 0.9f, "Enemy", "Props"})},
        {P::Lv8Pillar, column({Shape::Cylinder, 0.8f, "Enemy", "Props"})},
        {P::Lv9Pillar, column({Shape::Cube, 0.75f, "Enemy", "Props"})},
        {P::Lv10Pillar, column({Shape::Cylinder, 0.9f, "Enemy", "Props"})},
        {P::PillarLaser, toppled({Shape::Cube, 0.85f, "Enemy", "Laser"})},
        {P::Lv9PillarLaser, toppled({Shape::Cube, 0.75f, "Enemy", "Laser"})},
        {P::Lv10PillarLaser, toppled({Shape::Cylinder, 0.9f, "Enemy", "Laser"})},
        {P::Lv11EnemyPillarLaser, toppled({Shape::Cylinder, 0.8f, "Enemy", "Laser"})},
        {P::Switcher, column({Shape::Cube, 0.9f, "Enemy", "Props"})},
        {P::Lv8Switcher, column({Shape::Cylinder, 0.85f, "Enemy", "Props"})},
        {P::Lv9Switcher, column({Shape::Cube, 0.8f, "Props", "Enemy"})},
        {P::Shinto, gate({0.16f, 3.0f, "Enemy", "Props"})},
        {P::Lv8Shinto, gate({0.14f, 3.1f, "Props", "Enemy"})},
        {P::Them14Shinto, gate({0.18f, 2.9f, "Enemy", "Enemy"})},
        {P::Lv10Shinto, gate({0.2f, 3.2f, "Enemy", "Props"})},
        {P::LV14Shinto, gate({0.15f, 2.8f, "Props", "Props"})},
        {P::LV17Shinto, gate({0.17f, 3.0f, "Enemy", "Laser"})},
        {P::Lv10Riser, trunk(riser)},
        {P::LV14EnemyRiser, trunk(with(riser, Shape::Cylinder, Shape::Cylinder))},
        {P::Lv15Riser, trunk(with(riser, Shape::Cube, Shape::Gem))},
        {P::EnemyLv32ColumnSlider, trunk(with(riser, Shape::Cylinder, Shape::Cube))},
        // Its themes raise each part a whole row.
        {P::EnemyLv34ColumnSlider, trunk({3, 1, Shape::Cube, 0.85f, Shape::Cube, 0.85f, "Props"})},
        {P::Lv8TreeSmall1, trunk(smallTree)},
        {P::Lv8TreeSmall2, trunk(with(smallTree, Shape::Cylinder, Shape::Gem))},
        {P::Them14TreeSmall1, trunk(with(smallTree, Shape::Cube, Shape::Sphere))},
        {P::Lv11TreeSmall, trunk(with(smallTree, Shape::Cylinder, Shape::Cube))},
        {P::Lv8TreeTall, trunk(tallTree)},
        {P::Them14TreeTall, trunk(with(tallTree, Shape::Cube, Shape::Sphere))},
        {P::LV11TreeTall, trunk(with(tallTree, Shape::Cylinder, Shape::Gem))},
        {P::LV14EnemyBuilding, trunk({4, 0.3f, Shape::Cube, 0.7f, Shape::Cube, 0.6f, "Props"})},
        {P::Lv15Talltree, trunk(with(tallTree, Shape::Cylinder, Shape::Cube))},
        {P::EnemyLv32LongColumnSlider, trunk({4, 0.3f, Shape::Cylinder, 0.8f, Shape::Cube, 0.8f, "Props"})},
        {P::EnemyLv34Tree2, trunk(with(tallTree, Shape::Cube, Shape::Gem))},
        {P::TreePalm, Palm},
        {P::Building, Building},
        {P::PyramidSmall, SteppedPyramid},
    };
}

}  // namespace tools::templates
