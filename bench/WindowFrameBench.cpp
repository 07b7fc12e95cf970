// The main thread's work of a window frame, without a GPU: world 1's run in
// the launcher's scene (HeadlessGame.h) in a 540 x 960 window, whose render
// step walks the renderers that are on, culls and sorts them for each camera
// and builds what the desktop device draws (the scene's meshes and 3-D text,
// the lights, the particles' quads, the UI's quads from its panels) in the
// order the device builds them, then hands the commands and vertices over as
// the device's calls would: a command per mesh, per batch and per clear, the
// vertices copied as an upload copies them.
//
// BM_WindowFrame times the render step alone (the CPU time of the thread
// from the device's frame start to its end, in frames of the steady run);
// its floor, BM_RefWindowFrame, writes as many quads and commands as an
// average frame into ready buffers and copies the vertices once. Both
// report the CPU time as their time.

#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "AllocationCounter.h"
#include "HeadlessGame.h"
#include "ReportAlone.h"
#include "engine/backend/sdl/GlyphAtlas.h"
#include "engine/backend/sdl/Matrix4.h"
#include "engine/backend/sdl/ParticleDrawList.h"
#include "engine/backend/sdl/SceneDrawList.h"
#include "engine/backend/sdl/UiDrawList.h"
#include "engine/core/Screen.h"
#include "engine/media/Camera.h"
#include "engine/media/Graphics.h"
#include "engine/ui/Panel.h"

namespace {

using namespace engine;

constexpr int kWindowWidth = 540, kWindowHeight = 960;
// Five parts of this many frames fit in world 1's run after its warm-up
// (about 3,940 frames).
constexpr int kFrames = 750;
constexpr int kParts = 5;

double ThreadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// What the device hands the GPU, one record a call that draws or clears.
struct Command {
    enum Kind : unsigned char { Clear, Mesh, Quads, Blit } kind = Clear;
    const void* object = nullptr;  // the mesh or texture
    uint32_t first = 0, count = 0;
    sdl::Matrix4 model;
    Color color;
};

Command Handed(Command::Kind kind, const void* object, uint32_t first = 0, uint32_t count = 0) {
    Command c;
    c.kind = kind;
    c.object = object;
    c.first = first;
    c.count = count;
    return c;
}

// A frame's quads and commands, counted over the frames drawn.
struct Counts {
    double vertices = 0, commands = 0, frames = 0;
};

// The null device of the headless game, which builds the desktop device's
// lists and commands while drawing: the game then renders as in a window.
class WindowDevice : public NullRenderDevice {
public:
    Counts counts;
    double cpuSeconds = 0;
    long allocations = 0;

    WindowDevice() : m_dot(sdl::MakeParticleTexture()) {
        m_commands.reserve(4096);
        m_upload.reserve(1 << 16);
    }
    bool drawsRenderers() const override { return true; }
    void BeginFrame() override {
        NullRenderDevice::BeginFrame();
        m_start = ThreadCpuSeconds();
        m_allocations = bench::allocationCount;
        bench::countingAllocations = true;
        m_uiCalls.reset();
        m_commands.clear();
        m_vertices = 0;
    }
    void DrawCamera(const Camera& camera, std::span<Renderer* const> visible) override {
        NullRenderDevice::DrawCamera(camera, visible);
        m_commands.push_back(Handed(Command::Clear, &camera));
        sdl::GlyphSource* glyphs = m_glyphs.ok() ? &m_glyphs : nullptr;
        sdl::BuildSceneDrawList(camera, visible, m_scene, glyphs);
        m_glyphs.Flush();
        Vector3 directions[4], colors[4];
        if (!m_scene.draws.empty()) sdl::CollectLights(directions, colors);
        for (const sdl::MeshBatch& batch : m_scene.batches)
            for (uint32_t i = batch.first; i < batch.first + batch.count; ++i) {
                const sdl::MeshDraw& d = m_scene.draws[i];
                Command& mesh = m_commands.emplace_back(Handed(Command::Mesh, d.mesh, i, 1));
                mesh.model = d.model;
                mesh.color = d.color;
            }
        Hand(m_scene.text);
        m_quads.Clear();
        sdl::BuildParticleQuads(camera, m_dot, m_quads);
        Hand(m_quads);
        if (!m_uiCalls) m_uiCalls = ui::CollectDrawList();
        m_quads.Clear();
        sdl::BuildUiDrawList(*m_uiCalls, &camera, glyphs, m_quads);
        m_glyphs.Flush();
        Hand(m_quads);
    }
    void Blit(Texture& source, RenderTexture& destination, const Asset<Material>& material) override {
        NullRenderDevice::Blit(source, destination, material);
        if (material) m_commands.push_back(Handed(Command::Blit, material.get()));
    }
    void EndFrame() override {
        bench::countingAllocations = false;
        allocations += bench::allocationCount - m_allocations;
        cpuSeconds += ThreadCpuSeconds() - m_start;
        counts.vertices += static_cast<double>(m_vertices);
        counts.commands += static_cast<double>(m_commands.size());
        counts.frames += 1;
        NullRenderDevice::EndFrame();
    }

private:
    // Vertices uploaded and a command per batch, as the device's
    // DrawTriangles does.
    void Hand(const sdl::UiDrawList& list) {
        if (list.batches.empty()) return;
        m_upload.assign(list.vertices.begin(), list.vertices.end());
        m_vertices += list.vertices.size();
        for (const sdl::UiBatch& b : list.batches)
            if (b.vertexCount > 0)
                m_commands.push_back(Handed(Command::Quads, b.texture.get(), b.firstVertex, b.vertexCount));
    }

    sdl::GlyphAtlas m_glyphs;
    Asset<Texture2D> m_dot;
    sdl::SceneDrawList m_scene;
    sdl::UiDrawList m_quads;
    std::optional<std::vector<ui::DrawCall>> m_uiCalls;
    std::vector<Command> m_commands;
    std::vector<sdl::UiVertex> m_upload;
    size_t m_vertices = 0;
    double m_start = 0;
    long m_allocations = 0;
};

WindowDevice* g_device = nullptr;

// The game in its window, made with the device on first use.
bench::HeadlessGame& WindowGame() {
    if (!g_device) {
        Screen::SetResolution(kWindowWidth, kWindowHeight, false);
        auto device = std::make_unique<WindowDevice>();
        g_device = device.get();
        Graphics::SetDevice(std::move(device));
    }
    return bench::HeadlessGame::Get();
}

// A frame's counts: those of the frames measured, else of a second of the
// run played for them.
Counts AverageCounts() {
    bench::HeadlessGame& game = WindowGame();
    if (g_device->counts.frames < 1)
        for (int i = 0; i < 60 && game.rolling; ++i) game.backend->Step();
    Counts c = g_device->counts;
    if (c.frames > 0) {
        c.vertices /= c.frames;
        c.commands /= c.frames;
    }
    return c;
}

void BM_WindowFrame(benchmark::State& state) {
    bench::HeadlessGame& game = WindowGame();
    if (!game.rolling || game::GameManager::GameOver) {
        state.SkipWithError("world 1's run is not rolling");
        return;
    }
    const Counts before = g_device->counts;
    const long allocationsBefore = g_device->allocations;
    for (auto _ : state) {
        const double cpu = g_device->cpuSeconds;
        game.backend->Step();
        state.SetIterationTime(g_device->cpuSeconds - cpu);
    }
    const double frames = g_device->counts.frames - before.frames;
    if (frames > 0) {
        state.counters["vertices"] = (g_device->counts.vertices - before.vertices) / frames;
        state.counters["commands"] = (g_device->counts.commands - before.commands) / frames;
        state.counters["allocs_per_frame"] =
            static_cast<double>(g_device->allocations - allocationsBefore) / frames;
    }
    if (game::GameManager::GameOver) state.SkipWithError("the run ended during the measurement");
}
BENCHMARK(BM_WindowFrame)
    ->Iterations(kFrames)
    ->Repetitions(kParts)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The floor: an average frame's quads (six vertices each, two triangles)
// and commands written into ready buffers, and the vertices copied once.
void BM_RefWindowFrame(benchmark::State& state) {
    const Counts counts = AverageCounts();
    const size_t vertices = static_cast<size_t>(counts.vertices);
    const size_t commands = static_cast<size_t>(counts.commands);
    std::vector<sdl::UiVertex> out(vertices), upload(vertices);
    std::vector<Command> handed(commands);
    const Color tint = Color::white();
    for (auto _ : state) {
        const double start = ThreadCpuSeconds();
        for (size_t v = 0; v + 6 <= vertices; v += 6) {
            const float x = static_cast<float>(v);
            const sdl::UiVertex bl{{x, 0, 0}, {0, 0}, tint}, tl{{x, 1, 0}, {0, 1}, tint};
            const sdl::UiVertex tr{{x + 1, 1, 0}, {1, 1}, tint}, br{{x + 1, 0, 0}, {1, 0}, tint};
            out[v] = bl;
            out[v + 1] = tl;
            out[v + 2] = tr;
            out[v + 3] = bl;
            out[v + 4] = tr;
            out[v + 5] = br;
        }
        for (size_t c = 0; c < commands; ++c) {
            handed[c] = Handed(Command::Mesh, &handed, uint32_t(c), 1);
            handed[c].color = tint;
        }
        std::copy(out.begin(), out.end(), upload.begin());
        benchmark::DoNotOptimize(upload.data());
        benchmark::DoNotOptimize(handed.data());
        benchmark::ClobberMemory();
        state.SetIterationTime(ThreadCpuSeconds() - start);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["commands"] = static_cast<double>(commands);
}
BENCHMARK(BM_RefWindowFrame)->Iterations(3000)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

// The game's own lines go to the standard error: the standard output
// carries the report alone.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    {
        const bench::ReportAlone report;
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    bench::HeadlessGame::RemoveDataFolder();
    return 0;
}
