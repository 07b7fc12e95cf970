#include "BallTemplate.h"

#include <cmath>

#include "EffectTemplates.h"
#include "TemplateParts.h"

namespace tools::templates {

namespace {

using V = engine::Vector3;

// The ball's object stands at the ball's height (-0.5 over the ground, z
// down): the body's middle is 0.1 below it and the ground 0.5 below.
constexpr V kBallMiddle{0, 0, 0.1f};
constexpr float kBallGround = 0.48f;
// The run's camera sees the ball from about 48 degrees above the track: a
// quad turned by this about x faces it.
constexpr float kBallFacing = -42;

// A quad facing the camera, centred on the ball's middle unless placed.
Node BallFacing(std::string name, std::string_view material, float size, V at = kBallMiddle) {
    return std::move(Part(std::move(name), Shape::Quad, at, {size, size, 1}, EffectMaterial(material))
                         .Turned({kBallFacing, 0, 0}));
}

// A quad lying on the ground under the ball.
Node BallFlat(std::string name, std::string_view material, float size, float height = kBallGround) {
    return Part(std::move(name), Shape::Quad, {0, 0, height}, {size, size, 1}, EffectMaterial(material));
}

// The root a jump's or the flight's record spins about its own up axis: it
// is turned so that its up is the world's, and holds `count` small glowing
// beads in a ring of `radius` around the ball, `lift` above its middle, so
// they circle the ball as it spins.
Node BallOrbit(std::string name, std::string_view bead, int count, float radius, float lift, float size) {
    Node root(std::move(name));
    root.At(kBallMiddle).Turned({90, 0, 0});
    constexpr float kBallPi = 3.14159265f;
    for (int i = 0; i < count; ++i) {
        const float angle = 2 * kBallPi * static_cast<float>(i) / static_cast<float>(count);
        root.Child(Part("bead" + std::to_string(i + 1), Shape::Sphere,
                        {radius * std::cos(angle), lift, radius * std::sin(angle)}, {size, size, size},
                        EffectMaterial(bead)));
    }
    return root;
}

// A trail of sparks that runs while its group is shown.
Node BallTrail(std::string name, std::string_view color, float rate, float speed, float size) {
    return std::move(BurstNode(std::move(name), {.color = color,
                                                 .count = 0,
                                                 .speed = speed,
                                                 .size = size,
                                                 .lifetime = 0.45f,
                                                 .rate = rate,
                                                 .duration = 1,
                                                 .loop = true,
                                                 .playOnAwake = true})
                         .At(kBallMiddle));
}

Node HiddenGroup(std::string name) {
    return std::move(Node(std::move(name)).Inactive());
}

// The super jump: a wing each side of the ball, beads circling it and a
// trail of sparks.
Node SuperJump() {
    Node group = HiddenGroup("SuperJumpPowerupGroup");
    Node left = BallFacing("wingLeft", "Wings", 1.0f, {-0.75f, 0, 0});
    left.Scaled({-1.0f, 1.0f, 1});  // the wing's root at the ball, its tip outward
    group.Child(std::move(left)).Child(BallFacing("wingRight", "Wings", 1.0f, {0.75f, 0, 0}));
    group.Child(BallOrbit("superJumpOrbit", "SparkSky", 6, 0.6f, 0, 0.1f));
    group.Child(BallTrail("superJumpTrail", "#D8F2FFFF", 40, 0.6f, 0.18f));
    return group;
}

// The basket shot: a hoop around the ball and orange beads circling it.
Node ShootBallJump() {
    Node group = HiddenGroup("ShootBallJumpPowerupGroup");
    Node hoop = BallFlat("hoop", "Hoop", 1.3f, 0.1f);
    group.Child(std::move(hoop));
    group.Child(BallOrbit("shootBallOrbit", "SparkOrange", 8, 0.65f, 0, 0.09f));
    return group;
}

// The successive jumps: rings under the ball and beads circling it.
Node SuccessiveJump() {
    Node group = HiddenGroup("SuccessiveJumpGroup");
    group.Child(BallFlat("ringLow", "Successive", 1.2f))
        .Child(BallFlat("ringHigh", "Successive", 0.9f, 0.3f));
    group.Child(BallOrbit("successiveJumpOrbit", "SparkCyan", 5, 0.55f, 0.25f, 0.09f));
    return group;
}

// The flight: clouds the ball rides on, facing the camera under and beside
// it, beads circling it as its record spins, and a trail behind it.
Node Flight() {
    Node group = HiddenGroup("BallFlyGroup");
    group.Child(BallFacing("cloudUnder", "Fly", 1.3f, {0, 0.1f, 0.45f}))
        .Child(BallFacing("cloudLeft", "Fly", 0.9f, {-0.65f, 0, 0.25f}))
        .Child(BallFacing("cloudRight", "Fly", 0.8f, {0.65f, 0, 0.3f}));
    group.Child(BallOrbit("ballFlyOrbit", "SparkSky", 6, 0.7f, 0.1f, 0.09f));
    group.Child(BallTrail("ballFlyTrail", "#FFFFFFCC", 30, 0.4f, 0.3f));
    return group;
}

// The break-through: a ring of flames behind the ball and embers.
Node BreakThrough() {
    Node group = HiddenGroup("BreakThroughGroup");
    group.Child(BallFacing("aura", "Aura", 1.5f)).Child(BallTrail("embers", "#FF8A40FF", 30, 0.8f, 0.16f));
    return group;
}

// The mirrored steering: two clouds hanging over the ball and their drizzle.
Node MirroredClouds() {
    Node group = HiddenGroup("XunYunGroup");
    group.Child(BallFacing("cloudLeft", "Clouds", 0.8f, {-0.35f, 0, -0.55f}))
        .Child(BallFacing("cloudRight", "Clouds", 0.7f, {0.4f, 0, -0.65f}))
        .Child(std::move(BallTrail("drizzle", "#C8C0FFCC", 16, 0.3f, 0.14f).At({0, 0, -0.45f})));
    return group;
}

// The revive: a glow and sparks rising around the ball as it comes back.
Node Revive() {
    Node path = BurstNode("path_01", {.color = "#FFF4C0FF",
                                      .count = 30,
                                      .speed = 1.4f,
                                      .size = 0.22f,
                                      .lifetime = 0.8f,
                                      .rate = 25,
                                      .duration = 1.2f});
    Node effect("effect");
    effect.At(kBallMiddle).Child(std::move(path));
    Node group = HiddenGroup("ReviveGroup");
    group.Child(BallFacing("reviveGlow", "Revive", 1.8f)).Child(std::move(effect));
    return group;
}

// The invincibility after a revive: a glow around the ball that breathes
// (its strength by the curve over the cushion's seconds).
Node Invincible() {
    Json keys = Json::array();
    for (int i = 0; i <= 16; ++i) {
        const float t = 0.25f * static_cast<float>(i);
        keys.push_back(Json::array({t, i % 2 == 0 ? 1.0f : 0.5f}));
    }
    Node group = BallFacing("InvincibleGroup", "Invincible", 2.2f);
    group.Inactive().With("AnimationCurveForBall", {{"mAnimationCurve", std::move(keys)}});
    // Golden sparks shed while it lasts.
    group.Child(std::move(BallTrail("invincibleSparks", "#FFE07AFF", 30, 0.9f, 0.16f).At({})));
    return group;
}

// The shock wave when the ball breaks through an obstacle: a shell of sparks.
Node ShockWave() {
    return std::move(BurstNode("ShockWave", {.color = "#FFFFFFFF",
                                             .count = 40,
                                             .speed = 4.5f,
                                             .size = 0.24f,
                                             .lifetime = 0.35f,
                                             .duration = 0.2f})
                         .At(kBallMiddle));
}

}  // namespace

const std::vector<std::pair<std::string_view, std::string_view>>& BallSounds() {
    static const std::vector<std::pair<std::string_view, std::string_view>> sounds = {
        {"PickupSound", "Pickup"},
        {"CrownSound", "Crown"},
        {"BoxSound", "Box"},
        {"ExplodeSound", "Explode"},
        {"ShieldSound", "Shield"},
        {"SuperJumpSound", "SuperJump"},
        {"SuccessiveJumperSound", "SuccessiveJump"},
        {"AccelerateSound", "Accelerate"},
        {"DecelerationSound", "Deceleration"},
        {"TeleportingSound", "Teleport"},
        {"FloatingUseingSound", "FloatingUse"},
        {"FloatingTriggerSound", "FloatingTrigger"},
    };
    return sounds;
}

Node BallTemplate(std::string name) {
    Json fields = {{"DisplayGroup", Node::RefTo("display")},
                   {"OffsetGroup", Node::RefTo("OffsetGroup")},
                   {"PowerupGroup", Node::RefTo("PowerupsGroup")},
                   {"SuperJumpPowerupGroup", Node::RefTo("SuperJumpPowerupGroup")},
                   {"ballPowerupSuperJump", Node::RefTo("superJumpOrbit")},
                   {"ShootBallJumpPowerupGroup", Node::RefTo("ShootBallJumpPowerupGroup")},
                   {"ballPowerupShootBallJump", Node::RefTo("shootBallOrbit")},
                   {"SuccessiveJumpGroup", Node::RefTo("SuccessiveJumpGroup")},
                   {"ballSuccessiveJump", Node::RefTo("successiveJumpOrbit")},
                   {"BallFlyGroup", Node::RefTo("BallFlyGroup")},
                   {"BallFlyRoot", Node::RefTo("ballFlyOrbit")},
                   {"BreakThroughGroup", Node::RefTo("BreakThroughGroup")},
                   {"XunYunGroup", Node::RefTo("XunYunGroup")},
                   {"ReviveGroup", Node::RefTo("ReviveGroup")},
                   {"InvincibleGroup", Node::RefTo("InvincibleGroup")},
                   {"ShieldQuad", Node::RefTo("ShieldQuad")},
                   {"FloatingQuad", Node::RefTo("FloatingQuad")},
                   {"FloatingQuadEnd", Node::RefTo("FloatingQuadEnd")},
                   {"ShockWave", Node::RefTo("ShockWave", "ParticleSystem")}};
    for (const auto& [field, effect] : BallSounds()) {
        const std::string node = std::string(field);
        fields[node] = Node::RefTo(node, "AudioSource");
    }
    Node root(std::move(name));
    root.With("Ball", std::move(fields));
    Node offset("OffsetGroup");
    offset.Child(Node("display"));
    Node powerups("PowerupsGroup");
    powerups.Child(SuperJump()).Child(ShootBallJump()).Child(SuccessiveJump()).Child(Flight());
    root.Child(std::move(offset)).Child(std::move(powerups));
    root.Child(BreakThrough()).Child(MirroredClouds()).Child(Revive()).Child(Invincible()).Child(ShockWave());
    // The items' looks: the shield's bubble, the levitate's pad under the
    // ball and the pad of its last moments; the set-up hides them.
    root.Child(BallFacing("ShieldQuad", "Shield", 1.25f));
    root.Child(BallFlat("FloatingQuad", "Floating", 1.4f))
        .Child(BallFlat("FloatingQuadEnd", "FloatingEnd", 1.4f));
    for (const auto& [field, effect] : BallSounds())
        root.Child(::tools::templates::Sound(std::string(field), effect));
    return root;
}

}  // namespace tools::templates
