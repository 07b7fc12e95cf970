/*
 * Builds a node tree for each prefab name that the caller has not described elsewhere, and the
 * clip files those trees play. A name's text is searched for the words of a family table, and the
 * family found gives the form of the body, the motion of its clips and its material. The clip
 * names come from the animation kinds that show the piece, followed by a list that every piece
 * shares. SetPieceEntries hands out builders that run SetPiece when called, while SetPieceClips
 * makes the files. The two meet in the clip paths, which both take from the same helpers, so a
 * naming change must go through those.
 */
#include "SetPieceTemplates.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <initializer_list>
#include <map>
#include <utility>

#include "numeric/EnumTraits.h"
#include "numeric/EnumUtils.h"
#include "obstacles/ClipSettings.h"
#include "obstacles/TileSetup.h"
#include "tiles/TileTypes.h"

namespace tools::templates {

namespace {

using game::PrefabName;
using AnimType = game::TileTypes::AnimType;
using V = engine::Vector3;

// ---- the forms: what a family's pieces look like, under "body" ----

enum class Form {
    Block,   // a crate on its tile
    Gate,    // two leaves between posts over the tile
    Column,  // a tall shaft with a cap
    Plate,   // a slab in the ground's place
    Spike,   // a pointed solid
    Figure,  // a body with a head and two arms
    Barrel,  // a barrel on a stand, pointing back at the ball
    Arm,     // a weight on a rod hanging from a hinge above the tile
    Disc,    // a wheel standing across the track
    Lamp,    // a post, a lamp and its beam
    Tree,    // a trunk and a crown
    Spikes,  // a bed of points
    Panel,   // a board standing across the tile
    Pad,     // a flat marker on the tile
};

// In the track's frame: x across, y forward, z down (so a height h is -h).
Node FormBody(Form form, std::string_view material) {
    // The clip curves reach this node by the path "anim/body", so its name, like those of the
    // leaves, the hinge and the beam below it, has to stay in step with MotionOf.
    Node body("body");
    // Cylinders and gems stand along their own y: turned so that it points
    // up the track's -z (a cylinder's y scale is half its height).
    const auto add = [&](std::string name, Shape shape, V at, V scale, std::string_view look) {
        Node part = Part(std::move(name), shape, at, scale, look);
        // Only these two shapes are turned. A part that must lie along the track, such as the
        // barrel or the wheel, is given to the body directly, because going through here would
        // stand it upright.
        if (shape == Shape::Cylinder || shape == Shape::Gem) part.Turned({90, 0, 0});
        body.Child(std::move(part));
    };
    switch (form) {
        case Form::Block:
            add("crate", Shape::Cube, {0, 0, -0.4f}, {0.8f, 0.8f, 0.8f}, material);
            add("band", Shape::Cube, {0, 0, -0.4f}, {0.84f, 0.2f, 0.84f}, "Props");
            break;
        case Form::Gate:
            add("postLeft", Shape::Cube, {-0.45f, 0, -0.7f}, {0.1f, 0.2f, 1.4f}, "Props");
            add("postRight", Shape::Cube, {0.45f, 0, -0.7f}, {0.1f, 0.2f, 1.4f}, "Props");
            add("lintel", Shape::Cube, {0, 0, -1.45f}, {1.0f, 0.25f, 0.12f}, material);
            {
                // The leaf hangs off a node placed at the post, not at its own middle, so that a
                // turn of the node swings it about its outer edge. The left leaf reaches from x
                // -0.4 to 0 and the right one from 0 to 0.4, which makes them meet in the middle
                // when closed.
                Node left("leafLeft");
                left.At({-0.4f, 0, 0})
                    .Child(Part("leaf", Shape::Cube, {0.2f, 0, -0.65f}, {0.4f, 0.08f, 1.3f}, material));
                Node right("leafRight");
                right.At({0.4f, 0, 0})
                    .Child(Part("leaf", Shape::Cube, {-0.2f, 0, -0.65f}, {0.4f, 0.08f, 1.3f}, material));
                body.Child(std::move(left)).Child(std::move(right));
            }
            break;
        case Form::Column:
            // With a y scale of 1 the shaft is 2 high, and centred at -1 it runs from the ground
            // to -2. The cap, 0.1 thick around -2.05, sits exactly on that end.
            add("shaft", Shape::Cylinder, {0, 0, -1.0f}, {0.6f, 1.0f, 0.6f}, material);
            add("cap", Shape::Cube, {0, 0, -2.05f}, {0.8f, 0.8f, 0.1f}, "Props");
            break;
        case Form::Plate:
            // Half the thickness equals the offset, so the slab's upper face lies at z 0, level
            // with the ground. The mark is raised by 0.01 to keep the two faces from sharing a
            // plane.
            add("slab", Shape::Cube, {0, 0, 0.12f}, {0.96f, 0.96f, 0.24f}, material);
            add("mark", Shape::Quad, {0, 0, -0.01f}, {0.5f, 0.5f, 1}, "Props");
            break;
        case Form::Spike:
            add("point", Shape::Gem, {0, 0, -0.5f}, {0.9f, 0.9f, 1.1f}, material);
            break;
        case Form::Figure:
            add("trunk", Shape::Sphere, {0, 0, -0.45f}, {0.6f, 0.5f, 0.7f}, material);
            add("head", Shape::Sphere, {0, 0, -0.98f}, {0.4f, 0.4f, 0.4f}, "Props");
            add("armLeft", Shape::Cube, {-0.38f, 0, -0.55f}, {0.12f, 0.12f, 0.45f}, material);
            add("armRight", Shape::Cube, {0.38f, 0, -0.55f}, {0.12f, 0.12f, 0.45f}, material);
            break;
        case Form::Barrel:
            add("stand", Shape::Cube, {0, 0, -0.2f}, {0.6f, 0.6f, 0.4f}, "Props");
            // Lying along the track, its mouth toward the ball.
            body.Child(Part("barrel", Shape::Cylinder, {0, -0.2f, -0.55f}, {0.35f, 0.45f, 0.35f}, material));
            break;
        case Form::Arm: {
            // Everything under the hinge is placed relative to the pivot at height 1.6, with
            // positive z hanging down. The weight's lower face is 1.15 + 0.175 = 1.325 below the
            // pivot, which leaves 0.275 above the tile when the arm hangs straight. The axle goes
            // on the body instead, so it stays still while the arm swings.
            Node hinge("hinge");
            hinge.At({0, 0, -1.6f})
                .Child(Part("rod", Shape::Cube, {0, 0, 0.5f}, {0.08f, 0.08f, 1.0f}, "Props"))
                .Child(Part("weight", Shape::Cube, {0, 0, 1.15f}, {0.5f, 0.4f, 0.35f}, material));
            add("axle", Shape::Cube, {0, 0, -1.6f}, {0.8f, 0.1f, 0.1f}, "Props");
            body.Child(std::move(hinge));
        } break;
        case Form::Disc:
            // Facing the ball, turning in its own plane.
            body.Child(Part("wheel", Shape::Cylinder, {0, 0, -0.5f}, {1.0f, 0.08f, 1.0f}, material));
            add("hub", Shape::Sphere, {0, 0, -0.5f}, {0.25f, 0.25f, 0.25f}, "Props");
            break;
        case Form::Lamp:
            add("post", Shape::Cylinder, {0, 0, -0.6f}, {0.12f, 0.6f, 0.12f}, "Props");
            add("lamp", Shape::Sphere, {0, 0, -1.25f}, {0.35f, 0.35f, 0.35f}, material);
            // The beam is turned here because the helper leaves this shape as it is. Its x and y
            // scale of 2 is also the value at which the Flash curves end, so the beam returns to
            // its built size after a flash.
            body.Child(
                std::move(Part("beam", Shape::Beam, {0, 0, -1.25f}, {2, 2, 3}, "Laser").Turned({90, 0, 0})));
            break;
        case Form::Tree:
            add("trunk", Shape::Cylinder, {0, 0, -0.5f}, {0.2f, 0.5f, 0.2f}, "Props");
            add("crown", Shape::Sphere, {0, 0, -1.25f}, {0.9f, 0.9f, 0.8f}, material);
            break;
        case Form::Spikes:
            // The remainder picks the side across the track and the quotient the row along it: i =
            // 2 gives x -0.22 and y 0.22. The four points thus fill the corners of a square.
            for (int i = 0; i < 4; ++i)
                add("point" + std::to_string(i + 1), Shape::Gem,
                    {i % 2 ? 0.22f : -0.22f, i / 2 ? 0.22f : -0.22f, -0.25f}, {0.3f, 0.5f, 0.3f}, material);
            break;
        case Form::Panel:
            add("board", Shape::Cube, {0, 0, -0.7f}, {0.9f, 0.12f, 1.1f}, material);
            add("foot", Shape::Cube, {0, 0, -0.06f}, {0.6f, 0.4f, 0.12f}, "Props");
            break;
        case Form::Pad:
            add("pad", Shape::Cylinder, {0, 0, -0.03f}, {0.7f, 0.03f, 0.7f}, material);
            break;
    }
    return body;
}

// ---- the motions: what a family's clips do to "body" ----

enum class Motion {
    Rise,    // comes up out of the ground
    Drop,    // falls from above onto its tile
    Open,    // the leaves swing apart
    Swing,   // swings to and fro about the hinge
    Spin,    // turns about its axle
    Hop,     // jumps on its tile
    Recoil,  // kicks back as it fires
    Flash,   // its beam flares
    Sway,    // leans to and fro
    Sink,    // falls away under the ball
    Pulse,   // swells and shrinks
};

// What a motion contributes to a clip file. In each motion the last key falls at the clip's
// length, and the looping ones end in the pose they start from, so a repeat shows no jump.
struct MotionClip {
    float length;
    const char* wrap;
    std::vector<ClipCurve> curves;
};

// Gives the curves for one motion. Their paths start at "anim" because the Animation component
// sits on "part1", the parent of that node; moving the component or renaming a node in between
// would leave the curves without a target.
MotionClip MotionOf(Motion motion) {
    using K = std::vector<std::pair<float, float>>;
    switch (motion) {
        // Positive z is below the ground. The start at 2.4 is deeper than the tallest form that
        // rises, the column with its cap at 2.1, so a piece is wholly hidden before it comes up.
        case Motion::Rise:
            return {0.5f, "clamp", {{"anim/body", "localPosition.z", K{{0, 2.4f}, {0.5f, 0}}}}};
        // The piece starts 4 above its tile, touches it at 0.35 and lifts by 0.15 in the last
        // tenth.
        case Motion::Drop:
            return {
                0.45f, "clamp", {{"anim/body", "localPosition.z", K{{0, -4}, {0.35f, 0}, {0.45f, -0.15f}}}}};
        // These paths exist only in the Gate form. The leaves extend from their hinges in opposite
        // directions, so the opposite signs swing both to the same side of the gate.
        case Motion::Open:
            return {0.6f,
                    "clamp",
                    {{"anim/body/leafLeft", "localEuler.z", K{{0, 0}, {0.6f, -95}}},
                     {"anim/body/leafRight", "localEuler.z", K{{0, 0}, {0.6f, 95}}}}};
        // The turn goes to the hinge, which only the Arm form has, and its axis runs along the
        // track, so the weight sweeps across it. The far end of the swing comes at 0.8, a time
        // that kStrikeAt repeats.
        case Motion::Swing:
            return {
                1.6f, "loop", {{"anim/body/hinge", "localEuler.y", K{{0, -35}, {0.8f, 35}, {1.6f, -35}}}}};
        case Motion::Spin:
            return {1.2f, "loop", {{"anim/body", "localEuler.y", K{{0, 0}, {1.2f, 360}}}}};
        case Motion::Hop:
            return {0.6f, "loop", {{"anim/body", "localPosition.z", K{{0, 0}, {0.3f, -0.6f}, {0.6f, 0}}}}};
        // Positive y points forward, away from the barrel's mouth. The kick takes 0.08 and the
        // return 0.32, which makes it a sharp jerk with a slow recovery.
        case Motion::Recoil:
            return {0.4f, "clamp", {{"anim/body", "localPosition.y", K{{0, 0}, {0.08f, 0.25f}, {0.4f, 0}}}}};
        // Only the Lamp form has a beam. Its x and y scale grow from a tenth of the full size,
        // while the z scale is left as built.
        case Motion::Flash:
            return {0.5f,
                    "clamp",
                    {{"anim/body/beam", "localScale.x", K{{0, 0.2f}, {0.5f, 2}}},
                     {"anim/body/beam", "localScale.y", K{{0, 0.2f}, {0.5f, 2}}}}};
        // The body's origin is on the tile, so the piece leans from its foot and the top moves
        // farthest.
        case Motion::Sway:
            return {2, "loop", {{"anim/body", "localEuler.x", K{{0, -12}, {1, 12}, {2, -12}}}}};
        case Motion::Sink:
            return {0.8f, "clamp", {{"anim/body", "localPosition.z", K{{0, 0}, {0.8f, 3}}}}};
        // The height is left out on purpose of the curves: the piece swells across and along the
        // track without lifting its top.
        case Motion::Pulse:
            return {0.8f,
                    "loop",
                    {{"anim/body", "localScale.x", K{{0, 1}, {0.4f, 1.25f}, {0.8f, 1}}},
                     {"anim/body", "localScale.y", K{{0, 1}, {0.4f, 1.25f}, {0.8f, 1}}}}};
    }
    return {};
}

// Indexed by the numeric value of Motion, so the order must follow the enum. A motion added to one
// and not the other would give wrong file names or read past the end, and nothing here checks it.
constexpr std::array kMotionNames = {"rise",   "drop",  "open", "swing", "spin", "hop",
                                     "recoil", "flash", "sway", "sink",  "pulse"};

// ---- the family table ----

struct Family {
    // Handed out by SetPieceFamily as a view, which is sound as long as it points to a string
    // literal, as every entry does.
    const char* name;
    // Words of the names it takes (compared without case); the first family
    // holding one of a name's words makes it.
    std::vector<const char*> words;
    // Form and motion are not free to combine: Open needs the Gate's leaves, Swing the Arm's hinge
    // and Flash the Lamp's beam. The other motions move the body itself and suit any form.
    Form form;
    Motion motion;
    const char* material;
};

// The order of the rows decides ties. "EnemyLv30SkeletonHand" holds both "Hand" and "Skeleton",
// and becomes a swinging arm because the swinger row stands before the figure row. Words match
// inside longer ones, so a short word added to an early row can take names away from every row
// below it; check the existing names before adding or moving one.
const std::vector<Family>& Families() {
    static const std::vector<Family> families = {
        {"trigger",
         {"Bean", "Button", "Jump", "Spring", "BouncePlate", "Net", "Reverse", "Accelerate", "Deceleration",
          "Pan", "Super", "Speed", "Save", "Holder", "Trriger"},
         Form::Pad,
         Motion::Pulse,
         "Pickup"},
        {"ground",
         {"dikuai",      "diban",    "Tile",     "Forward", "PickDown", "qiaoban",     "Roadup",   "Road",
          "Incline",     "Lv26Snow", "CubeLive", "CubeDie", "Brigde",   "Color_Start", "Level75_", "Lv34Snow",
          "SecondFloor", "Move_",    "Extend",   "Destroy", "suiji",    "Random"},
         Form::Plate,
         Motion::Sink,
         "Enemy"},
        {"door",
         {"Door", "damen", "men_", "_men", "Gate", "Trojan", "Castle", "Jingle"},
         Form::Gate,
         Motion::Open,
         "Enemy"},
        {"spikes", {"Dici", "Stakes", "ci_", "cha"}, Form::Spikes, Motion::Rise, "Enemy"},
        {"swinger",
         {"Pendulum", "Hammer", "chui", "baizhong", "Hand", "Lever", "Umbrella", "fan", "shanzi", "jixiebi",
          "Club", "Cane", "Lollipop", "zhedie", "chouti", "Monocycle"},
         Form::Arm,
         Motion::Swing,
         "Enemy"},
        {"wheel",
         {"Gear", "Circle", "Wheel", "feilun", "Clock", "Gyroscope", "Frisbee", "Ring", "Rotate",
          "zhinanzhen", "taoquan", "gunlun", "Tyre", "Roller", "Turbine", "Wyrm", "quan"},
         Form::Disc,
         Motion::Spin,
         "Enemy"},
        {"beam",
         {"Laser", "jiguang", "Light", "deng", "lazhu", "Fire", "Lightning", "Spot", "Eye", "yanjing",
          "Lihua", "Firework", "Particle", "bianpao"},
         Form::Lamp,
         Motion::Flash,
         "Laser"},
        {"cannon",
         {"Cannon", "dapao", "Gun", "laba", "yinxiang", "Sound", "Tape", "AirStart", "Shoot", "Plane", "Pad",
          "Fly", "liusheng"},
         Form::Barrel,
         Motion::Recoil,
         "Enemy"},
        {"figure",
         {"Ghost",   "Skeleton", "Witch",   "Vampire",      "Pumpkin", "Nangua",  "Kulou", "Bianfu",
          "Bat",     "Spider",   "Monster", "Robot",        "Soldier", "Player",  "Clown", "Snow",
          "Man",     "ren",      "haidao",  "Frankenstein", "Bee",     "Bug",     "Owl",   "Panda",
          "gouzi",   "songshu",  "God",     "Snake",        "Snaker",  "Joker",   "Dove",  "Corpse",
          "Santa",   "Reindeer", "Spirit",  "Guiwawa",      "wushi",   "xiaoren", "_tu",   "UFO",
          "Miracle", "Father",   "Card",    "Poker",        "laladui", "qiuyuan", "xianzi"},
         Form::Figure,
         Motion::Hop,
         "Enemy"},
        {"tree", {"Tree", "shu", "zhu_", "Bamboo", "Cocount", "Palm"}, Form::Tree, Motion::Sway, "Props"},
        {"spike",
         {"sanjiao", "Triangle", "Triangular", "Pyramid", "sijiaozhui", "duomianti", "xing", "star",
          "Halfround", "banyuan", "jiantou"},
         Form::Spike,
         Motion::Rise,
         "Enemy"},
        {"column",
         {"Column", "Pillar", "zhuzi", "dunzi", "Dun", "Tower", "Rise", "Riser", "Leaning", "Glass", "tong",
          "Stack", "Tombstone", "Lutou", "Cake", "jiangbei", "yanzhu"},
         Form::Column,
         Motion::Rise,
         "Enemy"},
        {"panel",
         {"Wall",   "qiang",   "heiban",   "Board",  "Scoreboard", "Flag",  "qizi",
          "Lv44AD", "tv",      "Trophy",   "String", "Years",      "2019",  "Red",
          "Yellow", "jianpan", "Keyboard", "langan", "Back",       "Scarf", "Sock"},
         Form::Panel,
         Motion::Rise,
         "Enemy"},
    };
    return families;
}

// The fallback for a name in which no word is found. It is kept out of the table because its empty
// word list could never match there.
const Family& BlockFamily() {
    static const Family block{"block", {}, Form::Block, Motion::Drop, "Enemy"};
    return block;
}

// Looks for the word anywhere in the name, not just at word borders. An empty word would be found
// in any name that is not empty, so the table must not hold one.
bool HoldsWord(std::string_view name, std::string_view word) {
    // The cast comes first because tolower is undefined for negative values, which a plain char
    // can hold.
    const auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    return std::search(name.begin(), name.end(), word.begin(), word.end(),
                       [&](char a, char b) { return lower(a) == lower(b); }) != name.end();
}

// The one source of a prefab's text: the family words, the lookup of the animation kind of the
// same name and the firework test all read it, so renaming an enumerator can change a piece's look
// as well as its clips.
std::string NameOf(PrefabName name) {
    return game::EnumUtils::ToString(name, false);
}

// Takes the first match, row by row and then word by word. The result refers to static storage, so
// callers may keep the reference.
const Family& FamilyOf(PrefabName name) {
    const std::string text = NameOf(name);
    for (const Family& family : Families())
        for (const char* word : family.words)
            if (HoldsWord(text, word)) return family;
    return BlockFamily();
}

// ---- the clips a piece carries ----

// The animation kinds of the same name as each template name.
const std::map<std::string, AnimType, std::less<>>& AnimTypesByName() {
    // Built once, on the first call. If two members had the same name, emplace would keep the
    // earlier one.
    static const std::map<std::string, AnimType, std::less<>> byName = [] {
        std::map<std::string, AnimType, std::less<>> names;
        for (const auto& member : game::EnumTraits<AnimType>::Members)
            names.emplace(member.name, member.value);
        return names;
    }();
    return byName;
}

// The kinds whose addition is a template of another name: the template and
// the kinds that show it.
const std::vector<std::pair<PrefabName, std::vector<AnimType>>>& ShownByOtherKinds() {
    using P = PrefabName;
    using A = AnimType;
    // Without a row here, a template whose name differs from its kind's would miss that kind's own
    // clip and its set-up recipe. The relation runs both ways: "EnemyTombstone1" and
    // "EnemyTombstone2" share one kind, while "TurnTile" serves five.
    static const std::vector<std::pair<PrefabName, std::vector<AnimType>>> shown = {
        {P::EnemyJumpRtoL1, {A::EnemyJumpFromR1}},
        {P::EnemyJumpLtoR1, {A::EnemyJumpFromL1}},
        {P::EnemyLv40DownJumpFromR1, {A::EnemyJumpFromR1}},
        {P::EnemyLv40DownJumpFromL1, {A::EnemyJumpFromL1}},
        {P::EnemyLv40DownJumpFromL2, {A::EnemyJumpFromL2}},
        {P::EnemyLv40DownJumpFromR2, {A::EnemyJumpFromR2}},
        {P::EnemyTombstone1, {A::EnemyTombstone}},
        {P::EnemyTombstone2, {A::EnemyTombstone}},
        {P::EnemyLv10TakeBack, {A::EnemyLv9TakeBack}},
        {P::Enemy_Level71_box_down, {A::EnemyLv9TakeBack}},
        {P::EnemyLv30SkeletonHand, {A::EnemySkeletonHand}},
        {P::EnemyLv20FlyCube, {A::EnemyBee}},
        {P::EnemyLv20CubeDes, {A::EnemyDestroyUp}},
        {P::EnemyDestroy3, {A::EnemyDestroyUp}},
        {P::Lv14UFO, {A::EnemyUFO}},
        {P::JingleDoor, {A::JingleDoorRing}},
        {P::EnemyRedLaserV, {A::EnemyLaser}},
        {P::EnemyGreenLaserV, {A::EnemyLaser}},
        {P::SuperJumperFictitious, {A::SuperJumper}},
        {P::Enemy_Level65_TileWhite, {A::EnemyTileWhite}},
        {P::Enemy_Level65_TileBlack, {A::EnemyTileBlack}},
        {P::TurnTile,
         {A::TurnTileCenter, A::TurnTileLeft1, A::TurnTileLeft2, A::TurnTileRight1, A::TurnTileRight2}},
        {P::EnemyLv44Scoreboard,
         {A::EnemyLv44Scoreboard02, A::EnemyLv44Scoreboard03, A::EnemyLv44Scoreboard04,
          A::EnemyLv44Scoreboard05, A::EnemyLv44Scoreboard06}},
        {P::Mechanism_1112_TEST, {A::AT_Mechanism_1112_Level93_TEST}},
        {P::EnemyDestroy1Left, {A::EnemyDestroyMove}},
        {P::EnemyDestroy1Right, {A::EnemyDestroyMove}},
        {P::EnemyDestroy2Left, {A::EnemyDestroyMove}},
        {P::EnemyDestroy2Right, {A::EnemyDestroyMove}},
        {P::Pickup_KEY_1111_Level93, {A::Pickup_KEY_1111_Level93_TEST}},
        {P::Enemy_Level93_test, {A::Enemy_1110_Level93_TEST}},
        {P::EnemyExtendTile1, {A::EnemyExtendTile}},
        {P::EnemyExtendTile2, {A::EnemyExtendTile}},
        {P::EnemyExtendTile3, {A::EnemyExtendTile}},
        {P::EnemyExtendTile4, {A::EnemyExtendTile}},
    };
    return shown;
}

// The column pieces of the later worlds stand for world 71's column and its
// two sliding sides.
const std::vector<AnimType>& ColumnKinds() {
    using A = AnimType;
    static const std::vector<AnimType> kinds = {A::Enemy_851_Level71_zhuzi, A::Enemy_852_Level71_zhuzi_R,
                                                A::Enemy_853_Level71_zhuzi_L, A::Enemy_1041_Level87,
                                                A::Enemy_1042_Level87};
    return kinds;
}

// Names the templates that get the kinds of ColumnKinds in addition to those found by name. A
// column may therefore meet the same kind twice, which is harmless because clip names are added
// once and recipes are only tested for presence.
bool IsThemeColumn(PrefabName name) {
    using P = PrefabName;
    for (P column :
         {P::Enemy_851_Level71_zhuzi, P::Enemy_910_Level75_fangkuai02, P::Enemy_932_Level77_songshu,
          P::Enemy_973_Level81, P::Enemy_984_Level83, P::Enemy_1031_Level87, P::Enemy_1048_Level89,
          P::Enemy_1080_Level91, P::Enemy_1096_Level93})
        if (column == name) return true;
    return false;
}

// The clips the routines play by name, beside the players' clips of the
// settings: every piece carries them all, as a kind's routine may be shared
// with kinds of other families (the random layouts pick "1" to "9", the
// random jumps "anim1" to "anim9").
const std::vector<std::string>& RoutineClipNames() {
    // There are 27 fixed names and 10 + 9 + 4 numbered ones, 50 in all. Each one added here costs
    // an extra clip file for every motion in use, since the files are made per motion and name.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list = {"001",
                                         "anim01",
                                         "Box_one_LtoR",
                                         "Box_one_RtoL",
                                         "Box_Two_LtoR",
                                         "Box_Two_RtoL",
                                         "DownPartOne",
                                         "DownPartTwo",
                                         "HammerTower",
                                         "HammerTower_R",
                                         "Restore",
                                         "Scene",
                                         "Sign",
                                         "blocksRotate",
                                         "center_s",
                                         "left1_s",
                                         "left2_s",
                                         "right1_s",
                                         "right2_s",
                                         "enemyTower",
                                         "enemyTower_UP",
                                         "enemyTower_down",
                                         "open",
                                         "snake",
                                         "verticalCannon",
                                         "up",
                                         "move"};
        for (int k = 0; k <= 9; ++k) list.push_back(std::to_string(k));
        for (int k = 1; k <= 9; ++k) list.push_back("anim" + std::to_string(k));
        // The spaces and brackets belong to the name that a routine asks for. Only the file path
        // replaces the spaces.
        for (int k = 1; k <= 4; ++k) list.push_back("Take 001 (" + std::to_string(k) + ")");
        return list;
    }();
    return names;
}

// The names of the set-up recipes of the kinds that show a piece.
std::vector<std::string_view> RecipesShowing(PrefabName name);

// Gathers the kinds from three sources, with the one of the same name first. That order reaches
// SetPieceClipNames, where the first clip found becomes the piece's default. An empty result is
// normal and leaves the piece with the shared clips alone.
std::vector<AnimType> KindsShowing(PrefabName name) {
    std::vector<AnimType> kinds;
    if (auto found = AnimTypesByName().find(NameOf(name)); found != AnimTypesByName().end())
        kinds.push_back(found->second);
    for (const auto& [shownName, shownBy] : ShownByOtherKinds())
        if (shownName == name) kinds.insert(kinds.end(), shownBy.begin(), shownBy.end());
    if (IsThemeColumn(name)) kinds.insert(kinds.end(), ColumnKinds().begin(), ColumnKinds().end());
    return kinds;
}

// Kinds without a set-up, or whose set-up has no recipe, are passed over. The views borrow the
// names held by the set-up table, so they must not outlive it.
std::vector<std::string_view> RecipesShowing(PrefabName name) {
    std::vector<std::string_view> recipes;
    for (AnimType kind : KindsShowing(name))
        if (const auto* setup = game::TileSetup::Table::Get().SetupOf(kind); setup && setup->recipe)
            recipes.emplace_back(setup->recipe->name);
    return recipes;
}

// One match is enough: a piece shown by several kinds gets the nodes for a recipe even if just one
// of those kinds uses it.
bool ShownBy(PrefabName name, std::initializer_list<std::string_view> recipes) {
    for (std::string_view recipe : RecipesShowing(name))
        if (std::find(recipes.begin(), recipes.end(), recipe) != recipes.end()) return true;
    return false;
}

// Joins motion and clip name into a path, with underscores for spaces: Rise and "Take 001" give
// "rise_Take_001". The clip itself keeps its name with the space, because that is what the
// routines ask for.
std::string ClipPath(Motion motion, std::string_view clip) {
    std::string file(clip);
    std::replace(file.begin(), file.end(), ' ', '_');
    return "Base/World/Clips/SetPieces/" + std::string(kMotionNames[static_cast<size_t>(motion)]) + "_" +
           file;
}

// World 73's pendulums strike the track at the end of each swing: their
// clips, of their own, carry the mark there that calls the pendulum's
// component (its impact sound and the camera's shake).
bool Strikes(PrefabName kind) {
    // Both names hold "chui", which puts them in the swinger family. The strike time below relies
    // on that, as it is read off the Swing motion.
    return kind == PrefabName::Enemy_874_Level73_baichui_R || kind == PrefabName::Enemy_875_Level73_baichui_L;
}
// The moment at which the Swing curve reaches 35 degrees, halfway through its loop of 1.6. If that
// curve's timing changes, this has to change with it.
constexpr float kStrikeAt = 0.8f;

// Gives the path a piece refers to, and SetPieceClips writes the strike files under the same one.
// The motion is left out of a strike path, so both pendulums share one set of files.
std::string PieceClipPath(PrefabName kind, Motion motion, std::string_view clip) {
    if (!Strikes(kind)) return ClipPath(motion, clip);
    std::string file(clip);
    std::replace(file.begin(), file.end(), ' ', '_');
    return "Base/World/Clips/SetPieces/strike_" + file;
}

// Puts a piece together: the root holds "part1" with the Animation, which holds "anim" with the
// body and "altAnim" beside it, while sparks, shadow and sounds hang on the root and stay out of
// the clips' reach. Each node is moved into its parent, so everything a node needs has to be added
// before that point.
Node SetPiece(std::string name, PrefabName kind) {
    const Family& family = FamilyOf(kind);
    // Never empty, since the shared names are added for every piece, so taking the front below is
    // valid.
    const std::vector<std::string> names = SetPieceClipNames(kind);
    Json clips = Json::array();
    for (const std::string& clip : names)
        clips.push_back(Node::Asset(PieceClipPath(kind, family.motion, clip)));
    // The moving part ("anim", which the routines that move a part take)
    // holds the body; the second part ("altAnim") a mark on top of it.
    Node anim("anim");
    anim.Child(FormBody(family.form, family.material));
    // The parts some routines reach by name: the clown's second figure,
    // which plays a clip of its own, and the net that glows.
    if (kind == PrefabName::BeanLv42ClownDown) {
        Node clown("level_42_xiaochou02");
        clown.With("Animation", {{"clip", Node::Asset(ClipPath(family.motion, "anim1"))},
                                 {"clips", Json::array({Node::Asset(ClipPath(family.motion, "anim1"))})},
                                 {"playAutomatically", false}});
        clown.Child(Part("figure", Shape::Sphere, {0, 0, -0.4f}, {0.4f, 0.4f, 0.5f}, family.material));
        anim.Child(std::move(clown));
    }
    Node alt("altAnim");
    // Raised by 0.02 so that the mark does not share a plane with the ground.
    alt.At({0, 0, -0.02f}).Child(Part("mark", Shape::Quad, {}, {0.3f, 0.3f, 1}, "Props"));
    // Nothing plays on its own: a piece keeps its built pose until a routine starts a clip. The
    // default clip is also in the list, under the same path.
    Node part("part1");
    // The first clip is the one a plain play starts.
    part.With("Animation", {{"clip", Node::Asset(PieceClipPath(kind, family.motion, names.front()))},
                            {"clips", std::move(clips)},
                            {"playAutomatically", false}});
    if (Strikes(kind)) {
        // The component goes on the node that plays the clips, where the mark's call arrives. Its
        // sound is referred to by node name, so the name here and that of the child added next
        // must agree.
        part.With("AnimationEvtByBaichui", {{"sound", Node::RefTo("impactSound", "AudioSource")}});
        part.Child(Sound("impactSound", "Pendulum"));
    }
    part.Child(std::move(anim)).Child(std::move(alt));
    // Emission starts switched off, so the sparks stay dark until something turns them on. The
    // node name is a parameter because a piece carries two such emitters under different names.
    const auto sparks = [](std::string sparksName) {
        return std::move(
            Node(std::move(sparksName))
                .At({0, 0, -0.6f})
                .With("ParticleEmitter", {{"emit", false},
                                          {"minSize", 0.06f},
                                          {"maxSize", 0.16f},
                                          {"minEnergy", 0.3f},
                                          {"maxEnergy", 0.7f},
                                          {"minEmission", 20},
                                          {"maxEmission", 30}})
                .With("ParticleAnimator")
                .With("ParticleRenderer", {{"sharedMaterial", Node::Asset("Base/Materials/Particle")}}));
    };
    // A firework stand's sparks: shot up in every colour, falling back as
    // they fade, while the ball passes it.
    const auto fireworkSparks = [] {
        // Up is negative z, so the launch speed of 6 is worked against by a force of 6 downward.
        // Leaving out the random part, a spark stops after 1 second at a height of 6 - 3 = 3 and
        // then falls. With lives of 0.9 to 1.4 seconds, many fade around the top or soon after;
        // the last colour has zero alpha, so they vanish smoothly.
        return std::move(
            Node("Particle")
                .At({0, 0, -0.6f})
                .With("ParticleEmitter", {{"emit", false},
                                          {"minSize", 0.08f},
                                          {"maxSize", 0.2f},
                                          {"minEnergy", 0.9f},
                                          {"maxEnergy", 1.4f},
                                          {"minEmission", 30},
                                          {"maxEmission", 45},
                                          {"worldVelocity", {0, 0, -6}},
                                          {"rndVelocity", {2.4f, 2.4f, 1.6f}}})
                .With(
                    "ParticleAnimator",
                    {{"colorAnimation",
                      Json::array({Json::array({1, 1, 0.8f, 1}), Json::array({1, 0.82f, 0.29f, 1}),
                                   Json::array({1, 0.35f, 0.63f, 0.9f}), Json::array({0.42f, 0.85f, 1, 0.6f}),
                                   Json::array({0.42f, 0.85f, 1, 0})})},
                     {"force", {0, 0, 6}},
                     {"sizeGrow", -0.4f}})
                .With("ParticleRenderer", {{"sharedMaterial", Node::Asset("Base/Materials/Particle")}}));
    };
    // Tested by name and not by family, because the family that lists these two words also takes
    // lasers, lamps and fires, which keep the plain sparks.
    const bool firework = HoldsWord(NameOf(kind), "Firework") || HoldsWord(NameOf(kind), "Lihua");
    Node root(std::move(name));
    if (kind == PrefabName::BeanLv44_Net)
        part.Child(Part("qiumen002", Shape::Quad, {0, 0, -0.05f}, {0.9f, 0.9f, 1}, "Props"));
    if (kind == PrefabName::BeanLv44_Net || ShownBy(kind, {"block row", "counter-turned block"})) {
        // A block row's set-up takes the clip part and its sparks from the
        // first "nani".
        Node nani("nani");
        // "Particle" goes inside the "nani" node next to the clip part, while "particles" stays on
        // the root. The net takes this layout whatever its recipe is.
        nani.Child(std::move(part)).Child(sparks("Particle"));
        root.Child(std::move(nani)).Child(sparks("particles"));
    } else {
        // Without the wrapper, the clip part and both emitters are direct children of the root. A
        // firework's sparks replace the plain ones under the same name, so whatever looks up
        // "Particle" works for either.
        root.Child(std::move(part))
            .Child(sparks("particles"))
            .Child(firework ? fireworkSparks() : sparks("Particle"));
    }
    if (ShownBy(kind, {"pickup"})) {
        // Stands on the root beside the clip part, so the piece's clips do not move it.
        Node pickup("pickup");
        pickup.Child(Part("gem", Shape::Gem, {0, 0.55f, 0}, {0.45f, 0.45f, 0.45f}, "Pickup"));
        root.Child(std::move(pickup));
    }
    root.Child(OnGround("shadow", 0.8f, "General"));
    root.Child(Sound("sound", "Obstacle")).Child(Sound("altSound", "Obstacle"));
    return root;
}

}  // namespace

// Answers for every prefab name, also those with a template elsewhere, and gives "block" when no
// word matches.
std::string_view SetPieceFamily(PrefabName name) {
    return FamilyOf(name).name;
}

// The order matters, as the first name becomes the default clip. A kind's own clip from the
// settings comes first; with no setting, or an empty name in it, "anim1" takes that place. Repeats
// are dropped, so "anim1", which the shared list holds as well, appears once.
std::vector<std::string> SetPieceClipNames(PrefabName name) {
    std::vector<std::string> clips;
    const auto add = [&](std::string_view clip) {
        if (!clip.empty() && std::find(clips.begin(), clips.end(), clip) == clips.end())
            clips.emplace_back(clip);
    };
    for (AnimType kind : KindsShowing(name))
        if (const game::ClipSetting* setting = game::ClipSettings::Find(kind)) add(setting->animName);
    // The names most players play, for a kind shown by a player of another,
    // and the routines' own.
    add("anim1");
    add("Take 001");
    for (const std::string& clip : RoutineClipNames()) add(clip);
    return clips;
}

// Makes the entries in the order of the enum. Names in the given list are skipped so that a prefab
// does not end up with two templates.
std::vector<TemplateEntry> SetPieceEntries(const std::vector<PrefabName>& describedElsewhere) {
    std::vector<TemplateEntry> entries;
    for (const auto& member : game::EnumTraits<PrefabName>::Members) {
        const PrefabName name = member.value;
        if (std::find(describedElsewhere.begin(), describedElsewhere.end(), name) != describedElsewhere.end())
            continue;
        // The name is captured by value because the builder runs after this loop has ended.
        entries.push_back({name, [name](std::string n) { return SetPiece(std::move(n), name); }});
    }
    return entries;
}

// Walks all prefab names, including those SetPieceEntries skips, so it can make files that no set
// piece refers to. In return it needs no list from the caller and covers every path a piece can
// name.
std::vector<ClipFile> SetPieceClips() {
    // One file for each motion and clip name that some piece carries.
    std::vector<std::pair<Motion, std::string>> made;
    std::vector<ClipFile> files;
    for (const auto& member : game::EnumTraits<PrefabName>::Members) {
        const Motion motion = FamilyOf(member.value).motion;
        for (std::string& name : SetPieceClipNames(member.value)) {
            // Pieces of different families can share a file if their motion is the same: a column
            // and a panel both rise, so both use "rise_anim1". The clips of one motion differ only
            // in name and path, not in curves.
            if (std::find(made.begin(), made.end(), std::pair{motion, name}) != made.end()) continue;
            const MotionClip clip = MotionOf(motion);
            files.push_back(Clip(ClipPath(motion, name), name, clip.length, clip.wrap, clip.curves));
            // Moves the name out of the list, so this must stay after the clip has been made from
            // it.
            made.emplace_back(motion, std::move(name));
        }
    }
    // The pendulums get a second set of files, beside the plain swing files made above. Both yield
    // the same paths, so the check by path lets the first one write them and the second add
    // nothing.
    std::vector<std::string> struck;
    for (const auto& member : game::EnumTraits<PrefabName>::Members) {
        if (!Strikes(member.value)) continue;
        const Motion motion = FamilyOf(member.value).motion;
        for (const std::string& name : SetPieceClipNames(member.value)) {
            const std::string path = PieceClipPath(member.value, motion, name);
            if (std::find(struck.begin(), struck.end(), path) != struck.end()) continue;
            const MotionClip clip = MotionOf(motion);
            ClipFile file = Clip(path, name, clip.length, clip.wrap, clip.curves);
            // The mark is put into every strike clip, whatever its name, so the impact comes no
            // matter which clip a routine picks.
            file.json["events"] = Json::array({{{"time", kStrikeAt}, {"function", "Execute"}}});
            files.push_back(std::move(file));
            struck.push_back(path);
        }
    }
    return files;
}

}  // namespace tools::templates
