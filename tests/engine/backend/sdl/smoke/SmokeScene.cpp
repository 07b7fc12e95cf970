// The window backend's smoke run: a small scene (a clear colour, an unlit
// red cube, a lit green cube, a yellow UI rectangle, a rectangle showing a
// camera's render texture, a label and 3-D text) drawn for
// 30 frames, the screenshot of frame 30 written and read back, and a few
// pixels checked. With --quit-undrawn the scene quits in frame 30 before the
// screenshot's frame, and only the frames pictured are drawn: the picture of
// that last frame must be the same. Exit 0 when every check holds, 1 otherwise.

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Application.h"
#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/media/Camera.h"
#include "engine/media/Light.h"
#include "engine/media/Material.h"
#include "engine/media/Renderer.h"
#include "engine/media/Texture.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Root.h"
#include "engine/ui/Sprite.h"

using namespace engine;

namespace {

constexpr int kWidth = 320, kHeight = 480, kFrames = 30;

void AddCube(const char* name, const char* shader, Color color, Vector3 position, float size) {
    auto cube = GameObject::CreatePrimitive(PrimitiveType::Cube);
    cube->name = name;
    cube->transform()->SetPosition(position);
    cube->transform()->SetLocalScale({size, size, size});
    auto material = MakeAsset<Material>(Shader::Register(shader, 2000));
    material->name = name;
    material->setColor(color);
    cube->GetComponent<MeshRenderer>()->sharedMaterial = material;
}

void BuildScene() {
    auto cameraObject = GameObject::Create("Main Camera");
    cameraObject->tag = "MainCamera";
    cameraObject->transform()->SetPosition({0, 0, -10});
    auto camera = cameraObject->AddComponent<Camera>();
    camera->clearFlags = CameraClearFlags::SolidColor;
    camera->backgroundColor = Color(0, 0, 0.5f, 1);
    camera->cullingMask = ~(1u << std::max(0, LayerByName("UI")));

    AddCube("Red", "Unlit/Color", Color::red(), {0, 0, 0}, 3);
    AddCube("Green", "Diffuse", Color::green(), {-2.5f, 0, 0}, 1);
    // 3-D text in white above the red cube.
    auto words = GameObject::Create("Words");
    words->transform()->SetPosition({0, 2.2f, -2});
    words->AddComponent<MeshRenderer>();
    auto textMesh = words->AddComponent<TextMesh>();
    textMesh->text = "3D";
    textMesh->anchor = TextAnchor::MiddleCenter;
    textMesh->characterSize = 0.5f;
    GameObject::Create("Sun")->AddComponent<Light>();  // facing +z, straight at the cubes' fronts

    auto root = ui::Root::Create();
    root->gameObject()->AddComponent<ui::Panel>();
    auto white = MakeAsset<Texture2D>(2, 2);
    std::vector<Color32> pixels(4, Color32(255, 255, 255, 255));
    white->SetPixels32(pixels);
    white->Apply();

    auto box = GameObject::Create("Box", root->transform());
    box->layer = root->gameObject()->layer;
    box->transform()->SetLocalPosition({0, 400, 0});
    auto widget = box->AddComponent<ui::TextureWidget>();
    widget->mainTexture = white;
    widget->SetDimensions(200, 200);
    widget->color = Color::yellow();

    // A camera drawing into a texture that a UI rectangle shows.
    auto target = MakeAsset<RenderTexture>(64, 64);
    auto mirror = GameObject::Create("Mirror Camera")->AddComponent<Camera>();
    mirror->depth = -1;
    mirror->targetTexture = target;
    mirror->clearFlags = CameraClearFlags::SolidColor;
    mirror->backgroundColor = Color(1, 0, 1, 1);
    mirror->cullingMask = 0;
    auto screen = GameObject::Create("Mirror", root->transform());
    screen->layer = root->gameObject()->layer;
    screen->transform()->SetLocalPosition({250, 450, 0});
    auto shown = screen->AddComponent<ui::TextureWidget>();
    shown->mainTexture = target;
    shown->SetDimensions(100, 100);

    auto text = GameObject::Create("Text", root->transform());
    text->layer = root->gameObject()->layer;
    text->transform()->SetLocalPosition({0, -400, 0});
    auto label = text->AddComponent<ui::Label>();
    label->SetOverflow(ui::Overflow::ResizeFreely);
    label->SetFontSize(80);
    label->SetText("Hi \xe4\xbd\xa0\xe5\xa5\xbd");
}

int g_failures = 0;

void Expect(const Texture2D& shot, int x, int y, Color32 want, const char* what) {
    Color32 got(shot.GetPixel(x, y));
    auto near = [](int a, int b) { return std::abs(a - b) <= 8; };
    if (near(got.r, want.r) && near(got.g, want.g) && near(got.b, want.b)) return;
    std::printf("FAIL %s at (%d, %d): got %d %d %d, want %d %d %d\n", what, x, y, got.r, got.g, got.b, want.r,
                want.g, want.b);
    ++g_failures;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || (argc == 3 && std::string(argv[2]) != "--quit-undrawn") || argc > 3) {
        std::printf("usage: sdl_smoke SHOT.png [--quit-undrawn]\n");
        return 1;
    }
    std::string path = argv[1];
    const bool quitUndrawn = argc == 3;
    sdl::BackendOptions options;
    options.title = "smoke";
    options.width = kWidth;
    options.height = kHeight;
    options.vsync = false;
    options.audio = false;
    options.screenshotFrame = quitUndrawn ? kFrames + 10 : kFrames;
    options.screenshotPath = path;
    options.drawShotsOnly = quitUndrawn;
    sdl::Backend backend;
    if (!backend.Open(options)) {
        std::printf("FAIL: no window\n");
        return 1;
    }
    BuildScene();
    if (quitUndrawn)
        FrameHooks::Add(FrameStage::Services, "quit", [] {
            if (Time::frame() == kFrames) Application::Quit();
        });
    backend.Run(kFrames + 5);
    // The frame that quits does not count as run.
    if (!backend.screenshotWritten() || backend.framesRun() != (quitUndrawn ? kFrames - 1 : kFrames)) {
        std::printf("FAIL: ran %d frames, screenshot %s\n", backend.framesRun(),
                    backend.screenshotWritten() ? "written" : "missing");
        return 1;
    }

    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Texture2D shot(1, 1);
    if (!shot.LoadImage(bytes) || shot.width() != kWidth || shot.height() != kHeight) {
        std::printf("FAIL: the screenshot does not read back as a %dx%d image\n", kWidth, kHeight);
        return 1;
    }
    // Pixels from the bottom-left corner.
    Expect(shot, 5, 5, Color32(0, 0, 128, 255), "clear colour");
    Expect(shot, kWidth / 2, kHeight / 2, Color32(255, 0, 0, 255), "unlit red cube");
    Expect(shot, 56, kHeight / 2, Color32(0, 255, 0, 255), "lit green cube");
    Expect(shot, kWidth / 2, 390, Color32(255, 235, 4, 255), "yellow UI rectangle");
    Expect(shot, 254, 409, Color32(255, 0, 255, 255), "render texture on a UI rectangle");
    int words = 0;
    for (int y = 310; y < 360; ++y)
        for (int x = 120; x < 200; ++x)
            if (Color32(shot.GetPixel(x, y)).g > 200) ++words;
    if (words < 50) {
        std::printf("FAIL: the 3-D text shows %d lit pixels\n", words);
        ++g_failures;
    }
    // The label: some lit pixels around its centre (y = 90 from the bottom).
    int lit = 0;
    for (int y = 60; y < 120; ++y)
        for (int x = 60; x < 260; ++x)
            if (Color32(shot.GetPixel(x, y)).r > 200) ++lit;
    if (lit < 100) {
        std::printf("FAIL: the label shows %d lit pixels\n", lit);
        ++g_failures;
    }
    std::printf("%s: %d failed checks\n", g_failures ? "FAIL" : "PASS", g_failures);
    return g_failures ? 1 : 0;
}
