/*
 * Builds in code the player's role bodies as node trees, with the animation clips, materials and
 * striped skins they refer to. Describe() puts the trees together in one pass while a ClipBook
 * collects the clips the bodies are given, and Roles() keeps that result for RoleBodies() and
 * RoleClips(), so the two lists always match. Materials and skins come from tables of their own.
 * The pieces are tied together only by strings: a paint name must appear in kPaints, and a texture
 * path there must be one RoleSkins() writes. Coordinates are relative to the body, with +y forward
 * and z pointing down.
 */
#include "RoleBodies.h"

#include <cmath>
#include <functional>
#include <utility>

#include "EffectTemplates.h"
#include "engine/media/Texture.h"

namespace tools::templates {

namespace {

using V = engine::Vector3;
using Keys = std::vector<std::pair<float, float>>;

// ---- the roles' materials: a plain colour each, a see-through shield and
// the two skinned bodies ----

struct Paint {
    // The key that BodyPart callers pass as `paint`; it also ends the material's path.
    const char* name;
    const char* color;  // #RRGGBBAA
    const char* shader = "Rolling/Lit/Diffuse";
    // Null means a plain colour: RoleMaterials() then writes no "textures" entry at all.
    const char* texture = nullptr;
};
// The trailing fields fall back to the lit opaque shader and no texture, so a plain colour needs
// two strings. Nothing checks a paint name against this table: a part naming a paint that is not
// listed still builds, but points at a material RoleMaterials() does not write. The shield's alpha
// is 0x66, 102 of 255, so 0.4.
constexpr Paint kPaints[] = {
    {"White", "#F2F2F5FF"},
    {"Ink", "#26262CFF"},
    {"Orange", "#F08A24FF"},
    {"Red", "#E53935FF"},
    {"Blue", "#3C7DFFFF"},
    {"Green", "#43A047FF"},
    {"Yellow", "#FDD835FF"},
    {"Snow", "#E8F4FFFF"},
    {"Metal", "#9AA4B0FF"},
    {"Brass", "#C9A227FF"},
    {"Bandage", "#E8DDBEFF"},
    {"Purple", "#8E44ADFF"},
    {"Pumpkin", "#FF8C1AFF"},
    {"Stem", "#3E7D2AFF"},
    {"Teal", "#1FB5A8FF"},
    {"Pink", "#F06EAAFF"},
    {"Shield", "#7FD8FF66", "Rolling/Lit/Transparent"},
    {"SpeakerSkin", "#FFFFFFFF", "Rolling/Lit/Diffuse", "Base/Role/jueseqiu_yinxiang2"},
    {"BalloonSkin", "#FFFFFFFF", "Rolling/Lit/Diffuse", "Base/Role/shengjiachong01"},
};

// Shared by the parts and by RoleMaterials() so that both sides spell a material alike: "Teal"
// becomes "Roles/Teal" here, and its file is written as "Base/Materials/Roles/Teal".
std::string PaintName(std::string_view paint) {
    return "Roles/" + std::string(paint);
}

Node BodyPart(std::string name, Shape shape, V position, V scale, std::string_view paint) {
    // The setters hand back a reference to the temporary node, so without the std::move the return
    // would copy the node instead of moving it. The same holds for the other chained builders
    // below.
    return std::move(Node(std::move(name)).At(position).Scaled(scale).Drawn(shape, PaintName(paint)));
}

// A group at the body's centre that parts hang under.
Node Group(std::string name, V position = {}) {
    return std::move(Node(std::move(name)).At(position));
}

// A particle effect, started by its role: a burst of `count` (a death, a
// hit, a start, a change of shape), or, looping, a trail that runs while its
// object is shown.
Node Effect(std::string name, std::string_view color, bool loop = false, int count = 24, float speed = 1.5f) {
    // A loop emits by rate, so `count` is ignored here; callers pass a number only to reach
    // `speed`. At a rate of 30 and a lifetime of 0.4 about 12 particles are alive at once. Because
    // it plays on awake, a loop that must wait for its moment has to be made Inactive by the
    // caller.
    if (loop)
        return BurstNode(std::move(name), {.color = color,
                                           .count = 0,
                                           .speed = speed,
                                           .size = 0.16f,
                                           .lifetime = 0.4f,
                                           .rate = 30,
                                           .duration = 1,
                                           .loop = true,
                                           .playOnAwake = true});
    return BurstNode(
        std::move(name),
        {.color = color, .count = count, .speed = speed, .size = 0.22f, .lifetime = 0.75f, .duration = 0.5f});
}

// A sound source playing one of the synthesised effects.
Node Sound(std::string name, std::string_view effect) {
    return std::move(
        Node(std::move(name))
            .With("AudioSource", {{"clip", Node::Asset("Base/World/Sounds/" + std::string(effect))},
                                  {"playOnAwake", false},
                                  {"loop", false}}));
}

// A curve holder: [time, value] keys, read straight between keys.
Node Curve(std::string name, const Keys& keys) {
    // The keys are written in the order given, without sorting, so callers list them by rising
    // time. {{0, 0}, {1, 0.5f}} becomes [[0, 0], [1, 0.5]] and reads 0.25 at time 0.5.
    Json list = Json::array();
    for (const auto& [time, value] : keys) list.push_back(Json::array({time, value}));
    return std::move(Node(std::move(name)).With("AnimationCurveForBall", {{"mAnimationCurve", list}}));
}

// ---- clips ----

struct ClipSpec {
    std::string name;
    // The helpers below keep this equal to the time of the last key.
    float length;
    std::string wrap;
    std::vector<ClipCurve> curves;
};

// Puts the same keys on all three axes, so the object keeps its proportions. An empty path, as
// Grow passes, means the node that holds the Animation.
std::vector<ClipCurve> Scale(std::string path, const Keys& keys) {
    return {{path, "localScale.x", keys}, {path, "localScale.y", keys}, {path, "localScale.z", keys}};
}
// The object rises (z is down) and comes back.
ClipSpec Hop(std::string name, float height, float length, std::string wrap = "once") {
    // The height is negated because up is -z: Hop("2", 0.6f, 1.5f) goes from 0 to -0.6 at 0.75 and
    // back to 0 at 1.5. The keys are positions, not offsets, so the animated node has to rest at z
    // 0; every node given to ClipBook::Player here does.
    return {std::move(name),
            length,
            std::move(wrap),
            {{"", "localPosition.z", {{0, 0}, {length / 2, -height}, {length, 0}}}}};
}
ClipSpec Turn(std::string name, std::string property, float from, float to, float length,
              std::string wrap = "once") {
    // Two keys only, so the turn runs at a constant speed. A looped turn must cover whole circles,
    // as 0 to 360 does, or it jumps when it starts over. About z the body spins on the spot; about
    // x it tumbles along the track.
    return {std::move(name), length, std::move(wrap), {{"", std::move(property), {{0, from}, {length, to}}}}};
}
// Swings to one side, through the middle to the other side and back, always looped. Sway("1",
// "localEuler.z", 25, 2) has keys 0 at 0, 25 at 0.5, -25 at 1.5 and 0 at 2. Starting and ending at
// zero is what lets the loop join without a jump.
ClipSpec Sway(std::string name, std::string property, float angle, float length) {
    return {
        std::move(name),
        length,
        "loop",
        {{"", std::move(property), {{0, 0}, {length / 4, angle}, {length * 3 / 4, -angle}, {length, 0}}}}};
}
// The scales replace the node's own scale rather than multiply it. That is why clips go on
// unscaled holder nodes, with the sized shapes as their children: played on a part scaled to 0.8,
// a key of 1 would enlarge it.
ClipSpec Grow(std::string name, const Keys& keys, std::string wrap = "once") {
    // The clip ends with its last key, so keys ending at 0.8 give a length of 0.8. The test keeps
    // back() from being called on an empty list.
    const float length = keys.empty() ? 0 : keys.back().first;
    return {std::move(name), length, std::move(wrap), Scale("", keys)};
}

// The clips of the role's bodies, gathered while the bodies are described.
class ClipBook {
public:
    // An Animation holding the clips, each written once as <Role>_<owner>_<clip>.
    Node& Player(Node& node, const std::string& role, const std::vector<ClipSpec>& clips) {
        // Body() runs each dressing three times, so the same clips arrive here once per detail
        // level. Every node gets the full list of references, while the file is kept only the
        // first time.
        Json assets = Json::array();
        for (const ClipSpec& clip : clips) {
            // The node's name is part of the key, so the node must carry its final name here, and
            // must not yet have been moved into its parent. Example:
            // "ShieldBall_juese001_qiche_6".
            const std::string path = "Base/World/Clips/Roles/" + role + "_" + node.name() + "_" + clip.name;
            assets.push_back(Node::Asset(path));
            bool known = false;
            for (const ClipFile& file : m_files) known = known || file.path == path;
            // The first clip under a path wins, and a later one with other keys would be dropped
            // without notice. Clips that differ therefore need a different role, owner or clip
            // name.
            if (!known) m_files.push_back(Clip(path, clip.name, clip.length, clip.wrap, clip.curves));
        }
        return node.With("Animation", {{"clips", assets}, {"playAutomatically", false}});
    }
    // A copy of what has been gathered so far, so it is complete only once the last body has been
    // described.
    std::vector<ClipFile> Files() const { return m_files; }

private:
    std::vector<ClipFile> m_files;
};

// The body clips the car, clockwork and speaker roles share: "1" the
// rolling loop, "2" the death, "3" a super jump, "4" a jump, "5" the
// showcase's turn.
std::vector<ClipSpec> BodyClips() {
    // "1" is only a bob of 0.04, without any turning. "2" swells to 1.2 at 0.2 and ends at scale
    // zero at 0.6, so the node is left invisible at its last key. "5" takes 4 for one turn about
    // the vertical.
    return {Hop("1", 0.04f, 0.5f, "loop"), Grow("2", {{0, 1}, {0.2f, 1.2f}, {0.6f, 0}}),
            Turn("3", "localEuler.x", 0, 360, 0.6f), Grow("4", {{0, 1}, {0.15f, 0.8f}, {0.4f, 1}}),
            Turn("5", "localEuler.z", 0, 360, 4, "loop")};
}

// ---- the bodies ----

constexpr V kCentre{0, 0, 0.1f};
// The width of the standard ball, radius 0.4. Many parts are placed by literal numbers that assume
// it: bands 0.82 wide stand 0.01 out of the ball all round, so a change here would bury them or
// leave them floating.
constexpr float kSize = 0.8f;

// A role's body: the quad group with the flat body, the geometry group with
// the low and high bodies, each body dressed by `dress` (the detail level
// 0, 1 or 2 given), and the empty fragments group; then the root's own
// objects.
Node Body(std::string name, const std::function<void(Node&, int)>& dress,
          std::vector<Node> rootObjects = {}) {
    // `dress` is called once per level and has to make new nodes each time, since they are moved
    // into the tree. All three bodies are left active side by side, and a name such as "RoleLife"
    // occurs three times under one root, so a lookup by name should start from one body.
    Node quad = Group("BallQuad");
    dress(quad, 0);
    Node low = Group("BallGeo_LowPoly");
    dress(low, 1);
    Node high = Group("BallGeo_HighPoly");
    dress(high, 2);
    Node quadGroup = Group("QuadGroup", kCentre);
    quadGroup.Child(std::move(quad));
    Node geoGroup = Group("GeoGroup", kCentre);
    geoGroup.Child(std::move(low)).Child(std::move(high));
    Node root(std::move(name));
    root.Child(std::move(quadGroup)).Child(std::move(geoGroup));
    root.Child(std::move(Group("FragmentsGroup").Inactive()));
    // These hang from the root, outside both groups: they exist once, are not shifted by kCentre
    // and stay visible when a body's group is hidden, which a death burst needs.
    for (Node& object : rootObjects) root.Child(std::move(object));
    return root;
}

Node Ball(Shape shape, std::string_view paint, float size = kSize) {
    return BodyPart("ball", shape, {}, {size, size, size}, paint);
}

// A ball with bands round it: the basketball's seams, the football's patches.
void Banded(Node& body, std::string_view paint, std::string_view band, int bands) {
    // The bands are spread over half a turn, because a ring turned by 180 degrees would lie on the
    // first one. Four bands stand at 0, 45, 90 and 135 degrees. Turned about z, they all cross at
    // the top and bottom of the ball, like meridians.
    body.Child(Ball(Shape::Sphere, paint));
    for (int i = 0; i < bands; ++i)
        body.Child(std::move(
            BodyPart("band" + std::to_string(i + 1), Shape::Cylinder, {}, {0.82f, 0.02f, 0.82f}, band)
                .Turned({0, 0, 180.0f * static_cast<float>(i) / static_cast<float>(bands)})));
}

// A car seen from above: the track's forward is +y, so it is long along y.
Node Car(std::string name, std::string_view paint) {
    Node car(std::move(name));
    // With z down, the hull spans z -0.1 to 0.2 and the cab -0.29 to -0.07, so the cab sinks 0.03
    // into the hull's top and leaves no gap.
    car.Child(BodyPart("hull", Shape::Cube, {0, 0, 0.05f}, {0.55f, 0.8f, 0.3f}, paint));
    car.Child(BodyPart("cab", Shape::Cube, {0, -0.08f, -0.18f}, {0.45f, 0.4f, 0.22f}, "White"));
    // Numbered from 1 in loop order: left rear, left front, right rear, right front. A cylinder's
    // axis is y, so the quarter turn about z lays it across the car as an axle.
    int wheel = 0;
    for (const float x : {-0.3f, 0.3f})
        for (const float y : {-0.26f, 0.26f})
            car.Child(std::move(BodyPart("wheel" + std::to_string(++wheel), Shape::Cylinder, {x, y, 0.2f},
                                         {0.2f, 0.05f, 0.2f}, "Ink")
                                    .Turned({0, 0, 90})));
    return car;
}

// The shield roles' fading bubble, its sparkle and the curves of its show.
void ShieldParts(Node& parent) {
    // `parent` differs by role: the "GameObject" holder in ShieldBall, the body itself in
    // WystraBall. In both the parts are siblings of the car, so the car's clips do not move or
    // scale the bubble.
    parent.Child(std::move(BodyPart("HuDunBall", Shape::Sphere, {}, {1.05f, 1.05f, 1.05f}, "Shield")
                               .With("AudioSource", {{"clip", Node::Asset("Base/World/Sounds/Obstacle")},
                                                     {"playOnAwake", false},
                                                     {"loop", false}})));
    parent.Child(std::move(
        Effect("tx_xing", "#FFF6A0FF", false, 20, 2)
            .With("AudioSource",
                  {{"clip", Node::Asset("Base/World/Sounds/Crown")}, {"playOnAwake", false}, {"loop", false}})
            .Inactive()));
    // The curves are told apart by node name alone. Read straight, the scale curve gives 0.55 at
    // 0.35, passes full size to 1.1 at 0.7 and settles at 1.
    parent.Child(Curve("AnimationCurveForAlpha", {{0, 0}, {1, 0.5f}}));
    parent.Child(Curve("AnimationCurveForScale", {{0, 0}, {0.7f, 1.1f}, {1, 1}}));
    parent.Child(Curve("AnimationCurveForBroken", {{0, 1}, {1, 0}}));
    parent.Child(Curve("AnimationCurveForCollision", {{0, 0}, {0.5f, 1}}));
    parent.Child(Sound("Broken_Sound", "Explode"));
}

struct Described {
    std::vector<RoleBody> bodies;
    std::vector<ClipFile> clips;
};

Described Describe() {
    ClipBook book;
    std::vector<RoleBody> bodies;
    // Only for bodies stored under Base/World/Roles/. The role's name is also given to Body() and
    // to ClipBook::Player, and the three have to be kept alike by hand.
    const auto add = [&bodies](std::string role, Node root) {
        bodies.push_back({"Base/World/Roles/" + role, std::move(root)});
    };

    // 2: the shield car, its car under "GameObject" with the shield's parts.
    add("ShieldBall", Body("ShieldBall", [&book](Node& body, int) {
            Node holder("GameObject");
            Node car = Car("juese001_qiche", "Blue");
            std::vector<ClipSpec> clips = BodyClips();
            // Added to the shared set for this role alone: the car grows in from 0.2, passes its
            // size at 1.1 and settles at 1 at 0.8.
            clips.push_back(Grow("6", {{0, 0.2f}, {0.6f, 1.1f}, {0.8f, 1}}));
            book.Player(car, "ShieldBall", clips);
            holder.Child(std::move(car));
            ShieldParts(holder);
            holder.Child(Effect("tx_weiqi", "#BFE8FFFF", true, 30, 0.5f));
            holder.Child(std::move(Effect("huzhao", "#7FD8FFFF", true, 30, 0.3f).Inactive()));
            body.Child(std::move(holder));
        }));

    // 3: the basketball.
    add("Basketball",
        Body("Basketball", [](Node& body, int level) { Banded(body, "Orange", "Ink", level == 0 ? 2 : 4); }));

    // 4: the mummy, its bandaged look when armed ("RoleLife") and its bare
    // one when not ("RoleDie"), with the start and cloth effects.
    add("MummyBall",
        Body(
            "MummyBall",
            [&book](Node& body, int) {
                Node holder("GameObject");
                Node life("RoleLife");
                life.Child(Ball(Shape::Sphere, "Bandage"));
                life.Child(
                    std::move(BodyPart("tx_bengdai", Shape::Cylinder, {}, {0.84f, 0.06f, 0.84f}, "White")
                                  .Turned({0, 0, 30})));
                // Both looks have a clip called "1", yet they stay separate files because the
                // owner's name is in the path: MummyBall_RoleLife_1 rises 0.05,
                // MummyBall_RoleDie_1 rises 0.15.
                book.Player(life, "MummyBall", {Hop("1", 0.05f, 0.6f)});
                Node die("RoleDie");
                die.Child(Ball(Shape::Sphere, "Metal"));
                die.Child(std::move(
                    BodyPart("tx_bengdai_fail", Shape::Cylinder, {}, {0.84f, 0.04f, 0.84f}, "Bandage")
                        .Turned({0, 0, -30})));
                book.Player(die, "MummyBall", {Hop("1", 0.15f, 0.5f)});
                holder.Child(std::move(life)).Child(std::move(die));
                holder.Child(std::move(Effect("tx_run", "#E8DDBEFF", true, 20, 0.4f).Inactive()));
                body.Child(std::move(holder));
                body.Child(std::move(Effect("tx_hit", "#FFFFFFFF", false, 30, 2.5f).Inactive()));
                body.Child(Effect("tx_start_success", "#FFE680FF"));
                body.Child(Effect("tx_start_fail", "#8A8A8AFF"));
                body.Child(Curve("AnimationCurveForOffset", {{0, 0}, {1, 1}}));
                body.Child(std::move(Effect("RoleDieGuangzhao", "#FFF2A0FF", true, 16, 0.2f).Inactive()));
            },
            [] {
                // Built by a lambda called on the spot, because a braced list would copy its nodes
                // while push_back moves them. The other roles' root objects are made the same way.
                std::vector<Node> root;
                root.push_back(std::move(Effect("tx_dead", "#E8DDBEFF", false, 40, 3).Inactive()));
                return root;
            }()));

    // 5: the eye, with its trail and its vanishing "dead" effect.
    add("EyeBall",
        Body(
            "EyeBall",
            [&book](Node& body, int) {
                body.Child(Ball(Shape::Sphere, "White"));
                // This node sits at the ball's centre, so swaying it slides the iris and pupil
                // over the surface. The iris reaches y 0.41 and the pupil 0.43 against the ball's
                // 0.4, so each shows just in front of the one behind.
                Node look("level_29_yanjing_ani");
                look.Child(BodyPart("iris", Shape::Sphere, {0, 0.33f, 0}, {0.36f, 0.16f, 0.36f}, "Blue"));
                look.Child(BodyPart("pupil", Shape::Sphere, {0, 0.39f, 0}, {0.18f, 0.08f, 0.18f}, "Ink"));
                book.Player(look, "EyeBall", {Sway("1", "localEuler.z", 25, 2)});
                body.Child(std::move(look));
                body.Child(
                    BodyPart("level_29_yanjing", Shape::Sphere, {0, 0, -0.05f}, {0.5f, 0.5f, 0.5f}, "Red"));
            },
            [] {
                std::vector<Node> root;
                root.push_back(Effect("Trail", "#9FC3FFFF", true, 30, 0.3f));
                root.push_back(std::move(Effect("dead", "#FFFFFFFF", false, 40, 3).Inactive()));
                return root;
            }()));

    // 6: the clockwork ball, its clips under "GameObject".
    add("MechanicsBall", Body("MechanicsBall", [&book](Node& body, int level) {
            Node holder("GameObject");
            Node gears("level_32_jixieqiu");
            gears.Child(Ball(level == 0 ? Shape::Cube : Shape::Sphere, "Metal", 0.72f));
            // The comparisons count as 0 or 1, so each ring gets at most one quarter turn: the
            // first keeps its axis along y, the second turns about x and the third about z, which
            // gives three rings at right angles.
            for (int i = 0; i < 3; ++i)
                gears.Child(std::move(BodyPart("gear" + std::to_string(i + 1), Shape::Cylinder, {},
                                               {0.82f, 0.05f, 0.82f}, "Brass")
                                          .Turned({90.0f * static_cast<float>(i == 1), 0,
                                                   90.0f * static_cast<float>(i == 2)})));
            book.Player(gears, "MechanicsBall", BodyClips());
            holder.Child(std::move(gears));
            // Hung beside the gears and not under them, so the body clips, such as the shrinking
            // "2", leave the trail alone.
            holder.Child(Effect("tx_weiqi 01", "#FFB84DFF", true, 24, 0.5f));
            body.Child(std::move(holder));
        }));

    // 7: the snowball, bursting into snow.
    add("SnowBall",
        Body(
            "SnowBall",
            [&book](Node& body, int) {
                Node snow("level_33_xueqiu");
                snow.Child(Ball(Shape::Sphere, "Snow"));
                snow.Child(BodyPart("cap", Shape::Sphere, {0, 0, -0.3f}, {0.35f, 0.35f, 0.2f}, "White"));
                book.Player(snow, "SnowBall", {Turn("anim1", "localEuler.z", 0, 360, 4, "loop")});
                body.Child(std::move(snow));
            },
            [] {
                std::vector<Node> root;
                root.push_back(std::move(Effect("Tx_Dead", "#E8F4FFFF", false, 48, 3).Inactive()));
                return root;
            }()));

    // 8: the speaker ball: the body wearing its theme's skin, the side
    // effects "L" and "R", and the shield player "dun_1".
    add("SoundBall",
        Body(
            "SoundBall",
            [&book](Node& body, int) {
                Node speaker("level_37_juseqiu");
                speaker.Child(
                    BodyPart("jueseqiu3702", Shape::Sphere, {}, {kSize, kSize, kSize}, "SpeakerSkin"));
                speaker.Child(BodyPart("cone", Shape::Cylinder, {0, 0.36f, 0}, {0.4f, 0.05f, 0.4f}, "Ink"));
                speaker.Child(std::move(Effect("L", "#A7FF00AA", true, 16, 0.6f).At({-0.45f, 0, 0})));
                speaker.Child(std::move(Effect("R", "#A7FF00AA", true, 16, 0.6f).At({0.45f, 0, 0})));
                Node shield("dun_1");
                shield.Child(BodyPart("bubble", Shape::Sphere, {}, {1.05f, 1.05f, 1.05f}, "Shield"));
                // Every clip meets the next at scale 1: "hudun_in" ends there, "hudun_idle" starts
                // and ends there, and "hudun_out" and "hudun_dead" start there. A changed end key
                // would make the bubble jump between clips.
                book.Player(shield, "SoundBall",
                            {Grow("hudun_in", {{0, 0}, {0.5f, 1.1f}, {0.7f, 1}}),
                             Grow("hudun_out", {{0, 1}, {0.5f, 0}}),
                             Grow("hudun_idle", {{0, 1}, {0.6f, 1.06f}, {1.2f, 1}}, "loop"),
                             Grow("hudun_dead", {{0, 1}, {0.2f, 1.4f}, {0.5f, 0}})});
                Node hudun("hudun");
                hudun.Child(std::move(shield));
                Node holder("jueseqiu37010");
                holder.Child(std::move(hudun));
                speaker.Child(std::move(holder));
                // The shield hangs under the speaker, so the speaker's clips act on it too and the
                // scales multiply: the bubble at 1.1 while the body is squashed to 0.8 shows at
                // 0.88.
                book.Player(speaker, "SoundBall", BodyClips());
                body.Child(std::move(speaker));
            },
            [] {
                std::vector<Node> root;
                root.push_back(Sound("Success_Sound", "Crown"));
                root.push_back(Sound("Failer_Sound", "Obstacle"));
                root.push_back(Sound("Broken_Sound", "Explode"));
                return root;
            }()));

    // 9: the balloon ball: its body under "role", its float and its skins.
    add("FloatBall",
        Body(
            "FloatBall",
            [&book](Node& body, int) {
                Node balloon("level40_shengjiachong");
                balloon.Child(BodyPart("shengjiaqiu08", Shape::Sphere, {0, 0, -0.1f}, {0.75f, 0.75f, 0.85f},
                                       "BalloonSkin"));
                balloon.Child(BodyPart("basket", Shape::Cube, {0, 0, 0.3f}, {0.3f, 0.3f, 0.18f}, "Brass"));
                book.Player(balloon, "FloatBall",
                            {Hop("1", 0.05f, 0.8f, "loop"), Hop("2", 0.6f, 1.5f), Hop("3", 0.2f, 0.5f),
                             Hop("6", 0.4f, 0.8f), Hop("7", 0.1f, 3)});
                Node holder("role");
                holder.Child(std::move(balloon));
                body.Child(std::move(holder));
                // Attached to the body rather than to "role", so the smoke does not rise with the
                // balloon's hops. It starts within the basket, which spans z 0.21 to 0.39.
                body.Child(std::move(Effect("lv40_smoke_04", "#DDDDDDAA", true, 20, 0.3f).At({0, 0, 0.35f})));
                Node glow = Effect("lv40_glow_05", "#FFE680FF");
                glow.Child(Effect("spark", "#FFFFFFFF", false, 12, 1));
                body.Child(std::move(glow));
                body.Child(Effect("lv40_glow_14", "#8A8A8AFF"));
                body.Child(Sound("xing_Sound", "Box"));
                body.Child(Sound("Fail_Sound", "Obstacle"));
                body.Child(Sound("Broken_Sound", "Jump"));
            },
            [] {
                std::vector<Node> root;
                root.push_back(Effect("lv40_glow_02_1", "#F06EAAFF", false, 40, 3));
                return root;
            }()));

    // 10: the clown: the skull when armed, its cracked look when not.
    add("ClownBall",
        Body(
            "ClownBall",
            [&book](Node& body, int) {
                // Smaller than both shells around the same centre (0.78 for the skull, 0.76 for
                // the cracked look), so it is covered while either of them is drawn.
                body.Child(Ball(Shape::Sphere, "Purple", 0.7f));
                Node skull("level_42_kulouqiu");
                skull.Child(BodyPart("skull", Shape::Sphere, {}, {0.78f, 0.78f, 0.78f}, "White"));
                skull.Child(
                    BodyPart("eyeLeft", Shape::Sphere, {-0.14f, 0.33f, -0.08f}, {0.14f, 0.1f, 0.14f}, "Ink"));
                skull.Child(
                    BodyPart("eyeRight", Shape::Sphere, {0.14f, 0.33f, -0.08f}, {0.14f, 0.1f, 0.14f}, "Ink"));
                skull.Child(BodyPart("nose", Shape::Sphere, {0, 0.38f, 0.04f}, {0.12f, 0.12f, 0.12f}, "Red"));
                // A red ring round its roll, standing out of the skull over
                // its top and back, so that the camera behind it sees a clown.
                skull.Child(std::move(
                    BodyPart("ring", Shape::Cylinder, {}, {0.9f, 0.06f, 0.9f}, "Red").Turned({0, 0, 90})));
                book.Player(
                    skull, "ClownBall",
                    {Grow("jump", {{0, 1}, {0.15f, 0.85f}, {0.4f, 1}}),
                     Turn("bigjump", "localEuler.x", 0, 360, 0.8f), Sway("show", "localEuler.z", 20, 2)});
                body.Child(std::move(skull));
                Node cracked("level_42_kulou02");
                cracked.Child(BodyPart("cracked", Shape::Sphere, {}, {0.76f, 0.76f, 0.76f}, "Metal"));
                cracked.Child(
                    std::move(BodyPart("crack", Shape::Cube, {0, 0.3f, 0}, {0.05f, 0.2f, 0.5f}, "Ink")
                                  .Turned({0, 20, 0})));
                body.Child(std::move(cracked));
                body.Child(Effect("kulou_start_success", "#FFE680FF"));
                body.Child(Effect("kulou_start_fail", "#8A8A8AFF"));
            },
            [] {
                std::vector<Node> root;
                root.push_back(Effect("death", "#8E44ADFF", false, 40, 3));
                root.push_back(Sound("Success_Sound", "Crown"));
                root.push_back(Sound("Failer_Sound", "Obstacle"));
                root.push_back(Sound("Broken_Sound", "Explode"));
                return root;
            }()));

    // 11: the football.
    add("FootBall",
        Body("FootBall", [](Node& body, int level) { Banded(body, "White", "Ink", level == 0 ? 2 : 3); }));

    // 12: the Wystra car, its car and shield straight under the body.
    add("WystraBall", Body("WystraBall", [&book](Node& body, int) {
            Node car = Car("level_47_juese", "Teal");
            book.Player(car, "WystraBall", BodyClips());
            body.Child(std::move(car));
            // There is no "GameObject" holder here, so these parts sit one level higher than in
            // ShieldBall, and a path that finds them in one role does not fit the other.
            ShieldParts(body);
        }));

    // 13: the pumpkin with its stem, its run and hit effects.
    add("NanguaBall",
        Body(
            "NanguaBall",
            [&book](Node& body, int level) {
                Node pumpkin("level_52_juesegua01");
                pumpkin.Child(BodyPart("pumpkin", Shape::Sphere, {}, {0.82f, 0.82f, 0.7f}, "Pumpkin"));
                // The flat level 0 body goes without ribs. Each rib is a thin ellipsoid standing
                // 0.01 out of the pumpkin, and 0, 60 and 120 degrees go all the way round because
                // each one shows on two opposite sides.
                if (level > 0)
                    for (int i = 0; i < 3; ++i)
                        pumpkin.Child(std::move(BodyPart("rib" + std::to_string(i + 1), Shape::Sphere, {},
                                                         {0.3f, 0.84f, 0.72f}, "Orange")
                                                    .Turned({0, 0, 60.0f * static_cast<float>(i)})));
                pumpkin.Child(
                    BodyPart("stem", Shape::Cylinder, {0, 0, -0.4f}, {0.08f, 0.08f, 0.08f}, "Stem"));
                // Unlike the shared clip "2", this "death" does not vanish: it sinks to 0.7 and
                // ends at 0.85.
                book.Player(
                    pumpkin, "NanguaBall",
                    {Grow("death", {{0, 1}, {0.3f, 0.7f}, {0.6f, 0.85f}}),
                     Grow("show", {{0, 0.2f}, {0.6f, 1.1f}, {0.8f, 1}}), Hop("stand", 0.05f, 1.2f, "loop")});
                body.Child(std::move(pumpkin));
                body.Child(std::move(Effect("tx_run", "#FFB84DFF", true, 20, 0.4f).Inactive()));
                body.Child(std::move(Effect("tx_hit", "#FFFFFFFF", false, 30, 2.5f).Inactive()));
            },
            [] {
                std::vector<Node> root;
                root.push_back(std::move(Effect("tx_dead", "#FF8C1AFF", false, 40, 3).Inactive()));
                return root;
            }()));

    // 14: the weekly competition's runner: it walks, jumps and turns.
    add("ChidouBall", Body("ChidouBall", [&book](Node& body, int) {
            Node runner("chidou");
            runner.Child(Ball(Shape::Sphere, "Yellow"));
            runner.Child(BodyPart("mouth", Shape::Cube, {0, 0.3f, 0}, {0.3f, 0.3f, 0.12f}, "Ink"));
            // Its eyes sit on top, where the camera behind it sees them.
            runner.Child(
                BodyPart("eye", Shape::Sphere, {0.13f, 0.08f, -0.36f}, {0.13f, 0.13f, 0.13f}, "Ink"));
            // Each eye's centre lies about 0.39 from the middle of the ball, just under its radius
            // of 0.4, so roughly half of the eye stands out.
            runner.Child(
                BodyPart("eyeLeft", Shape::Sphere, {-0.13f, 0.08f, -0.36f}, {0.13f, 0.13f, 0.13f}, "Ink"));
            book.Player(runner, "ChidouBall",
                        {Sway("walk", "localEuler.y", 10, 0.4f), Hop("tiao", 0.3f, 0.5f),
                         Hop("datiao", 0.6f, 0.8f), Turn("left", "localEuler.z", 0, 360, 0.5f)});
            body.Child(std::move(runner));
        }));

    // The shape mode's bodies (a square, a triangle and a pentagon) and the
    // snowman, with the change effect each swap plays.
    Node shapes("role");
    // The three shapes share one centre and all start active, so whatever uses this body has to
    // show one and hide the others.
    shapes.Child(BodyPart("level_83_zhengfang", Shape::Cube, {}, {0.7f, 0.7f, 0.7f}, "Red"));
    shapes.Child(BodyPart("level_83_sanjiao", Shape::Gem, {}, {0.8f, 0.8f, 0.8f}, "Yellow"));
    shapes.Child(std::move(
        BodyPart("level_83_wubian", Shape::Cylinder, {}, {0.8f, 0.35f, 0.8f}, "Green").Turned({90, 0, 0})));
    Node roleMan("RoleMan");
    roleMan.Child(std::move(shapes)).Child(Effect("Tx_BallChange", "#FFFFFFFF", false, 30, 2));
    // Added directly because `add` would put it under Base/World/Roles/. These last two bodies
    // also have no detail levels or fragments group, as they do not go through Body().
    bodies.push_back({"Prefab/Balls/RoleMan", std::move(roleMan)});
    Node snowman("level_33_xueren");
    snowman.Child(BodyPart("base", Shape::Sphere, {0, 0, 0.1f}, {0.7f, 0.7f, 0.7f}, "Snow"));
    snowman.Child(BodyPart("head", Shape::Sphere, {0, 0, -0.45f}, {0.45f, 0.45f, 0.45f}, "Snow"));
    snowman.Child(BodyPart("nose", Shape::Gem, {0, 0.25f, -0.45f}, {0.08f, 0.2f, 0.08f}, "Orange"));
    // Filed under the role "SnowMan", apart from the clips of "SnowBall".
    book.Player(snowman, "SnowMan",
                {Sway("anim1", "localEuler.y", 8, 0.8f), Hop("anim2", 0.3f, 0.5f), Hop("anim3", 0.6f, 0.8f)});
    Node snowRole("role");
    snowRole.Child(std::move(snowman));
    Node snowMan("SnowMan");
    snowMan.Child(std::move(snowRole)).Child(Effect("Tx_BallChange", "#E8F4FFFF", false, 30, 2));
    bodies.push_back({"Prefab/Balls/SnowMan", std::move(snowMan)});

    // The clips are read last, after every Player call above; a body described after this point
    // would refer to clips that are never written.
    return {std::move(bodies), book.Files()};
}

const Described& Roles() {
    // Built on the first call and kept until the program ends, so RoleBodies() and RoleClips() may
    // be called in either order and repeatedly without describing the bodies again.
    static const Described described = Describe();
    return described;
}

// A skin: bands of the two colours across the texture.
std::vector<uint8_t> Stripes(engine::Color a, engine::Color b) {
    constexpr int kSide = 64;
    engine::Texture2D texture(kSide, kSide, engine::TextureFormat::RGBA32);
    // Rows are taken eight at a time: 0 to 7 get `a`, 8 to 15 get `b`, and so on, giving eight
    // bands in 64 rows. The even number of bands keeps the colours alternating where the texture
    // repeats.
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) texture.SetPixel(x, y, (y / 8) % 2 == 0 ? a : b);
    texture.Apply(false);
    return texture.EncodeToPNG();
}

}  // namespace

std::vector<RoleBody> RoleBodies() {
    // Returns a copy, so a caller may change or move from its list without touching the kept
    // description.
    return Roles().bodies;
}

std::vector<ClipFile> RoleClips() {
    return Roles().clips;
}

std::vector<MaterialFile> RoleMaterials() {
    std::vector<MaterialFile> files;
    for (const Paint& paint : kPaints) {
        Json json{{"format", "mat1"},
                  {"name", std::string("Role") + paint.name},
                  {"shader", paint.shader},
                  {"colors", {{"_Color", paint.color}}}};
        if (paint.texture) json["textures"] = {{"_MainTex", paint.texture}};
        files.push_back({"Base/Materials/" + PaintName(paint.name), std::move(json)});
    }
    return files;
}

std::vector<TextureFile> RoleSkins() {
    // Turns byte channels into the 0 to 1 range, fully opaque: 255 becomes 1 and 30 about 0.118.
    const auto c = [](int r, int g, int b) { return engine::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1); };
    // Two of these are named in kPaints, "jueseqiu_yinxiang2" by SpeakerSkin and "shengjiachong01"
    // by BalloonSkin, so renaming either means changing that table too. The other three are
    // written as files only, and no material here names them.
    return {{"Base/Role/jueseqiu_yinxiang", Stripes(c(167, 255, 0), c(30, 30, 36))},
            {"Base/Role/jueseqiu_yinxiang1", Stripes(c(255, 32, 230), c(30, 30, 36))},
            {"Base/Role/jueseqiu_yinxiang2", Stripes(c(248, 86, 165), c(30, 30, 36))},
            {"Base/Role/shengjiachong01", Stripes(c(240, 110, 170), c(255, 255, 255))},
            {"Base/Role/shengjiachong02", Stripes(c(60, 200, 200), c(255, 255, 255))}};
}

}  // namespace tools::templates
