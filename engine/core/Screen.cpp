#include "engine/core/Screen.h"

namespace engine::Screen {

namespace {
struct ScreenState {
    int width = 720, height = 1280;
    float dpi = 160;
    bool fullScreen = false;
    int sleepTimeout = SystemSetting;
};
ScreenState& State() {
    static ScreenState state;
    return state;
}
}  // namespace

int width() {
    return State().width;
}
int height() {
    return State().height;
}
float dpi() {
    return State().dpi;
}
void SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) return;
    State().width = width;
    State().height = height;
    State().fullScreen = fullScreen;
}
bool fullScreen() {
    return State().fullScreen;
}
void setDpi(float dpi) {
    State().dpi = dpi;
}
int sleepTimeout() {
    return State().sleepTimeout;
}
void setSleepTimeout(int seconds) {
    State().sleepTimeout = seconds;
}
void Reset() {
    State() = ScreenState{};
}

}  // namespace engine::Screen
