#pragma once
// The desktop backend: an SDL2 window with an OpenGL 3.3 core context, the
// frame loop on the real clock (vsync, else about 60 frames a second), the
// window's drawable size as the engine's screen size, pause and focus calls
// as the window is minimised, restored, or loses and gains focus, F11 for
// full screen, typing while a text field is selected, and a screenshot of a
// given frame.
//
// While it runs, the engine draws through the GL device, mixes into the SDL
// audio queue and measures text with SDL2_ttf; the destructor puts the null
// and fake devices back.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/backend/sdl/SdlInput.h"
#include "engine/backend/sdl/WindowLifecycle.h"

struct SDL_Window;

namespace engine::sdl {

class GlyphAtlas;
class GlRenderDevice;

struct BackendOptions {
    std::string title = "Rolling Beat";
    int width = 540, height = 960;  // a phone's portrait shape
    bool vsync = true;
    bool audio = true;
    // Seconds every frame advances the game's clock by, whatever time it took
    // (a replay whose pictures must not depend on the machine's speed); 0:
    // the measured interval.
    double fixedStep = 0;
    // Frame whose picture is written as a PNG, then the run stops; when the
    // application quits before it, the picture of its last frame.
    int screenshotFrame = -1;
    std::string screenshotPath;
    // More pictures of the same run: the picture of each frame is written to
    // its file (shrunk by a whole factor) and the run goes on.
    struct Shot {
        int frame = 0;
        std::string path;
        int shrink = 1;
    };
    std::vector<Shot> shots;
    // Only the frames whose picture is written are drawn (the screenshot's
    // frame, or the last one when the application quits before it): a long
    // run taken at a few moments costs the game's time, not the drawing's.
    bool drawShotsOnly = false;
    // Called once the picture is written, with the pictured frame's scene
    // still as drawn (a layout written beside the picture).
    std::function<void()> onScreenshot;
};

class Backend {
public:
    Backend() = default;
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    // Opens the window and installs the devices; false (with one error) when
    // no window or GL 3.3 context can be had.
    bool Open(const BackendOptions& options);
    // Up to `frames` frames (negative: until the application quits or the
    // window closes); the frames run.
    int Run(int frames);
    // One frame; false once the application has quit.
    bool Step();

    // Writes the picture of the next frame to `path` (also when only the
    // shots' frames are drawn), each pixel the mean of a shrink x shrink
    // block of the screen's; the run goes on.
    void RequestShot(std::string path, int shrink = 1);

    int framesRun() const { return m_framesRun; }
    // Whether the screenshot asked for was written.
    bool screenshotWritten() const { return m_screenshotWritten; }

private:
    void PumpEvents();
    void SyncScreen();
    void ToggleFullScreen();
    // SDL's text input (and a phone's keyboard) on while a text field is
    // selected, off otherwise.
    void SyncTextInput();

    BackendOptions m_options;
    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
    std::shared_ptr<GlyphAtlas> m_glyphs;
    SdlInput m_input;
    uint64_t m_lastCounter = 0;
    bool m_firstFrame = true;
    WindowLifecycle m_lifecycle;
    bool m_vsyncOn = false;
    int m_framesRun = 0;
    int m_screenWidth = 0, m_screenHeight = 0;  // what the engine was last told
    bool m_screenshotWritten = false;
    GlRenderDevice* m_device = nullptr;
    bool m_stop = false;
    bool m_textInput = false;
};

// Writes the screen of the present frame as a PNG (only while the frame's
// picture can be read), shrunk by a whole factor; false with one error
// otherwise.
bool WriteScreenPng(const std::string& path, int shrink = 1);

}  // namespace engine::sdl
