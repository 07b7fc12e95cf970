/*
 * Runs the engine in an SDL window. Open makes the window and the GL context, hands the engine its
 * render, text and audio devices, and must succeed before Step does anything. Step then feeds the
 * window's events to the engine, measures the interval, runs one frame, writes any picture due and
 * presents the result; Run repeats Step. The window and the engine's screen size are kept equal
 * through the last agreed size, and a stop flag set by the screenshot ends later steps too. The
 * destructor takes everything down in an order that keeps the context and SDL alive until the
 * devices are gone.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <fstream>

#include "engine/backend/sdl/GlRenderDevice.h"
#include "engine/backend/sdl/GlyphAtlas.h"
#include "engine/backend/sdl/SdlAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Frame.h"
#include "engine/core/Log.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Graphics.h"
#include "engine/media/Texture.h"
#include "engine/ui/Font.h"
#include "engine/ui/InputField.h"

namespace engine::sdl {

namespace {
// Without vsync the loop sleeps towards this interval.
constexpr double kFallbackInterval = 1.0 / 60.0;
}  // namespace

// A shrink of 1 or less, or one larger than either side of the screen, writes the picture at full
// size.
bool WriteScreenPng(const std::string& path, int shrink) {
    int w = Screen::width(), h = Screen::height();
    Texture2D picture(w, h, TextureFormat::RGB24);
    if (!picture.ReadPixels(Rect(0, 0, float(w), float(h)), 0, 0)) return false;
    std::vector<uint8_t> png;
    if (shrink > 1 && w >= shrink && h >= shrink) {
        // Each pixel the mean of a shrink x shrink block.
        const int sw = w / shrink, sh = h / shrink;
        // The division drops a remainder: 541 columns shrunk by 2 give 270, and the last column
        // goes into no block.
        Texture2D small(sw, sh, TextureFormat::RGB24);
        const std::vector<Color32> pixels = picture.GetPixels32();
        std::vector<Color32> out(size_t(sw) * size_t(sh));
        for (int y = 0; y < sh; ++y)
            for (int x = 0; x < sw; ++x) {
                int sum[3] = {0, 0, 0};
                for (int dy = 0; dy < shrink; ++dy)
                    for (int dx = 0; dx < shrink; ++dx) {
                        // Pixels lie row after row, so with w = 540 and shrink = 2 the pixel x =
                        // 3, y = 1, dx = 1, dy = 0 is row 2, column 7: index 1087.
                        const Color32 c =
                            pixels[size_t(y * shrink + dy) * size_t(w) + size_t(x * shrink + dx)];
                        sum[0] += c.r, sum[1] += c.g, sum[2] += c.b;
                    }
                // Adding half the divisor rounds to nearest: a sum of 10 over 4 pixels gives (10 +
                // 2) / 4 = 3, where plain division gives 2. Four full pixels give 1022 / 4 = 255,
                // so the result still fits a byte.
                const int n = shrink * shrink;
                out[size_t(y) * size_t(sw) + size_t(x)] =
                    Color32(uint8_t((sum[0] + n / 2) / n), uint8_t((sum[1] + n / 2) / n),
                            uint8_t((sum[2] + n / 2) / n), 255);
            }
        small.SetPixels32(out);
        png = small.EncodeToPNG();
    } else {
        png = picture.EncodeToPNG();
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
    // A failed open leaves the stream in a failed state that the write does not clear, so one test
    // covers both. The file is already truncated by now, even when the encoder returned nothing.
    if (!out || png.empty()) {
        Log::Error("screenshot: could not write " + path);
        return false;
    }
    return true;
}

// Without a window, because Open never ran or failed, there is nothing to undo. Otherwise the
// devices go first: SdlAudioDevice closes its SDL device in its own destructor, which has to come
// before SDL_Quit, and GL objects can only be deleted while their context exists.
Backend::~Backend() {
    if (!m_window) return;
    Graphics::SetDevice(nullptr);
    Audio::SetDevice(nullptr);
    ui::SetMeasurer(nullptr);
    m_glyphs.reset();
    SDL_GL_DeleteContext(m_context);
    SDL_DestroyWindow(m_window);
    // The window is the process's one SDL user: everything SDL started
    // (its system bus connection too) closes with it.
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

// Each failure undoes the steps before it and leaves m_window null, which is how Step and the
// destructor know that nothing is open.
bool Backend::Open(const BackendOptions& options) {
    m_options = options;
    // Touches arrive as finger events only; the mouse stays the mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::Error(std::string("window: SDL video did not start: ") + SDL_GetError());
        return false;
    }
    // SDL reads these attributes when it creates the window and the context, so they have to be
    // set before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    m_window =
        SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                         options.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_window) {
        Log::Error(std::string("window: no window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    m_context = SDL_GL_CreateContext(m_window);
    // epoxy gives the version as major * 10 + minor, so 33 is 3.3. It asks the current context,
    // which is why the null test comes first.
    if (!m_context || epoxy_gl_version() < 33) {
        Log::Error(std::string("window: no OpenGL 3.3 core context: ") + SDL_GetError());
        if (m_context) SDL_GL_DeleteContext(m_context);
        m_context = nullptr;
        SDL_DestroyWindow(m_window);
        m_window = nullptr;
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    // The driver may refuse vsync; the flag then stays false and Step paces the loop by sleeping.
    m_vsyncOn = options.vsync && SDL_GL_SetSwapInterval(1) == 0;
    Log::Info(std::string("window: OpenGL ") + reinterpret_cast<const char*>(glGetString(GL_VERSION)) +
              " on " + reinterpret_cast<const char*>(glGetString(GL_RENDERER)));

    // The measurer and the render device share one atlas, so text is laid out with the glyphs it
    // is drawn with.
    m_glyphs = std::make_shared<GlyphAtlas>();
    if (m_glyphs->ok()) ui::SetMeasurer(std::make_unique<GlyphMeasurer>(m_glyphs));
    auto device = std::make_unique<GlRenderDevice>(m_glyphs);
    // Graphics takes ownership below; this plain pointer stays for Step, which asks the device to
    // skip frames and whether it drew.
    m_device = device.get();
    Graphics::SetDevice(std::move(device));
    // The render step runs even before a camera exists, so the window is
    // cleared and screenshots can be read from the first frame.
    Graphics::Install();
    if (options.audio) {
        auto audio = std::make_unique<SdlAudioDevice>();
        if (audio->ok()) Audio::SetDevice(std::move(audio));
    }
    // m_screenWidth is still 0 here, so this first call takes the window's size and never pushes
    // the engine's onto it.
    SyncScreen();
    // Typing reaches the game only while a text field is selected.
    SDL_StopTextInput();
    m_lastCounter = SDL_GetPerformanceCounter();
    return true;
}

// SDL is called only when the wish changes; m_textInput starts false, matching the stop in Open.
void Backend::SyncTextInput() {
    const bool wanted = bool(ui::Input::selection());
    if (wanted == m_textInput) return;
    m_textInput = wanted;
    if (wanted)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

// Whichever side differs from the last agreed size has changed. With 540 x 960 agreed and Screen
// now at 720 x 1280, the game asked and the window is resized first; the drawable size is then
// read back and wins, so a size the window system did not grant is corrected in Screen.
void Backend::SyncScreen() {
    int w = 0, h = 0;
    // The game asked for a size: the window follows.
    if (m_screenWidth > 0 && (Screen::width() != m_screenWidth || Screen::height() != m_screenHeight))
        SDL_SetWindowSize(m_window, Screen::width(), Screen::height());
    SDL_GL_GetDrawableSize(m_window, &w, &h);
    // An empty drawable is not passed on; the engine keeps its last size.
    if (w <= 0 || h <= 0) return;
    // The desktop flag contains the plain full-screen bit, so this is true for either mode.
    bool full = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    if (w != Screen::width() || h != Screen::height() || full != Screen::fullScreen())
        Screen::SetResolution(w, h, full);
    m_screenWidth = w;
    m_screenHeight = h;
}

// Changes the window alone; the SyncScreen that ends PumpEvents tells the engine.
void Backend::ToggleFullScreen() {
    bool full = (SDL_GetWindowFlags(m_window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    SDL_SetWindowFullscreen(m_window, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void Backend::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) {
            Application::Quit();
            continue;
        }
        // Repeats are excluded so that holding the key toggles once.
        if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_F11 && !event.key.repeat) {
            ToggleFullScreen();
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) InputFeed::FocusLost();
            m_lifecycle.OnWindowEvent(event.window.event);
            continue;
        }
        // Mouse positions come in window points but the screen is in pixels: 1080 pixels across
        // 540 points give a factor of 2.
        int points = 0, unused = 0;
        SDL_GetWindowSize(m_window, &points, &unused);
        m_input.Feed(event, m_screenWidth, m_screenHeight,
                     points > 0 ? float(m_screenWidth) / float(points) : 1.0f);
    }
    // Done once after the queue is empty, so a burst of resize events costs one change and the
    // coming frame sees the final size.
    SyncScreen();
    SyncTextInput();
}

bool Backend::Step() {
    if (!m_window || m_stop) return false;
    PumpEvents();
    // Also the start mark for the sleep at the end of the step.
    uint64_t now = SDL_GetPerformanceCounter();
    double raw = double(now - m_lastCounter) / double(SDL_GetPerformanceFrequency());
    m_lastCounter = now;
    // The first frame's interval is one step, never the start-up time.
    if (m_firstFrame) raw = Time::kDefaultStep;
    if (m_options.fixedStep > 0) raw = m_options.fixedStep;
    m_firstFrame = false;
    // RunFrame may return without advancing the frame number; comparing with this value tells
    // whether there is a new picture.
    const int before = Time::frame();
    if (m_options.drawShotsOnly && m_device) {
        const int next = before + 1;
        bool wanted = next == m_options.screenshotFrame;
        for (const BackendOptions::Shot& shot : m_options.shots) wanted = wanted || shot.frame == next;
        m_device->SetSkipping(!wanted);
        // A run that quits before the picture's frame is pictured at its
        // last: the frame that asks to quit is drawn.
        m_device->SetDrawingTheQuitFrame(m_options.screenshotFrame > 0 && !m_screenshotWritten);
    }
    bool running = RunFrame(raw);
    if (running) ++m_framesRun;
    // The frame asked for, or the last one drawn when the application quits
    // before it (a steered run quits once its result screen has settled).
    const bool drawn = Time::frame() != before;
    // With frame 300 asked for, a running game is pictured at 300, and one that quits at 120 is
    // pictured at 120.
    const bool shotDue =
        m_options.screenshotFrame > 0 && !m_screenshotWritten && drawn &&
        (running ? Time::frame() == m_options.screenshotFrame : Time::frame() < m_options.screenshotFrame);
    // Skipped, a frame is only cleared: its picture would show nothing.
    const bool undrawn = m_options.drawShotsOnly && m_device && !m_device->drewFrame();
    if (shotDue && undrawn) {
        Log::Error("screenshot: frame " + std::to_string(Time::frame()) +
                   " was not drawn; nothing written to " + m_options.screenshotPath);
        m_stop = true;
    } else if (shotDue) {
        m_screenshotWritten = WriteScreenPng(m_options.screenshotPath);
        if (m_screenshotWritten) {
            Log::Info("screenshot: frame " + std::to_string(Time::frame()) + " written to " +
                      m_options.screenshotPath);
            if (m_options.onScreenshot) m_options.onScreenshot();
        }
        // Set even when writing failed, so the run ends either way and screenshotWritten() tells
        // which.
        m_stop = true;
    }
    // Pictures are taken before the swap, after which OpenGL leaves the back buffer undefined.
    if (drawn)
        for (const BackendOptions::Shot& shot : m_options.shots)
            if (shot.frame == Time::frame() && WriteScreenPng(shot.path, shot.shrink))
                Log::Info("screenshot: frame " + std::to_string(shot.frame) + " written to " + shot.path);
    // A skipped frame shows nothing new: not presenting it saves copying the whole window.
    if (!undrawn) SDL_GL_SwapWindow(m_window);
    // A frame that took 6 ms sleeps 10 ms, the remaining 10.67 cut to whole milliseconds. Runs
    // that draw only their shots go as fast as they can.
    if (!m_vsyncOn && !m_options.drawShotsOnly) {
        double spent = double(SDL_GetPerformanceCounter() - now) / double(SDL_GetPerformanceFrequency());
        if (spent < kFallbackInterval) SDL_Delay(Uint32((kFallbackInterval - spent) * 1000.0));
    }
    return running && !m_stop;
}

// Step looks through this list both before the frame, to decide on drawing, and after it, to
// write.
void Backend::RequestShot(std::string path, int shrink) {
    m_options.shots.push_back({Time::frame() + 1, std::move(path), shrink});
}

// Counts from the present total, so successive calls each get their own number of frames. The step
// in which the application quits is not counted.
int Backend::Run(int frames) {
    int start = m_framesRun;
    while (frames < 0 || m_framesRun - start < frames)
        if (!Step()) break;
    return m_framesRun - start;
}

}  // namespace engine::sdl
