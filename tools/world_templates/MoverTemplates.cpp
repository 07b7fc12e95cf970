#include "MoverTemplates.h"

#include <string>
#include <utility>

namespace tools::templates {

namespace {

using game::PrefabName;
using V = engine::Vector3;

// The thickness of the shared beam mesh (Shape::Beam).
constexpr float kBeamThickness = 0.1f;

// ---- parts ----

// An empty node that other parts hang from: a hinge, a pivot, a group the
// routines move.
Node Pivot(std::string name, V position = {}) {
    return std::move(Node(std::move(name)).At(position));
}

// Sparks that their routine starts and stops, drawn in the particle
// material.
Node Sparks(std::string name, V position, float size) {
    return std::move(
        Node(std::move(name))
            .At(position)
            .With("ParticleEmitter", {{"emit", false},
                                      {"minSize", size * 0.5f},
                                      {"maxSize", size},
                                      {"minEnergy", 0.3f},
                                      {"maxEnergy", 0.7f},
                                      {"minEmission", 20},
                                      {"maxEmission", 30},
                                      {"rndVelocity", {1.5f, 1.5f, 1.5f}}})
            .With("ParticleAnimator", {{"sizeGrow", -0.5f}})
            .With("ParticleRenderer", {{"sharedMaterial", Node::Asset("Base/Materials/Particle")}}));
}

// The two frames a beam obstacle switches between as it fires: the beam
// idle (dim and thin), then fired, `length` long from `from` toward the
// ball, in the obstacle's upright frame (y up, z forward: the beam turned
// about y to point back).
void AddBeamStates(Node& node, V from, float thickness, float length) {
    const float scale = thickness / kBeamThickness;
    Node idle("state01");
    idle.Child(std::move(Part("glow", Shape::Beam, from, {scale * 0.5f, scale * 0.5f, length}, "Particle")
                             .Turned({0, 180, 0})));
    Node fired("state02");
    fired.Child(
        std::move(Part("glow", Shape::Beam, from, {scale, scale, length}, "Laser").Turned({0, 180, 0})));
    node.Child(std::move(idle)).Child(std::move(fired));
}

// ---- the tesla tower ----

// A coil on a column that rises out of the floor, three rings that climb
// it one after another and the discharge at its top. The routine sinks the
// column 1.1 below its rest and the rings 0.2, 0.55 and 0.9 below theirs:
// each is drawn that high above its pivot, so that sunk it lies just under
// the floor (the coil's dome alone shows).
Node TeslaTower(std::string name) {
    Node tower("tesla_tower");
    tower.Child(Part("column", Shape::Cylinder, {0, 0.55f, 0}, {0.26f, 0.55f, 0.26f}))
        .Child(Part("coil", Shape::Sphere, {0, 1.25f, 0}, {0.42f, 0.42f, 0.42f}, "Props"));
    Node pulse("radio_pulse");
    pulse.Child(Sparks("discharge", {0, 1.25f, 0}, 0.18f));
    Node rings("altAnim");
    const float rests[] = {0.2f, 0.55f, 0.9f};
    for (int i = 0; i < 3; ++i) {
        const float width = 0.62f - 0.1f * static_cast<float>(i);
        Node ring = Pivot("ring" + std::to_string(i + 1));
        ring.Child(Part("band", Shape::Cylinder, {0, rests[i] - 0.05f, 0}, {width, 0.045f, width}, "Props"));
        rings.Child(std::move(ring));
    }
    Node anim("anim");
    anim.Child(std::move(tower)).Child(std::move(pulse)).Child(std::move(rings));
    return Obstacle(std::move(name), std::move(anim));
}

// ---- lasers and lights ----

// A lamp on a stand behind two shutters that fold open (the routine turns
// each part about x) and the beam it fires down the column toward the ball.
Node FloodLaser(std::string name) {
    Node anim("anim");
    anim.Child(Part("stand", Shape::Cylinder, {0, 0.3f, 0}, {0.14f, 0.3f, 0.14f}))
        .Child(Part("housing", Shape::Cube, {0, 0.75f, 0.05f}, {0.7f, 0.46f, 0.34f}))
        .Child(Part("lens", Shape::Cube, {0, 0.75f, -0.13f}, {0.56f, 0.32f, 0.02f}, "Pickup"));
    // Hinged at the lamp's top and bottom edges, closed over the lens.
    Node upper = Pivot("part1", {0, 0.98f, -0.15f});
    upper.Child(Part("shutter", Shape::Cube, {0, -0.115f, 0}, {0.62f, 0.23f, 0.02f}, "Props"));
    Node lower = Pivot("part2", {0, 0.52f, -0.15f});
    lower.Child(Part("shutter", Shape::Cube, {0, 0.115f, 0}, {0.62f, 0.23f, 0.02f}, "Props"));
    Node beam("altAnim");
    beam.At({0, 0.75f, -0.16f})
        .With("ParticleEmitter", {{"emit", false}, {"minSize", 0.05f}, {"maxSize", 0.12f}})
        .With("ParticleAnimator")
        .With("ParticleRenderer", {{"sharedMaterial", Node::Asset("Base/Materials/Particle")}});
    anim.Child(std::move(upper)).Child(std::move(lower)).Child(std::move(beam));
    AddBeamStates(anim, {0, 0.75f, -0.17f}, 0.16f, 3);
    return Obstacle(std::move(name), std::move(anim), Frame::Upright);
}

// A wide lamp on a tall pole that sways in time and lights a pool on the
// track once the ball draws near (its second frame).
Node FloodLight(std::string name) {
    Node anim("anim");
    anim.Child(Part("pole", Shape::Cylinder, {0, 0.7f, 0}, {0.1f, 0.7f, 0.1f}))
        .Child(Part("head", Shape::Cube, {0, 1.45f, 0}, {0.8f, 0.3f, 0.3f}))
        .Child(Part("rim", Shape::Cube, {0, 1.45f, -0.16f}, {0.86f, 0.36f, 0.02f}, "Props"));
    Node off("state01");
    off.Child(Part("lens", Shape::Cube, {0, 1.45f, -0.17f}, {0.7f, 0.22f, 0.02f}, "Props"));
    Node on("state02");
    on.Child(Part("lens", Shape::Cube, {0, 1.45f, -0.17f}, {0.7f, 0.22f, 0.02f}, "Pickup"))
        .Child(Part("light", Shape::Sphere, {0, 1.45f, -0.3f}, {0.5f, 0.2f, 0.2f}, "Particle"));
    anim.Child(std::move(off)).Child(std::move(on));
    return Obstacle(std::move(name), std::move(anim), Frame::Upright);
}

// Two pylons (their pivots at the middle, which the set-up puts them back
// to; the routine pushes them out and turns them) and the bar between them
// that warms up and fires.
Node Pylons(std::string name, Shape pylon, float height, std::string_view material) {
    Node anim("anim");
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -0.42f : 0.42f;
        Node pivot = Pivot("part" + std::to_string(side + 1));
        pivot.Child(Part("pylon", pylon, {x, height * 0.5f, 0}, {0.14f, height * 0.5f, 0.14f}, material))
            .Child(Part("cap", Shape::Sphere, {x, height + 0.05f, 0}, {0.2f, 0.2f, 0.2f}, "Props"));
        anim.Child(std::move(pivot));
    }
    Node beam = Part("altAnim", Shape::Cube, {0, height * 0.7f, 0}, {0.8f, 0.05f, 0.05f}, "Laser");
    beam.With("ParticleEmitter", {{"emit", false}, {"minSize", 0.05f}, {"maxSize", 0.1f}})
        .With("ParticleAnimator")
        .With("ParticleRenderer", {{"sharedMaterial", Node::Asset("Base/Materials/Particle")}});
    anim.Child(std::move(beam));
    Node root = Obstacle(std::move(name), std::move(anim), Frame::Upright);
    AddBeamStates(root, {0, height * 0.7f, 0}, 0.1f, 1.5f);
    return root;
}

// A gun on a low mount that fires its beam along the row. The set-up turns
// its "anim" a quarter about the vertical to the side it faces, which
// brings the anim's -y onto that side: the barrel points there, and the
// beam ("laser", lying along -y by its own turn, drawn out to the beam's
// reach by the z scale the set-up gives it) shows there once it fires; the
// aim turns the beam about its length to face the camera. The body starts
// sunk into the floor and rises as the ball comes near; the muzzle
// flashes.
Node Turret(std::string name) {
    Node body("turret_body");
    body.Child(Part("mount", Shape::Cylinder, {0, 0, -0.12f}, {0.55f, 0.12f, 0.55f}))
        .Child(Part("head", Shape::Sphere, {0, 0, -0.32f}, {0.45f, 0.45f, 0.4f}))
        .Child(Part("barrel", Shape::Cylinder, {0, -0.3f, -0.32f}, {0.14f, 0.25f, 0.14f}, "Props"));
    Node laser = Part("laser", Shape::Beam, {}, {1, 1, 1}, "Laser");
    laser.Turned({90, 0, 0});
    Node flash = Sparks("particles", {0, -0.55f, -0.32f}, 0.15f);
    flash.Inactive();
    Node anim("anim");
    anim.Child(std::move(body)).Child(std::move(laser)).Child(std::move(flash));
    return Obstacle(std::move(name), std::move(anim));
}

}  // namespace

Node Laser(std::string name) {
    return Pylons(std::move(name), Shape::Cube, 0.8f, "Enemy");
}

namespace {

// ---- movers ----

enum class FloaterLook { Lantern, Scarab };

// A body that rises two units off its tile turning over, then slams down
// with its flaps (the parts, which the routine folds about x) falling shut.
Node ThemeFloater(std::string name, FloaterLook look) {
    Node anim("anim");
    if (look == FloaterLook::Scarab) {
        anim.Child(Part("shell", Shape::Sphere, {0, 0.45f, 0}, {0.7f, 0.45f, 0.8f}));
        anim.Child(Part("head", Shape::Sphere, {0, 0.4f, 0.42f}, {0.3f, 0.25f, 0.25f}, "Props"));
    } else {
        anim.Child(Part("body", Shape::Cube, {0, 0.45f, 0}, {0.6f, 0.7f, 0.6f}));
        anim.Child(Part("light", Shape::Gem, {0, 0.45f, 0}, {0.4f, 0.5f, 0.4f}, "Pickup"));
    }
    for (int side = 0; side < 2; ++side) {
        const float x = side == 0 ? -0.32f : 0.32f;
        Node flap = Pivot("part" + std::to_string(side + 1), {x, 0.7f, 0});
        flap.Child(Part("wing", Shape::Cube, {0, 0, 0.2f}, {0.3f, 0.04f, 0.5f}, "Props"));
        anim.Child(std::move(flap));
    }
    Node root = Obstacle(std::move(name), std::move(anim));
    root.Child(OnGround("shadowAlt", 0.8f, "General"));
    return root;
}

enum class CrusherLook { Plain, Gear };

// A weight resting on its tile that climbs as the ball comes near and
// slams back down. The routine lifts "anim" along its parent's y, so it
// hangs from an upright frame ("lift"); the jaw (the part) pushes out as it
// rises and the cap on top ("altAnim") spins.
Node ThemeCrusher(std::string name, CrusherLook look) {
    Node cap("altAnim");
    Node anim("anim");
    if (look == CrusherLook::Gear) {
        cap.At({0, 1.45f, 0});
        for (int i = 0; i < 3; ++i)
            cap.Child(
                std::move(Part("spoke" + std::to_string(i + 1), Shape::Cube, {}, {0.9f, 0.1f, 0.1f}, "Props")
                              .Turned({0, 60.0f * static_cast<float>(i), 0})));
        anim.Child(Part("weight", Shape::Cylinder, {0, 0.55f, 0}, {0.9f, 0.25f, 0.9f}))
            .Child(Part("shaft", Shape::Cylinder, {0, 1.1f, 0}, {0.2f, 0.3f, 0.2f}, "Props"));
        for (int i = 0; i < 4; ++i) {
            const float x = i % 2 == 0 ? -0.25f : 0.25f, z = i < 2 ? -0.25f : 0.25f;
            anim.Child(std::move(Part("spike" + std::to_string(i + 1), Shape::Gem, {x, 0.15f, z},
                                      {0.16f, 0.3f, 0.16f}, "Props")
                                     .Turned({180, 0, 0})));
        }
    } else {
        cap.At({0, 1.25f, 0}).Child(Part("bar", Shape::Cube, {}, {0.5f, 0.1f, 0.1f}, "Props"));
        anim.Child(Part("weight", Shape::Cube, {0, 0.2f, 0}, {0.9f, 0.4f, 0.9f}))
            .Child(Part("post", Shape::Cylinder, {0, 0.8f, 0}, {0.2f, 0.4f, 0.2f}));
    }
    Node jaw = Pivot("part1");
    jaw.Child(Part("plate", Shape::Cube, {0, 0.4f, 0.47f}, {0.6f, 0.3f, 0.04f}, "Props"));
    anim.Child(std::move(cap)).Child(std::move(jaw));
    Node lift("lift");
    lift.Turned({270, 0, 0}).Child(std::move(anim));
    Node root = Obstacle(std::move(name), std::move(lift));
    AddStates(root, Shape::Quad, {0.5f, 0.5f, 1}, "Enemy", 2);
    return root;
}

enum class MastLook { Antenna, Firtree };

// A mast (or a tall fir) that sends out a pulse of sparks from its top while
// the ball comes near.
Node Mast(std::string name, MastLook look) {
    Node anim("anim");
    float top = 1.7f;
    if (look == MastLook::Firtree) {
        anim.Child(Part("trunk", Shape::Cylinder, {0, 0.25f, 0}, {0.2f, 0.25f, 0.2f}, "Props"));
        for (int i = 0; i < 3; ++i) {
            const float size = 0.95f - 0.25f * static_cast<float>(i);
            anim.Child(Part("tier" + std::to_string(i + 1), Shape::Gem,
                            {0, 0.75f + 0.45f * static_cast<float>(i), 0}, {size * 1.4f, 0.7f, size * 1.4f}));
        }
        anim.Child(Part("star", Shape::Gem, {0, 1.95f, 0}, {0.2f, 0.25f, 0.2f}, "Pickup"));
        top = 1.95f;
    } else {
        anim.Child(Part("mast", Shape::Cube, {0, 0.85f, 0}, {0.16f, 1.7f, 0.16f}));
        for (int i = 0; i < 3; ++i)
            anim.Child(Part("rung" + std::to_string(i + 1), Shape::Cube,
                            {0, 0.5f + 0.45f * static_cast<float>(i), 0},
                            {0.5f - 0.1f * static_cast<float>(i), 0.05f, 0.05f}, "Props"));
        anim.Child(Part("beacon", Shape::Sphere, {0, 1.75f, 0}, {0.24f, 0.24f, 0.24f}, "Pickup"));
    }
    Node pulse("RadioPulse");
    pulse.Child(Sparks("Particle System", {0, top, 0}, 0.14f));
    anim.Child(std::move(pulse));
    return Obstacle(std::move(name), std::move(anim), Frame::Upright);
}

// A striped cane turning about its hub over the tile beside it.
Node CaneSlasher(std::string name) {
    Node blade("altAnim");
    blade.At({0, 0.35f, 0});
    for (int i = 0; i < 5; ++i)
        blade.Child(Part("stripe" + std::to_string(i + 1), Shape::Cube,
                         {0.1f + 0.2f * static_cast<float>(i), 0, 0}, {0.2f, 0.1f, 0.1f},
                         i % 2 == 0 ? "Enemy" : "Props"));
    blade.Child(Part("crook", Shape::Sphere, {1.05f, 0, 0}, {0.22f, 0.22f, 0.22f}));
    Node anim("anim");
    anim.Child(Part("hub", Shape::Cylinder, {0, 0.2f, 0}, {0.25f, 0.2f, 0.25f}, "Props"))
        .Child(std::move(blade));
    return Obstacle(std::move(name), std::move(anim), Frame::Upright);
}

// ---- rollers ----

enum class RollerLook { Drum, Wheel, Snowman, Clock, Log };

// What rolls across the track: the body under "altAnim", which the routine
// turns about its forward axis as it rolls, so it stands at the body's
// middle (`centre` high) with the parts around it; inside "anim", which the
// routine slides; and the two frames the roller steps through.
Node ThemeRoller(std::string name, RollerLook look) {
    Node body("altAnim");
    float centre = 0.45f;
    switch (look) {
        case RollerLook::Drum:
            centre = 0.4f;
            body.Child(std::move(Part("drum", Shape::Cylinder, {}, {0.8f, 0.4f, 0.8f}).Turned({90, 0, 0})));
            body.Child(std::move(
                Part("band", Shape::Cylinder, {}, {0.84f, 0.06f, 0.84f}, "Props").Turned({90, 0, 0})));
            break;
        case RollerLook::Wheel:
            body.Child(std::move(Part("tyre", Shape::Cylinder, {}, {0.9f, 0.15f, 0.9f}).Turned({90, 0, 0})));
            for (int i = 0; i < 3; ++i)
                body.Child(std::move(
                    Part("spoke" + std::to_string(i + 1), Shape::Cube, {}, {0.08f, 0.8f, 0.34f}, "Props")
                        .Turned({0, 0, 60.0f * static_cast<float>(i)})));
            break;
        case RollerLook::Snowman:
            centre = 0.55f;
            body.Child(Part("lower", Shape::Sphere, {0, -0.25f, 0}, {0.6f, 0.6f, 0.6f}, "Props"))
                .Child(Part("upper", Shape::Sphere, {0, 0.23f, 0}, {0.42f, 0.42f, 0.42f}, "Props"))
                .Child(Part("hat", Shape::Cylinder, {0, 0.5f, 0}, {0.26f, 0.1f, 0.26f}))
                .Child(Part("scarf", Shape::Cylinder, {0, 0.03f, 0}, {0.36f, 0.05f, 0.36f}));
            break;
        case RollerLook::Clock:
            body.Child(
                std::move(Part("face", Shape::Cylinder, {}, {0.9f, 0.1f, 0.9f}, "Props").Turned({90, 0, 0})));
            body.Child(std::move(Part("rim", Shape::Cylinder, {}, {0.96f, 0.07f, 0.96f}).Turned({90, 0, 0})));
            // The hands on both faces.
            for (const float z : {-0.11f, 0.11f}) {
                body.Child(Part("hourHand", Shape::Cube, {0, 0.11f, z}, {0.05f, 0.22f, 0.02f}));
                body.Child(Part("minuteHand", Shape::Cube, {0.15f, 0, z}, {0.3f, 0.04f, 0.02f}));
            }
            break;
        case RollerLook::Log:
            centre = 0.3f;
            body.Child(std::move(Part("log", Shape::Cylinder, {}, {0.6f, 0.45f, 0.6f}).Turned({90, 0, 0})));
            body.Child(std::move(
                Part("rings", Shape::Cylinder, {}, {0.5f, 0.46f, 0.5f}, "Props").Turned({90, 0, 0})));
            break;
    }
    body.At({0, centre, 0});
    Node anim("anim");
    anim.Child(std::move(body));
    Node root = Obstacle(std::move(name), std::move(anim));
    AddStates(root, Shape::Quad, {0.3f, 0.3f, 1}, "Enemy", 2);
    return root;
}

TemplateEntry Rolls(PrefabName name, RollerLook look) {
    return {name, [look](std::string n) { return ThemeRoller(std::move(n), look); }};
}

}  // namespace

Node Crusher(std::string name) {
    return ThemeCrusher(std::move(name), CrusherLook::Plain);
}

Node Roller(std::string name) {
    return ThemeRoller(std::move(name), RollerLook::Drum);
}

std::vector<TemplateEntry> MoverFormEntries() {
    using P = PrefabName;
    using R = RollerLook;
    return {
        {P::TeslaTower, TeslaTower},
        {P::FloodLaser, FloodLaser},
        {P::FloodLight, FloodLight},
        {P::Turret, Turret},
        {P::LV17Laser, [](std::string n) { return Pylons(std::move(n), Shape::Cylinder, 0.9f, "Enemy"); }},
        {P::LV9_Floater, [](std::string n) { return ThemeFloater(std::move(n), FloaterLook::Scarab); }},
        {P::Lv10Crusher, [](std::string n) { return ThemeCrusher(std::move(n), CrusherLook::Gear); }},
        {P::LV14RadioTower, [](std::string n) { return Mast(std::move(n), MastLook::Antenna); }},
        {P::Lv15Bigtree, [](std::string n) { return Mast(std::move(n), MastLook::Firtree); }},
        {P::Lv15Slasher, CaneSlasher},
        Rolls(P::LV14EnemyRoller, R::Drum),
        Rolls(P::ChristmasManRoller, R::Snowman),
        Rolls(P::EnemyLv25GunLun, R::Wheel),
        Rolls(P::EnemyLv28GunLun, R::Log),
        Rolls(P::EnemyLv32GunLun, R::Wheel),
        Rolls(P::EnemyLv34GunLun, R::Drum),
        Rolls(P::EnemyLv37GunLun, R::Wheel),
        Rolls(P::EnemyLv44GunLun, R::Log),
        Rolls(P::EnemyLv46GunLun, R::Wheel),
        Rolls(P::Enemy_579_Level48ClockRight, R::Clock),
        Rolls(P::EnemyLv50GunLun, R::Drum),
        Rolls(P::Enemy_715_Level57_gunlun, R::Wheel),
        Rolls(P::Enemy_748_Level60_gunlun, R::Log),
        Rolls(P::Enemy_766_Level63_gunlun, R::Wheel),
        Rolls(P::Enemy_Level67_gunlun, R::Drum),
        Rolls(P::Enemy_Level69_gunlun, R::Wheel),
        Rolls(P::Enemy_841_Level71_gunlun_old, R::Log),
        Rolls(P::Enemy_841_Level71_gunlun, R::Log),
        Rolls(P::Enemy_900_Level75_gunlun, R::Wheel),
        Rolls(P::Enemy_Level79_gunlun, R::Drum),
        Rolls(P::Enemy_Level85_gunlun, R::Wheel),
        Rolls(P::Enemy_Level87_gunlun, R::Log),
        Rolls(P::Enemy_Level93_gunlun, R::Wheel),
    };
}

}  // namespace tools::templates
