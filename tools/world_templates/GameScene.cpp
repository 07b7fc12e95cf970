#include "GameScene.h"

#include <cstdint>
#include <string>

#include "EffectTemplates.h"
#include "engine/core/GameObject.h"
#include "themes/ThemeShaders.h"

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

// The HUD's nodes stand on their own layer, which the HUD camera alone draws.
constexpr int kHudBit = 1 << kHudLayer;

// A text drawn in the HUD's material, which the theme colours (or, for the
// percentage, whose text mesh the recolour colours itself, untinted).
Node Text(std::string name, V position, std::string text, int fontSize, std::string_view anchor,
          std::string_view material = "InGameHud") {
    Node node(std::move(name));
    node.At(position)
        .With("TextMesh", {{"text", std::move(text)},
                           {"color", "#FFFFFFFF"},
                           {"characterSize", kCharacterSize},
                           {"fontSize", fontSize},
                           {"anchor", std::string(anchor)},
                           {"alignment", "Center"}})
        .With("MeshRenderer", {{"sharedMaterial", Node::Asset("Base/Materials/" + std::string(material))}});
    return node;
}

// The dark see-through plate a counter stands on, a little behind its text
// (which draws after every mesh of its camera), so that the text keeps its
// contrast over any sky, track or obstacle.
struct PlateSize {
    const char* mesh;
    float width, height;
};
constexpr PlateSize kPercentPlate{"PercentPlate", 1.5f, 0.62f};
constexpr PlateSize kScorePlate{"ScorePlate", 1.2f, 0.52f};
constexpr PlateSize kCounterPlate{"CounterPlate", 1.0f, 0.42f};
constexpr float kPlateRadius = 0.14f;
constexpr float kPlateDepth = 0.05f;

std::string PlateMeshPath(const PlateSize& size) {
    return std::string("Base/World/Meshes/Hud/") + size.mesh;
}

Node Plate(std::string name, V centre, const PlateSize& size) {
    return std::move(Node(std::move(name))
                         .At({centre.x, centre.y, centre.z + kPlateDepth})
                         .Drawn(PlateMeshPath(size), kHudPlateMaterial));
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
        .Child(Plate(name + "Plate", {0.2f, 0, 0}, kCounterPlate))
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
    dia.Child(Plate("DiaPlate", {0.2f, 0, 0}, kCounterPlate))
        .Child(Icon("DiaIcon", Shape::Gem, {-0.3f, 0, 0}, 0.3f, "Pickup"))
        .Child(Text("DiaNum", {0.15f, 0, 0}, "0", 40, "MiddleLeft"));
    Node panel("inGameAchieveDia");
    panel.At({kCountersX, 1.0f, kHudDistance}).Child(std::move(dia));
    return panel;
}

// The camera's boom: the shaker stands this far behind and above the rig
// the follow camera places, and tips the camera up from its rest pose to 26
// degrees below the horizon, so that the road ahead shows (at a 9:16
// portrait screen about 2.5 seconds of the fastest worlds before the fog
// takes it) with the sky above it at the top of the screen, while the ball
// sits in the lower third and is no wider than a fifth of the screen. On a
// screen narrower than 9:16 the follow camera rises (up to 5.5 over the
// track): this far back the ball still shows whole at the bottom of a
// 432x960 screen. A whole unit more than the boom once was, so that the
// camera crosses each row on the frame it did, and the scenery, which
// recycles a block as the camera passes a row, draws from the run's random
// source when it did. The follow camera's poses turn and move the camera
// inside the shaker, so they keep their blends; its shake moves the shaker
// along z from this rest position. Before the first touch the follow camera
// waits nearer the ball (and higher at a portal start): the boom tips the
// camera down as much as the sight line to the ball steepens, so that the
// portal the ball comes from is not cut by the screen's bottom edge
// (run/CameraBoom.h).
constexpr V kBoom{0, -2.5f, -2.0f};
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

// The run's effects before the camera, hidden until the run manager shows
// them: the flight overlay, a quad it fits to the view while the ball flies
// (faint; the shader keeps one faintness), and world 65's cannon smoke,
// which a shot leaves over the view until the run ends.
Node FlightOverlay() {
    Node overlay = Icon("BallFlyTx", Shape::Quad, {0, 0, kHudDistance}, 1, "BallFly");
    overlay.Inactive();
    return overlay;
}

Node CannonSmoke() {
    Node smoke("DapaoWu");
    smoke.At({0, -1.2f, kHudDistance})
        .Inactive()
        .With("ParticleSystem", {{"loop", true},
                                 {"playOnAwake", false},
                                 {"duration", 2.0f},
                                 {"startLifetime", 2.5f},
                                 {"startSpeed", 0.4f},
                                 {"startSize", 1.2f},
                                 {"rate", 12},
                                 {"startColor", "#B8B8B880"},
                                 {"maxParticles", 40}})
        .With("ParticleSystemRenderer", {{"sharedMaterial", Node::Asset("Base/Materials/Particle")}});
    return smoke;
}

// The screen effects the themes switch on, as image effects of the run's
// camera, each list of the post-effect manager naming its own (all start
// off; the manager switches them by the theme and the device). The low-end
// forms are the ones a run shows; the high-end forms add a colour split and
// scan lines; the retro look is never switched on.
struct CameraEffect {
    const char* type;
    Json fields;
};

// A reference to the camera's n-th image effect of a type.
Json EffectOnCamera(const char* type, int index) {
    Json ref = Node::RefTo("Main Camera", type);
    ref["index"] = index;
    return ref;
}

void AddPostEffects(Node& camera) {
    namespace S = game::ThemeShaders;
    const auto shader = [](std::string_view name) { return std::string(name); };
    const Json grain = Node::Asset(kGrainTexture);
    // In the order they pass the picture on: the monitors, the colour split,
    // the lines, the grain last.
    const CameraEffect effects[] = {
        {"GreenMonitor", {{"shader", shader(S::greenMonitorShader)}}},
        {"GreenMonitor", {{"shader", shader(S::greenMonitorShader)}, {"EffectIntensity", 0.85f}}},
        {"ColorMonitor", {{"shader", shader(S::colorMonitorShader)}}},
        {"ColorOffset", {{"shader", shader(S::colorOffsetShader)}, {"Intensity", 0.6f}}},
        {"ColorOffset", {{"shader", shader(S::colorOffsetShader)}}},
        {"ScanLines", {{"shader", shader(S::scanLinesShader)}, {"LineBlend", 0.3f}}},
        {"ScanLines", {{"shader", shader(S::scanLinesShader)}}},
        {"ScanLines", {{"shader", shader(S::scanLinesShader)}, {"LineBlend", 0.25f}}},
        {"ImageOverlay",
         {{"shader", shader(S::imageOverlayShader)},
          {"intensity", 0.5f},
          {"size", 1.5f},
          {"scanline_texture", grain}}},
        {"ImageOverlay",
         {{"shader", shader(S::imageOverlayShader)},
          {"intensity", 0.35f},
          {"size", 1.5f},
          {"scanline_texture", grain}}},
    };
    for (const CameraEffect& effect : effects) {
        Json fields = effect.fields;
        fields["enabled"] = false;
        camera.With(effect.type, std::move(fields));
    }
    const auto list = [](std::initializer_list<std::pair<const char*, int>> items) {
        Json refs = Json::array();
        for (const auto& [type, index] : items) refs.push_back(EffectOnCamera(type, index));
        return refs;
    };
    camera.With("CameraPostEffectManager",
                {{"HighEndPostEffectFilmGrainComponents", list({{"ColorOffset", 0}, {"ImageOverlay", 0}})},
                 {"LowEndPostEffectFilmGrainComponents", list({{"ImageOverlay", 1}})},
                 {"HighEndPostEffectRetroComponents", list({{"ColorOffset", 1}, {"ScanLines", 0}})},
                 {"LowEndPostEffectRetroComponents", list({{"ScanLines", 1}})},
                 {"HighEndPostEffectGreenMonitorComponents", list({{"GreenMonitor", 0}, {"ScanLines", 2}})},
                 {"LowEndPostEffectGreenMonitorComponents", list({{"GreenMonitor", 1}})},
                 {"HighEndPostEffectColorMonitorComponents", list({{"ColorMonitor", 0}})}});
}

// Worlds 87 and 88's screen effect: a second camera ahead of the ball looks
// back at it into a texture, which a framed panel on the HUD shows at the
// pre-run, on pause and at the end (the run manager shows and hides both;
// the camera stays off in every other world). Both start hidden.
constexpr const char* kKongNiuMaterial = "Base/Materials/Effects/KongNiuView";

Node KongNiuCamera() {
    Node camera("KongNiuCamera");
    // On the rig the follow camera places 3.5 rows behind the ball and 4
    // over the track (3 and 4 to 5 before the first touch): about two rows
    // ahead of the ball and one over it, looking back down at it
    // (turned about z first, so that its up stays the world's).
    camera.At({0, 5.6f, 2.9f})
        .Turned({66, 0, 180})
        .Inactive()
        .With("Camera",
              {{"fieldOfView", 30},
               {"nearClipPlane", 0.3f},
               {"farClipPlane", 60},
               {"depth", -1},
               {"backgroundColor", "#101828FF"},
               {"cullingMask", ~(static_cast<uint32_t>(kHudBit) | (1u << engine::LayerByName("UI")))}});
    return camera;
}

Node KongNiuPanel() {
    // The screen's shape (portrait 9:16), at the left under the pause button.
    constexpr float kWidth = 0.62f, kHeight = 1.1f;
    Node panel("KongNiuEffect");
    panel.At({-0.92f, 1.05f, kHudDistance}).Inactive();
    panel.Child(Icon("frame", Shape::Quad, {0, 0, 0.02f}, 1, kHudPlateMaterial)
                    .Scaled({kWidth + 0.1f, kHeight + 0.1f, 1}));
    panel.Child(Icon("view", Shape::Quad, {}, 1, "Effects/KongNiuView").Scaled({kWidth, kHeight, 1}));
    return panel;
}

}  // namespace

Node GameSceneTemplate() {
    // Beneath the UI root's camera (depth 1), which draws the screens over
    // the track once the run is over. The screens stand on the UI layer near
    // the world's origin: the run's camera leaves them out, or, at a world's
    // start and after an early fall, it drew them again small and tilted
    // beside the track.
    const uint32_t screensBit = 1u << engine::LayerByName("UI");
    Node camera("Main Camera");
    camera.With("Camera", {{"fieldOfView", 60},
                           {"nearClipPlane", 0.3f},
                           {"farClipPlane", 120},
                           {"depth", 0},
                           {"cullingMask", ~(static_cast<uint32_t>(kHudBit) | screensBit)}});
    AddPostEffects(camera);
    // The counters ride with the camera but are drawn by the HUD camera,
    // after the run's camera and its post effects and before the screens, so
    // nothing of the track (tiles flying in, obstacles, scenery) comes over
    // them.
    Node hud("HudCamera");
    hud.With("Camera", {{"fieldOfView", 60},
                        {"nearClipPlane", 0.3f},
                        {"farClipPlane", 2 * kHudDistance},
                        {"depth", 0.5f},
                        {"clearFlags", "Depth"},
                        {"cullingMask", kHudBit}});
    // The texts hang from their top edge: each plate reaches a little above it.
    hud.Child(Text("scoreText", {0, 2.45f, kHudDistance}, "0%", 44, "UpperCenter", kHudTextMaterial)
                  .Child(Plate("scorePlate", {0, 0.04f - kPercentPlate.height / 2, 0}, kPercentPlate)))
        .Child(Text("scoreSmashed", {0, 1.75f, kHudDistance}, "0", 40, "UpperCenter")
                   .Child(Plate("scoreSmashedPlate", {0, 0.04f - kScorePlate.height / 2, 0}, kScorePlate))
                   .Inactive())
        .Child(ItemsPanel())
        .Child(GemPanel())
        .Child(KongNiuPanel());
    hud.OnLayer(kHudLayer);
    camera.Child(std::move(hud))
        .Child(PauseButton())
        .Child(MainLight())
        .Child(FlightOverlay())
        .Child(CannonSmoke());
    Node shaker("CameraShaker");
    shaker.At(kBoom)
        .Turned({kBoomTilt, 0, 0})
        .With("CameraBoom", {{"restTilt", kBoomTilt}})
        .Child(std::move(camera));
    Node backdrop = Icon("Backdrop", Shape::Quad, kBackdrop, 41.5f, "Background");
    backdrop.Turned({-90, 0, 0});
    Node group("CameraGroup");
    group.Child(std::move(shaker)).Child(std::move(backdrop)).Child(KongNiuCamera());

    Node root("GameScene");
    root.With("GameManager", {{"m_mainCamera", Node::RefTo("Main Camera", "Camera")},
                              {"scoreText", Node::RefTo("scoreText")},
                              {"score_Smashed", Node::RefTo("scoreSmashed")},
                              {"pauseButton", Node::RefTo("pauseButton")},
                              {"inGameAchieve", Node::RefTo("inGameAchieve")},
                              {"inGameAchieveDia", Node::RefTo("inGameAchieveDia")},
                              {"background", Node::RefTo("Backdrop")},
                              {"mBallFlyTx", Node::RefTo("BallFlyTx")},
                              {"mDapaoWuTx", Node::RefTo("DapaoWu", "ParticleSystem")},
                              {"m_kongNiuEffect", Node::RefTo("KongNiuEffect")},
                              {"kongniuCamera", Node::RefTo("KongNiuCamera", "Camera")},
                              {"kongniuMaterial", Node::Asset(kKongNiuMaterial)},
                              // The run's sound table: what a jump and a fragile tile play.
                              {"jumpSound", Node::Asset("Base/World/Sounds/Jump")},
                              {"fragileSound", Node::Asset("Base/World/Sounds/Fragile")}});
    root.Child(std::move(group));
    return root;
}

std::vector<MeshFile> HudMeshes() {
    std::vector<MeshFile> meshes;
    for (const PlateSize& size : {kPercentPlate, kScorePlate, kCounterPlate})
        meshes.push_back(RoundedPlateMesh(PlateMeshPath(size), size.width, size.height, kPlateRadius));
    return meshes;
}

std::vector<MaterialFile> HudMaterials() {
    const auto material = [](const char* name, Json color) {
        return MaterialFile{std::string("Base/Materials/") + name,
                            Json{{"format", "mat1"},
                                 {"name", name},
                                 {"shader", "Rolling/Unlit/Transparent"},
                                 {"colors", {{"_Color", std::move(color)}}}}};
    };
    const float* c = kHudPlateColor;
    // The panel of worlds 87 and 88, unlit: the second camera's picture
    // (which the run manager gives it) as it is.
    MaterialFile view{kKongNiuMaterial, Json{{"format", "mat1"},
                                             {"name", "KongNiuView"},
                                             {"shader", std::string(game::ThemeShaders::unlitShader)}}};
    return {material(kHudPlateMaterial, Json::array({c[0], c[1], c[2], c[3]})),
            material(kHudTextMaterial, Json::array({1, 1, 1, 1})), std::move(view)};
}

std::vector<IconTemplate> MoveIconTemplates() {
    // Shown at the ball ten times this size, then flown to the counter; on
    // the HUD's layer, so that, like the counter it flies to, the HUD camera
    // draws it over every tile, obstacle and scenery block on its way.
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
        root.OnLayer(kHudLayer);
        templates.push_back({"Prefab/MainGame/" + name, std::move(root)});
    }
    return templates;
}

}  // namespace tools::templates
