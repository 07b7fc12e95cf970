#include "GameScene.h"

#include <string>

namespace tools::templates {

namespace {

using V = engine::Vector3;

// The HUD lies this far in front of the camera (which looks along its +z
// with +y up): at a field of view of 60 degrees the screen's top edge is
// 2.89 above its middle there.
constexpr float kHudDistance = 5;
// The counters' icons stand this far right of the middle: at 9:16 the
// screen's right edge is 1.62 off at the HUD's distance, so that two digits
// after the icon stay on screen.
constexpr float kCountersX = 0.95f;
// A text mesh's glyphs are characterSize / 10 of a unit per pixel.
constexpr float kCharacterSize = 0.1f;

// A text drawn in the HUD's material, which the theme colours.
Node Text(std::string name, V position, std::string text, int fontSize, std::string_view anchor) {
    Node node(std::move(name));
    node.At(position)
        .With("TextMesh", {{"text", std::move(text)},
                           {"color", "#FFFFFFFF"},
                           {"characterSize", kCharacterSize},
                           {"fontSize", fontSize},
                           {"anchor", std::string(anchor)},
                           {"alignment", "Center"}})
        .With("MeshRenderer", {{"sharedMaterial", Node::Asset("Base/Materials/InGameHud")}});
    return node;
}

Node Icon(std::string name, Shape shape, V position, float size, std::string_view material) {
    return std::move(Node(std::move(name)).At(position).Scaled({size, size, size}).Drawn(shape, material));
}

// The pause button: its collider catches the press; "state01" is its look
// when released, "state02" when pressed (two bars, lit).
Node PauseButton() {
    const auto look = [](std::string name, std::string_view material) {
        Node state(std::move(name));
        state.Child(Icon("barLeft", Shape::Quad, {-0.1f, 0, 0}, 1, material).Scaled({0.1f, 0.36f, 1}))
            .Child(Icon("barRight", Shape::Quad, {0.1f, 0, 0}, 1, material).Scaled({0.1f, 0.36f, 1}));
        return state;
    };
    Node button("pauseButton");
    button.At({-1.3f, 2.45f, kHudDistance}).With("BoxCollider", {{"size", {0.6f, 0.6f, 0.1f}}});
    button.Child(look("state01", "HudForeground")).Child(look("state02", "InGameHud").Inactive());
    return button;
}

// One line of the items panel: its icon and its counter.
Node Counter(std::string name, std::string counter, float y, Shape shape, std::string_view material) {
    Node line(name);
    line.At({0, y, 0})
        .Child(Icon(name + "Icon", shape, {-0.3f, 0, 0}, 0.3f, material))
        .Child(Text(std::move(counter), {0.15f, 0, 0}, "0", 40, "MiddleLeft"));
    return line;
}

Node ItemsPanel() {
    Node panel("inGameAchieve");
    panel.At({kCountersX, 2.4f, kHudDistance})
        .With(
            "InGameAchieve",
            {{"m_Icon", Json::array({Node::RefTo("CrownsIcon", "MeshRenderer"),
                                     Node::RefTo("BallsIcon", "MeshRenderer"),
                                     Node::RefTo("ShieldsIcon", "MeshRenderer")})},
             {"m_Num", Json::array({Node::RefTo("CrownsNum", "TextMesh"), Node::RefTo("BallsNum", "TextMesh"),
                                    Node::RefTo("ShieldsNum", "TextMesh")})}});
    panel.Child(Counter("Crowns", "CrownsNum", 0, Shape::Gem, "Pickup"))
        .Child(Counter("Balls", "BallsNum", -0.45f, Shape::Sphere, "Ball"))
        .Child(Counter("Shields", "ShieldsNum", -0.9f, Shape::Cube, "Props"));
    return panel;
}

Node GemPanel() {
    Node dia("Dia");
    dia.Child(Icon("DiaIcon", Shape::Gem, {-0.3f, 0, 0}, 0.3f, "Pickup"))
        .Child(Text("DiaNum", {0.15f, 0, 0}, "0", 40, "MiddleLeft"));
    Node panel("inGameAchieveDia");
    panel.At({kCountersX, 1.0f, kHudDistance}).Child(std::move(dia));
    return panel;
}

// The camera's boom: the shaker stands this far behind and above the rig
// the follow camera places, and tips the camera up from its rest pose to 26
// degrees below the horizon, so that the road ahead shows (at a 9:16
// portrait screen about 2.5 seconds of the fastest worlds before the fog
// takes it) with the sky above it at the top of the screen, where the
// counters stand clear of the track, while the ball sits in the lower third
// and is no wider than a fifth of the screen. The follow camera's poses turn
// and move the camera inside the shaker, so they keep their blends; its
// shake moves the shaker along z from this rest position.
constexpr V kBoom{0, -1.5f, -2.0f};
constexpr float kBoomTilt = -14;

// The backdrop the run is seen against: a quad standing across the track
// ahead of the rig, its middle at the camera's eye level (the texture's
// horizon), drawn first and behind everything else however near it stands.
// The follow camera sets its scale (41.5, wider for two balls); at that size
// and this distance it reaches 63 degrees from the eye's line every way, past
// the edges of a portrait or a landscape screen's view.
constexpr V kBackdrop{0, 9, kBoom.z};

// The light the lit materials are shaded by: from over the camera's left
// shoulder, a little more steeply than the camera looks.
Node MainLight() {
    Node light("Main Light");
    light.Turned({18, -20, 0}).With("Light", {{"intensity", 0.75f}, {"color", "#FFF8EEFF"}});
    return light;
}

}  // namespace

Node GameSceneTemplate() {
    // Beneath the UI root's camera (depth 1), which draws the screens over
    // the track once the run is over.
    Node camera("Main Camera");
    camera.With("Camera", {{"fieldOfView", 60}, {"nearClipPlane", 0.3f}, {"farClipPlane", 120}, {"depth", 0}})
        .With("CameraPostEffectManager");
    camera.Child(Text("scoreText", {0, 2.45f, kHudDistance}, "0%", 44, "UpperCenter"))
        .Child(Text("scoreSmashed", {0, 1.75f, kHudDistance}, "0", 40, "UpperCenter").Inactive())
        .Child(PauseButton())
        .Child(ItemsPanel())
        .Child(GemPanel())
        .Child(MainLight());
    Node shaker("CameraShaker");
    shaker.At(kBoom).Turned({kBoomTilt, 0, 0}).Child(std::move(camera));
    Node backdrop = Icon("Backdrop", Shape::Quad, kBackdrop, 41.5f, "Background");
    backdrop.Turned({-90, 0, 0});
    Node group("CameraGroup");
    group.Child(std::move(shaker)).Child(std::move(backdrop));

    Node root("GameScene");
    root.With("GameManager", {{"m_mainCamera", Node::RefTo("Main Camera", "Camera")},
                              {"scoreText", Node::RefTo("scoreText")},
                              {"score_Smashed", Node::RefTo("scoreSmashed")},
                              {"pauseButton", Node::RefTo("pauseButton")},
                              {"inGameAchieve", Node::RefTo("inGameAchieve")},
                              {"inGameAchieveDia", Node::RefTo("inGameAchieveDia")},
                              {"background", Node::RefTo("Backdrop")},
                              // The run's sound table: what a jump and a fragile tile play.
                              {"jumpSound", Node::Asset("Base/World/Sounds/Jump")},
                              {"fragileSound", Node::Asset("Base/World/Sounds/Fragile")}});
    root.Child(std::move(group));
    return root;
}

std::vector<IconTemplate> MoveIconTemplates() {
    // Shown at the ball ten times this size, then flown to the counter.
    const struct {
        Shape shape;
        const char* material;
    } icons[] = {{Shape::Gem, "Pickup"}, {Shape::Sphere, "Ball"}, {Shape::Cube, "Props"}};
    std::vector<IconTemplate> templates;
    for (int type = 0; type < 3; ++type) {
        const std::string name = "MoveIcons" + std::to_string(type);
        Node root(name);
        root.Inactive().With("IconMover", {{"type", type}});
        root.Child(Icon("icon", icons[type].shape, {0, 0, 0}, 0.03f, icons[type].material));
        templates.push_back({"Prefab/MainGame/" + name, std::move(root)});
    }
    return templates;
}

}  // namespace tools::templates
