/*
 * Holds the screen's values in one static state that the getters read and the setters overwrite.
 */
#include "engine/core/Screen.h"

namespace engine::Screen {

namespace {
struct ScreenState {
    int width = 720, height = 1280;
    float dpi = 160;
    bool fullScreen = false;
    int sleepTimeout = SystemSetting;
};
ScreenState& ScreenGlobals() {
    static ScreenState state;
    return state;
}
}  // namespace

int width() {
    return ScreenGlobals().width;
}
int height() {
    return ScreenGlobals().height;
}
float dpi() {
    return ScreenGlobals().dpi;
}
void SetResolution(int width, int height, bool fullScreen) {
    // A zero or negative side drops the whole call, the full-screen flag included, so both sizes
    // stay positive.
    if (width <= 0 || height <= 0) return;
    ScreenGlobals().width = width;
    ScreenGlobals().height = height;
    ScreenGlobals().fullScreen = fullScreen;
}
bool fullScreen() {
    return ScreenGlobals().fullScreen;
}
void setDpi(float dpi) {
    ScreenGlobals().dpi = dpi;
}
int sleepTimeout() {
    return ScreenGlobals().sleepTimeout;
}
void setSleepTimeout(int seconds) {
    ScreenGlobals().sleepTimeout = seconds;
}
void Reset() {
    // Assigning a fresh state restores the struct's own initialisers, so a new field needs no line
    // here.
    ScreenGlobals() = ScreenState{};
}

}  // namespace engine::Screen
