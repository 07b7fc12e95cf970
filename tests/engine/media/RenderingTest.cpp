/*
 * Builds small scenes and checks what the camera, renderer, material, image effect and fog code
 * reports about them, with no real drawing. Most tests share a fixture that owns a scene tree:
 * they add objects, run tree.Frame() where a render step is needed, then read the results from the
 * objects, from the null device's list of passes or from a listing device that keeps the drawn
 * names. The render device, the screen, the shader registry and the fog settings are global state,
 * so tests that change them put them back. Within a test the order of steps matters, because later
 * checks build on the scene the earlier ones left.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/media/Collider.h"
#include "engine/media/Graphics.h"
#include "engine/media/ImageEffect.h"
#include "engine/media/RenderSettings.h"
#include "engine/media/Renderer.h"

using namespace engine;

namespace {

// Keeps the names of what each camera draws, in drawing order.
class ListingDevice : public NullRenderDevice {
public:
    // Grows over all cameras and frames and is not emptied here, so a test that looks at a second
    // frame must clear it first. It holds names, not pointers, and so stays readable after the
    // objects are destroyed.
    std::vector<std::string> drawn;
    bool drawsRenderers() const override { return true; }
    void DrawCamera(const Camera& camera, std::span<Renderer* const> visible) override {
        // The base class still gets the call, so whatever it does per camera goes on as with the
        // plain null device.
        NullRenderDevice::DrawCamera(camera, visible);
        for (const Renderer* r : visible) drawn.push_back(r->gameObjectName());
    }
};

// GoogleTest makes a new fixture for each test, so each starts with its own tree.
class RenderingTest : public ::testing::Test {
protected:
    // Several tests use pixel numbers worked out from the default 720 x 1280 screen, so a size set
    // elsewhere must not reach them.
    void SetUp() override { Screen::Reset(); }
    // The device is global. Without this a ListingDevice put in by one test would serve the next
    // one too, and tests that read Graphics::nullDevice() count on the null device. It runs even
    // when an ASSERT ended the test early.
    void TearDown() override { Graphics::SetDevice(nullptr); }
    // A unit cube at the position, drawn with the material.
    Ref<MeshRenderer> Cube(const char* path, Vector3 position, Asset<Material> material = {}) {
        auto go = tree.Add(path, {.position = position});
        // Each cube wraps a new mesh asset, so a test may edit the vertices of one without
        // changing the others.
        go->AddComponent<MeshFilter>()->sharedMesh = MakeAsset<Mesh>(Mesh::Cube());
        auto r = go->AddComponent<MeshRenderer>();
        r->sharedMaterial = material;
        return r;
    }
    test::TreeBuilder tree;
};

TEST_F(RenderingTest, InstanceMaterialIsMadeOnceSharedEditsShowEverywhere) {
    auto shared = MakeAsset<Material>();
    shared->name = "General";
    auto a = Cube("A", {}, shared), b = Cube("B", {}, shared);
    shared->setColor(Color::red());
    EXPECT_EQ(b->sharedMaterial->color(), Color::red());

    // The first material() call copies the shared material and puts the copy into a's
    // sharedMaterial; later calls return that same copy. That is why a now differs from b, which
    // still points to the original, and why turning the copy blue leaves the original red.
    Asset<Material> own = a->material();
    EXPECT_EQ(own->name, "General (Instance)");
    EXPECT_TRUE(a->material() == own);
    EXPECT_TRUE(a->sharedMaterial == own);
    own->setColor(Color::blue());
    EXPECT_EQ(shared->color(), Color::red());
    EXPECT_TRUE(b->sharedMaterial == shared);
    // A property block overrides one renderer without touching materials.
    MaterialPropertyBlock block;
    block.SetFloat("_Ammount", 1);
    b->SetPropertyBlock(block);
    EXPECT_FALSE(a->HasPropertyBlock());
    // The material never had this property set, and an unset float reads as 0; the 1 lives in b's
    // block alone.
    EXPECT_FLOAT_EQ(shared->GetFloat("_Ammount"), 0);
    EXPECT_FLOAT_EQ(b->propertyBlock().GetFloat("_Ammount"), 1);
}

// The same answers whether the device is handed what each camera sees or,
// drawing nothing, leaves it to be worked out when asked.
TEST_F(RenderingTest, VisibilityAfterTheRenderStep) {
    // The null device comes last on purpose for the checks below the loop, which read
    // Graphics::nullDevice().
    for (const bool drawing : {true, false}) {
        SCOPED_TRACE(drawing ? "a device that draws" : "the null device");
        // Hides the fixture's tree, so each device starts with an empty scene that is gone before
        // the next round.
        test::TreeBuilder tree;
        if (drawing)
            Graphics::SetDevice(std::make_unique<ListingDevice>());
        else
            Graphics::SetDevice(nullptr);
        tree.Add("Main", {.tag = "MainCamera"});
        auto cam = tree.Add<Camera>("Main");
        // The fixture's Cube() would add to the fixture's tree, not to the local one, hence this
        // local twin.
        auto cube = [&](const char* path, Vector3 position) {
            auto go = tree.Add(path, {.position = position});
            go->AddComponent<MeshFilter>()->sharedMesh = MakeAsset<Mesh>(Mesh::Cube());
            return go->AddComponent<MeshRenderer>();
        };
        // The camera stands at the origin looking along +z, and each of the next cubes fails for
        // one reason. At depth 10 the view reaches about 5.8 up and, at 720/1280, about 3.2
        // sideways, so x = 100 is well outside; z = 2000 lies past the far plane.
        auto front = cube("Front", {0, 0, 10});
        auto behind = cube("Behind", {0, 0, -10});
        auto aside = cube("Aside", {100, 0, 10});
        auto far = cube("Far", {0, 0, 2000});
        // Stands exactly where Front stands, so the layer alone can hide it: the mask below has
        // bit 8 cleared.
        tree.Add("Masked", {.layer = 8, .position = {0, 0, 10}});
        auto masked = tree["Masked"]->AddComponent<MeshFilter>();
        masked->sharedMesh = MakeAsset<Mesh>(Mesh::Cube());
        auto maskedRenderer = tree["Masked"]->AddComponent<MeshRenderer>();
        cam->cullingMask = ~(1u << 8);
        EXPECT_FALSE(front->isVisible());  // nothing rendered yet
        tree.Frame();
        EXPECT_TRUE(front->isVisible());
        EXPECT_FALSE(behind->isVisible());
        EXPECT_FALSE(aside->isVisible());
        EXPECT_FALSE(far->isVisible());
        EXPECT_FALSE(maskedRenderer->isVisible());
        // A camera that is disabled sees nothing next frame.
        cam->enabled = false;
        tree.Frame();
        EXPECT_FALSE(front->isVisible());
        EXPECT_TRUE(Graphics::device().drawsRenderers() == drawing);
    }
    // An ASSERT, since the next line dereferences the pointer. The list is empty although the
    // first frame of the last round had a camera on: passes of an earlier frame are not kept, and
    // in the last frame the camera was off.
    ASSERT_TRUE(Graphics::nullDevice());
    EXPECT_TRUE(Graphics::nullDevice()->passes().empty());
}

TEST_F(RenderingTest, CamerasDrawByDepthAndMainIsTheFirstTagged) {
    // Made first but drawn last and without the tag, so neither the drawing order nor
    // Camera::main() can pass by following the making order of all cameras.
    auto ui = tree.Add<Camera>("UI");
    ui->depth = 5;
    tree.Add("Back", {.tag = "MainCamera"});
    auto back = tree.Add<Camera>("Back");
    back->depth = -1;
    tree.Add("Second", {.tag = "MainCamera"});
    // Keeps its default depth, which falls between Back's -1 and UI's 5.
    auto second = tree.Add<Camera>("Second");
    EXPECT_TRUE(Camera::main() == back);
    back->enabled = false;
    EXPECT_TRUE(Camera::main() == second);
    // Needed for the order check: a disabled camera would have no pass in the frame.
    back->enabled = true;
    tree.Frame();
    std::vector<std::string> order;
    for (const auto& pass : Graphics::nullDevice()->passes()) order.push_back(pass.camera);
    EXPECT_EQ(order, (std::vector<std::string>{"Back", "Second", "UI"}));
}

// What a render step walks: the renderers that are on, in making order,
// through every way of switching one on or off.
TEST_F(RenderingTest, TheRenderersThatAreOnAreListedInMakingOrderThroughEverySwitch) {
    auto a = Cube("OnA", {}), b = Cube("OnP/OnB", {}), c = Cube("OnC", {}), d = Cube("OnD", {});
    auto on = [] {
        std::vector<std::string> names;
        // A null entry is passed over before its name is read. Searching backwards from position 0
        // can match at the start only, so this is a prefix test that keeps just this test's
        // objects.
        for (const Renderer* r : Renderer::AllOn())
            if (r && r->gameObjectName().rfind("On", 0) == 0) names.push_back(r->gameObjectName());
        return names;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(on(), (Names{"OnA", "OnB", "OnC", "OnD"}));
    tree["OnP"]->SetActive(false);  // a parent switched off
    c->enabled = false;
    EXPECT_EQ(on(), (Names{"OnA", "OnD"}));
    // Three switches with no read between them must leave OnC in the list once, and in its old
    // place rather than at the end.
    c->enabled = true;  // back before the list is read again, and again
    c->enabled = false;
    c->enabled = true;
    tree["OnP"]->SetActive(true);
    EXPECT_EQ(on(), (Names{"OnA", "OnB", "OnC", "OnD"}));
    Destroy(a->gameObject());  // gone at once, though freed at the frame's end
    d->enabled = false;
    EXPECT_EQ(on(), (Names{"OnB", "OnC"}));
    tree.Frame();
    // Made while OnD is off. OnD still comes before it once switched on again, because the place
    // follows the making, not the switching.
    Cube("OnE", {});
    d->enabled = true;
    // Destroys just the renderer component, where the earlier Destroy took a whole object. The
    // list must read the same before and after the frame that follows.
    Destroy(b);
    EXPECT_EQ(on(), (Names{"OnC", "OnD", "OnE"}));
    tree.Frame();
    EXPECT_EQ(on(), (Names{"OnC", "OnD", "OnE"}));
}

TEST_F(RenderingTest, ScreenWorldConversions) {
    auto cam = tree.Add<Camera>("Cam");
    // Default headless screen: 720 x 1280; the centre maps to the view axis.
    Vector3 centre = cam->WorldToScreenPoint({0, 0, 10});
    EXPECT_NEAR(centre.x, 360, 1e-3f);
    EXPECT_NEAR(centre.y, 640, 1e-3f);
    EXPECT_FLOAT_EQ(centre.z, 10);
    // The top edge at distance d is d x tan(30 degrees) up.
    Vector3 top = cam->WorldToScreenPoint({0, 10 * 0.57735027f, 10});
    EXPECT_NEAR(top.y, 1280, 1e-2f);
    // Round trip from screen to world and back. The z of a screen point is its depth in front of
    // the camera, so it must survive as well.
    for (Vector3 s : {Vector3(0, 0, 5), Vector3(100, 1000, 3), Vector3(720, 640, 50)}) {
        Vector3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s));
        EXPECT_NEAR(back.x, s.x, 1e-2f);
        EXPECT_NEAR(back.y, s.y, 1e-2f);
        EXPECT_NEAR(back.z, s.z, 1e-4f);
    }
    // A ray through a point hits what is drawn there.
    cam->transform()->SetPosition({0, 0, -10});
    tree.Add<BoxCollider>("Target")->transform()->SetPosition({2, 1, 5});
    Vector3 target = cam->WorldToScreenPoint({2, 1, 5});
    Ray ray = cam->ScreenPointToRay({target.x, target.y});
    // Walks along the ray by the distance from the ray's own origin, not from the camera, so the
    // check holds wherever on the line the ray starts. It needs a direction of length 1.
    EXPECT_NEAR(Vector3::Distance(ray.GetPoint(Vector3::Distance(ray.origin, {2, 1, 5})), {2, 1, 5}), 0,
                1e-3f);
    // Orthographic: the half height is orthographicSize.
    cam->orthographic = true;
    // Half of the 1280 pixel height, so one unit is one pixel: y = 640 lands at 640 + 640 = 1280,
    // the top edge.
    cam->orthographicSize = 640;
    cam->transform()->SetPosition({0, 0, 0});
    EXPECT_NEAR(cam->WorldToScreenPoint({0, 640, 1}).y, 1280, 1e-2f);
    EXPECT_EQ(cam->ScreenPointToRay({360, 640}).direction, Vector3(0, 0, 1));
}

TEST_F(RenderingTest, ReadPixelsGivesTheClearColourOnceTheFrameRendered) {
    auto cam = tree.Add<Camera>("Cam");
    cam->clearFlags = CameraClearFlags::SolidColor;
    cam->backgroundColor = Color::red();
    Texture2D shot(4, 4);
    {
        test::LogCapture log;
        tree.Frame();
        // After the render step of the frame (as in end-of-frame routines).
        EXPECT_TRUE(shot.ReadPixels(Rect(0, 0, 2, 2), 1, 1));
    }
    EXPECT_EQ(shot.GetPixel(1, 1), Color::red());
    EXPECT_EQ(shot.GetPixel(2, 2), Color::red());
    EXPECT_EQ(shot.GetPixel(0, 0), Color::clear());
    EXPECT_EQ(shot.GetPixel(3, 3), Color::clear());
}

TEST_F(RenderingTest, PrimitivesHaveRendererAndCollider) {
    auto cube = GameObject::CreatePrimitive(PrimitiveType::Cube);
    auto quad = GameObject::CreatePrimitive(PrimitiveType::Quad);
    auto sphere = GameObject::CreatePrimitive(PrimitiveType::Sphere);
    EXPECT_EQ(cube->name, "Cube");
    EXPECT_TRUE(cube->GetComponent<MeshRenderer>()->sharedMaterial);
    EXPECT_EQ(cube->GetComponent<BoxCollider>()->size, Vector3(1, 1, 1));
    EXPECT_EQ(quad->GetComponent<BoxCollider>()->size, Vector3(1, 1, 0));
    EXPECT_TRUE(sphere->GetComponent<SphereCollider>());
    // Primitives use the mesh that Mesh::Primitive hands out, unlike the cubes of the fixture,
    // which each wrap a new one.
    EXPECT_TRUE(cube->GetComponent<MeshFilter>()->sharedMesh == Mesh::Primitive(PrimitiveType::Cube));
    EXPECT_EQ(cube->GetComponent<MeshRenderer>()->bounds().size(), Vector3(1, 1, 1));
}

TEST_F(RenderingTest, TheDrawnBoxFollowsEveryChangeUpTheTree) {
    auto top = tree.Add("Top");
    auto mid = tree.Add("Top/Mid");
    auto other = tree.Add("Other", {.position = {0, 5, 0}});
    auto renderer = Cube("Top/Mid/Box", {1, 0, 0});
    auto go = renderer->gameObject();
    auto t = go->transform();
    auto filter = go->GetComponent<MeshFilter>();
    // Taken before the table runs: the edit of this mesh must come before the swap, after which
    // the filter no longer uses it and an edit would not move the box.
    auto mesh = filter->sharedMesh;
    struct Change {
        const char* what;
        std::function<void()> apply;
    };
    // Applied in this order, each on top of the state the last one left. The changes to Top work
    // because Mid still hangs under it; after "new parent" the box follows Other instead.
    const Change changes[] = {
        {"own position",
         [&] {
             t->SetLocalPosition({2, 0, 0});
         }},
        {"own rotation", [&] { t->SetRotation(Quaternion::Euler(0, 0, 30)); }},
        {"parent rotation", [&] { mid->transform()->SetLocalRotation(Quaternion::Euler(0, 45, 0)); }},
        {"top scale",
         [&] {
             top->transform()->SetLocalScale({2, 1, 1});
         }},
        {"top world position",
         [&] {
             top->transform()->SetPosition({0, 0, 3});
         }},
        {"new parent", [&] { mid->transform()->SetParent(other->transform(), false); }},
        {"new grandparent's move",
         [&] {
             other->transform()->Translate({0, 0, 7});
         }},
        {"several changes before a look",
         [&] {
             // No bounds are read between these four steps, so a single later read must take in
             // all of them, including a move made before the new parent and one made after it.
             t->SetLocalPosition({0, 1, 0});
             other->transform()->Translate({1, 0, 0});
             t->SetParent(other->transform(), false);
             other->transform()->Translate({1, 0, 0});
         }},
        {"the latest parent's move",
         [&] {
             other->transform()->Rotate({0, 30, 0});
         }},
        {"mesh edited",
         [&] {
             mesh->vertices[0] = {4, 4, 4};
             // The mesh's bounds follow the vertices when this is called. The corner at (4, 4, 4)
             // stretches the box's maximum from 0.5 to 4 on each axis.
             mesh->RecalculateBounds();
         }},
        {"mesh swapped", [&] { filter->sharedMesh = MakeAsset<Mesh>(Mesh::Quad()); }},
    };
    for (const Change& change : changes) {
        // Reading first matters: if the renderer remembers its box, this read fills it, and a
        // change that fails to drop it shows up as a stale box below.
        const Bounds before = renderer->bounds();
        change.apply();
        const Bounds after = renderer->bounds(), want = WorldBoundsOf(*t, filter->sharedMesh->bounds());
        // Proves that the change really moved the box; otherwise the comparison with the wanted
        // box could pass on an old value.
        EXPECT_FALSE(after.center == before.center && after.extents == before.extents) << change.what;
        EXPECT_TRUE(after.center == want.center && after.extents == want.extents) << change.what;
    }
    // Without a filter the box is the position; a new filter's mesh counts.
    Destroy(filter);
    EXPECT_TRUE(renderer->bounds().center == t->position());
    EXPECT_TRUE(renderer->bounds().extents == Vector3::zero());
    auto again = go->AddComponent<MeshFilter>();
    again->sharedMesh = MakeAsset<Mesh>(Mesh::Cube());
    EXPECT_TRUE(renderer->bounds().extents == WorldBoundsOf(*t, again->sharedMesh->bounds()).extents);
}

TEST_F(RenderingTest, BoxesAtTheFacesOfTheViewAreToldApart) {
    auto cam = tree.Add<Camera>("Cam");
    cam->farClipPlane = 500;
    const auto t = cam->transform();
    enum Where { Inside, Outside, Across };
    for (bool orthographic : {false, true})
        for (Vector3 euler : {Vector3(0, 0, 0), Vector3(10, 200, 5)}) {
            cam->orthographic = orthographic;
            t->SetPosition({3, 2, -5});
            t->SetEulerAngles(euler);
            // A point on each face of the view and the way out of it.
            const struct {
                const char* face;
                Vector3 viewport, out;
            } faces[] = {
                {"near", {0.5f, 0.5f, cam->nearClipPlane}, -t->forward()},
                {"far", {0.5f, 0.5f, cam->farClipPlane}, t->forward()},
                {"right", {1, 0.5f, 10}, t->right()},
                {"left", {0, 0.5f, 10}, -t->right()},
                {"top", {0.5f, 1, 10}, t->up()},
                {"bottom", {0.5f, 0, 10}, -t->up()},
            };
            for (const auto& f : faces) {
                const Vector3 onFace = cam->ViewportToWorldPoint(f.viewport);
                for (Where where : {Inside, Outside, Across}) {
                    // The small boxes sit 0.05 off the face. In perspective the side faces lean,
                    // so the real gap is smaller: at the top about 0.05 x cos 30 = 0.043, still
                    // far more than the box's 0.002. The box of size 1 centred on the face reaches
                    // into the view and must count as seen.
                    const Vector3 centre = onFace + f.out * (where == Inside    ? -0.05f
                                                             : where == Outside ? 0.05f
                                                                                : 0.0f);
                    const float size = where == Across ? 1.0f : 0.002f;
                    EXPECT_EQ(cam->SeesBounds(Bounds(centre, {size, size, size})), where != Outside)
                        << f.face << (orthographic ? " orthographic" : " perspective") << " turned "
                        << euler.y
                        << (where == Inside    ? " inside"
                            : where == Outside ? " outside"
                                               : " across");
                }
            }
        }
}

TEST_F(RenderingTest, DrawingGoesByQueueThenSortingOrderThenCreation) {
    auto device = std::make_unique<ListingDevice>();
    // Kept because the pointer is moved into Graphics next. It is valid until SetDevice replaces
    // the device, so nothing may read it after the last line of the test.
    ListingDevice& listing = *device;
    Graphics::SetDevice(std::move(device));
    tree.Add<Camera>("Cam");
    auto queue = [](int q) {
        auto m = MakeAsset<Material>();
        m->setRenderQueue(q);
        return m;
    };
    const struct {
        const char* name;
        int queue;  // 0: no material
        int order;
    } renderers[] = {
        {"A", 3000, 0}, {"B", 0, 1},    {"C", 0, 0},    {"D", 2450, 0}, {"E", 3000, -1},
        {"F", 0, 0},    {"G", 2000, 0}, {"H", 3000, 0}, {"I", 1000, 5},
    };
    std::vector<Ref<GameObject>> first;
    for (const auto& r : renderers) {
        // All cubes share one position, so distance from the camera cannot decide the order.
        auto cube = Cube(r.name, {0, 0, 10}, r.queue ? queue(r.queue) : Asset<Material>());
        cube->sortingOrder = r.order;
        first.push_back(cube->gameObject());
    }
    tree.Frame();
    EXPECT_EQ(listing.drawn, (std::vector<std::string>{"I", "C", "F", "G", "B", "D", "E", "A", "H"}));

    // Many different keys: the same rule.
    for (const auto& go : first) Destroy(go);
    std::vector<std::string> want;
    constexpr int kMany = 140;
    for (int i = 0; i < kMany; ++i) {
        const std::string name = "R" + std::to_string(i);
        // Odd cubes get distinct orders, from 99 for R1 down to -39 for R139, while the 70 even
        // ones all tie at 100. So the wanted list is the odd ones backwards, then the even ones in
        // making order.
        Cube(name.c_str(), {0, 0, 10})->sortingOrder = i % 2 ? 100 - i : 100;
    }
    for (int i = kMany - 1; i >= 0; --i)
        if (i % 2) want.push_back("R" + std::to_string(i));
    for (int i = 0; i < kMany; i += 2) want.push_back("R" + std::to_string(i));
    // Drops the names of the first frame, which would otherwise stand before the new ones.
    listing.drawn.clear();
    tree.Frame();
    EXPECT_EQ(listing.drawn, want);
    Graphics::SetDevice(nullptr);
}

}  // namespace

namespace {

// Writes through its material while its strength is above 0, else copies.
class Tint : public ImageEffect {
public:
    float strength = 1;
    void OnRenderImage(RenderTexture& source, RenderTexture& destination) override {
        // Returns before material() is asked for, so an effect with strength 0 works without a
        // shader, as the last Tint in the test below does.
        if (strength == 0) {
            Graphics::Blit(source, destination);
            return;
        }
        material()->SetFloat("_EffectIntensity", strength);
        Graphics::Blit(source, destination, material());
    }
};

class Broken : public ImageEffect {
public:
    void OnRenderImage(RenderTexture&, RenderTexture&) override {
        // Thrown before any Blit, so this effect adds no entry to the pass.
        throw std::runtime_error("shader missing");
    }
};

TEST_F(RenderingTest, ImageEffectsThenPostEffectsRunInOrder) {
    auto shader = Shader::Register("Test/Monitor", 3000);
    auto cam = tree.Add<Camera>("Cam");
    auto first = tree.Add<Tint>("Cam");
    first->shader = shader;
    auto off = tree.Add<Tint>("Cam");
    off->enabled = false;
    tree.Add<Broken>("Cam");
    auto zero = tree.Add<Tint>("Cam");
    zero->strength = 0;
    auto grain = MakeAsset<Material>();
    grain->name = "Grain";
    // The last field switches an entry on. The second is off and leaves no blit; the third is on
    // without a material and shows up as a plain copy.
    cam->postEffects = {{"grain", grain, true}, {"skipped", grain, false}, {"plain", {}, true}};
    test::LogCapture log;
    tree.Frame();
    // An ASSERT, because the next check indexes the first pass.
    ASSERT_EQ(Graphics::nullDevice()->passes().size(), 1u);
    // In order: the first Tint under its shader's name, the Tint with strength 0 as a copy, then
    // "grain" and "plain". The throwing effect between the Tints does not stop those after it; its
    // exception ends up in the log, once.
    EXPECT_EQ(Graphics::nullDevice()->passes()[0].blits,
              (std::vector<std::string>{"Test/Monitor", "copy", "Grain", "copy"}));
    EXPECT_FLOAT_EQ(first->material()->GetFloat("_EffectIntensity"), 1);
    EXPECT_TRUE(first->material()->shader == shader);
    EXPECT_EQ(log.Count(LogSeverity::Exception, "shader missing"), 1);
    // The registry is global, so the shader would otherwise still be registered in later tests.
    Shader::ClearRegistry();
}

}  // namespace

namespace {

TEST(RenderSettingsTest, LinearFogFactor) {
    RenderSettings::fog = true;
    RenderSettings::fogStart = 10;
    RenderSettings::fogEnd = 30;
    struct Case {
        float distance, factor;
    };
    // The factor is the share of the way from start to end, held within 0 and 1: at 15 it is (15 -
    // 10) / (30 - 10) = 0.25, and at 99 it stays 1.
    for (Case c : {Case{0, 0}, Case{10, 0}, Case{15, 0.25f}, Case{30, 1}, Case{99, 1}})
        EXPECT_FLOAT_EQ(RenderSettings::FogFactor(c.distance), c.factor) << c.distance;
    RenderSettings::fog = false;
    // The distance that gave 1 above gives 0 with fog off, whatever start and end say.
    EXPECT_FLOAT_EQ(RenderSettings::FogFactor(99), 0);
    RenderSettings::Reset();
}

TEST_F(RenderingTest, ViewportRectAndTargetTextureSizeThePicture) {
    auto cam = tree.Add<Camera>("Cam");
    // The rect is in shares of the screen: 0.5 x 720 = 360 and 0.5 x 1280 = 640.
    cam->rect = Rect(0.5f, 0, 0.5f, 0.5f);
    EXPECT_EQ(cam->pixelRect(), Rect(360, 0, 360, 640));
    EXPECT_FLOAT_EQ(cam->aspect(), 360.0f / 640.0f);
    cam->rect = Rect(-1, -1, 3, 3);  // clamped to the screen
    EXPECT_EQ(cam->pixelRect(), Rect(0, 0, 720, 1280));
    // From here the texture's size replaces the screen's, so the aspect is 256 / 128 = 2.
    cam->targetTexture = MakeAsset<RenderTexture>(256, 128);
    EXPECT_EQ(cam->pixelWidth(), 256);
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
}

}  // namespace
