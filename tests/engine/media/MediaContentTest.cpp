/*
 * Runs media assets and components through the content system: loading files by path, copying
 * objects and building them from templates. The fixture points the resource root at a temporary
 * folder, so each test first writes the files it needs and then loads them by path without
 * extension. Materials and templates name further assets by path, which are loaded in the same
 * way. Component fields are checked after a copy or a template has set them, which depends on the
 * component types being registered.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TreeBuilder.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/media/Animation.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Camera.h"
#include "engine/media/Collider.h"
#include "engine/media/ParticleSystem.h"
#include "engine/media/Renderer.h"
#include "engine/media/Texture.h"
#include "tests/support/TempFolder.h"

using namespace engine;

namespace {

// Makes the parent folders first, since opening a stream does not create them. Binary mode keeps
// image and sound bytes free of line-end translation.
void Write(const std::filesystem::path& file, const std::string& text) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

class MediaContentTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The roots are global state, so the old ones are kept here and put back in TearDown.
        oldRoots = Resources::roots();
        Resources::SetRoot(folder.str());
    }
    void TearDown() override {
        // Unused assets are dropped while this test's root is still set, before the old roots
        // return.
        Resources::UnloadUnusedAssets();
        Resources::SetRoots(oldRoots);
    }
    ::test::TempFolder folder;
    std::vector<std::string> oldRoots;
};

TEST_F(MediaContentTest, MediaKindsLoadByPath) {
    Texture2D image(2, 1);
    image.SetPixel(1, 0, Color::blue());
    auto png = image.EncodeToPNG();
    // Built from a byte range, because the encoded image can contain zero bytes.
    Write(folder / "Textures/Ball.png", std::string(png.begin(), png.end()));
    Write(
        folder / "Materials/Ball.mat.json",
        R"({ "format": "mat1", "textures": { "_MainTex": "Textures/Ball" }, "colors": { "_Color": "#00FF00" } })");
    Write(folder / "Anim/Open.anim.json", R"({ "format": "anim1", "length": 2, "wrap": "loop" })");
    Write(folder / "Meshes/Tri.mesh.json",
          R"({ "format": "mesh1", "vertices": [[0,0,0],[1,0,0],[0,1,0]], "triangles": [0,1,2] })");
    const char rawWav[] =
        "RIFF\x2c\0\0\0WAVEfmt "
        "\x10\0\0\0\x01\0\x01\0\x40\x1f\0\0\x80\x3e\0\0\x02\0\x10\0data\x08\0\0\0\0\0\0\0\0\0\0\0";
    // The explicit length keeps the embedded zero bytes, where a plain C string would end at the
    // first one; the minus 1 drops the literal's own terminator.
    std::string wav(rawWav, sizeof rawWav - 1);
    Write(folder / "Sound/Beep.wav", wav);

    // Loaded as the base type Texture, then narrowed with as to read pixels.
    auto texture = Resources::Load<Texture>("Textures/Ball");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->name, "Ball");
    EXPECT_EQ(texture.as<Texture2D>()->GetPixel(1, 0), Color::blue());
    auto material = Resources::Load<Material>("Materials/Ball");
    ASSERT_TRUE(material);
    // The file gives no name, so the material takes the file's name.
    EXPECT_EQ(material->name, "Ball");
    EXPECT_TRUE(material->mainTexture() == texture);  // through the cache
    EXPECT_EQ(material->color(), Color::green());
    auto clip = Resources::Load<AnimationClip>("Anim/Open");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "Open");
    EXPECT_EQ(clip->wrapMode, WrapMode::Loop);
    auto mesh = Resources::Load<Mesh>("Meshes/Tri");
    ASSERT_TRUE(mesh);
    EXPECT_EQ(mesh->vertexCount(), 3);
    auto beep = Resources::Load<AudioClip>("Sound/Beep");
    ASSERT_TRUE(beep);
    EXPECT_EQ(beep->frequency(), 8000);
    EXPECT_EQ(beep->samples(), 4);

    engine::test::LogCapture log;
    // The path exists but holds a texture, so asking for a sound gives nothing and logs one error.
    EXPECT_FALSE(Resources::Load<AudioClip>("Textures/Ball"));
    EXPECT_EQ(log.Count(LogSeverity::Error, "is not a"), 1);
}

TEST_F(MediaContentTest, InstantiateCopiesRegisteredMediaFields) {
    engine::test::TreeBuilder tree;
    auto material = MakeAsset<Material>();
    auto sound = MakeAsset<AudioClip>("Pop", 10, 1, 100);
    auto original = tree.Add("Pickup");
    original->AddComponent<MeshRenderer>()->sharedMaterial = material;
    original->AddComponent<BoxCollider>()->size = {2, 3, 4};
    auto ps = original->AddComponent<ParticleSystem>();
    ps->rate = 42;
    ps->startColor = Color::red();
    original->AddComponent<AudioSource>()->clip = sound;
    original->AddComponent<Animation>()->playAutomatically = true;

    // Component values are copied, while assets such as the material and the sound are shared: the
    // checks compare handles, not contents.
    auto copy = Instantiate(original);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(copy->GetComponent<MeshRenderer>()->sharedMaterial == material);
    EXPECT_EQ(copy->GetComponent<BoxCollider>()->size, Vector3(2, 3, 4));
    EXPECT_FLOAT_EQ(copy->GetComponent<ParticleSystem>()->rate, 42);
    EXPECT_EQ(copy->GetComponent<ParticleSystem>()->startColor, Color::red());
    EXPECT_TRUE(copy->GetComponent<AudioSource>()->clip == sound);
    EXPECT_TRUE(copy->GetComponent<Animation>()->playAutomatically);
    // Templates pick component types by such names, as the test below does, so a type that is not
    // registered could not be found there.
    for (auto name : {"MeshFilter", "MeshRenderer", "TextMesh", "Camera", "Light", "BoxCollider",
                      "SphereCollider", "ParticleSystem", "ParticleEmitter", "ParticleAnimator",
                      "ParticleSystemRenderer", "ParticleRenderer", "Animation", "Animator", "AudioSource"})
        EXPECT_TRUE(ComponentRegistry::Find(name)) << name;
}

}  // namespace

namespace {

// Unnamed namespaces in one file are the same namespace, so the fixture and Write are visible
// here.
TEST_F(MediaContentTest, TemplatesSetMediaFieldsByName) {
    engine::test::TreeBuilder tree;
    Write(folder / "Materials/Glow.mat.json", R"({ "format": "mat1", "name": "Glow" })");
    // The fields cover several forms of value: an enum by name, a rect as four numbers, colours as
    // an array or hex text, and an asset by path.
    Write(folder / "Prefab/Effect.tpl.json", R"({ "format": "tpl1", "root": { "id": 1, "name": "Effect",
        "components": [
          { "type": "Camera", "fields": { "clearFlags": "SolidColor", "rect": [0, 0.5, 1, 0.5], "depth": 2 } },
          { "type": "ParticleAnimator", "fields": { "colorAnimation": [[1, 0, 0, 1], "#00FF00FF"] } },
          { "type": "Animation", "fields": { "wrapMode": "PingPong" } },
          { "type": "MeshRenderer", "fields": { "sharedMaterial": { "$asset": "Materials/Glow" } } } ] } })");
    auto effect = Instantiate(Resources::Load<Template>("Prefab/Effect"));
    ASSERT_TRUE(effect);
    auto cam = effect->GetComponent<Camera>();
    EXPECT_EQ(cam->clearFlags, CameraClearFlags::SolidColor);
    EXPECT_EQ(cam->rect, Rect(0, 0.5f, 1, 0.5f));
    EXPECT_FLOAT_EQ(cam->depth, 2);
    auto animator = effect->GetComponent<ParticleAnimator>();
    EXPECT_EQ(animator->colorAnimation[0], Color::red());
    EXPECT_EQ(animator->colorAnimation[1], Color::green());
    // The template gives only two of the colours; the third keeps its default, white.
    EXPECT_EQ(animator->colorAnimation[2], Color::white());
    EXPECT_EQ(effect->GetComponent<Animation>()->wrapMode, WrapMode::PingPong);
    auto renderer = effect->GetComponent<MeshRenderer>();
    // ASSERT guards the dereference on the next line if the $asset path did not load.
    ASSERT_TRUE(renderer->sharedMaterial);
    EXPECT_EQ(renderer->sharedMaterial->name, "Glow");
}

}  // namespace
