#pragma once
// The screen the game draws on: headless runs use a portrait phone screen of
// 720 x 1280 pixels at 160 dpi; the desktop backend sets the window's size.

namespace engine {

namespace Screen {
int width();
int height();
float dpi();
// Sets the size (the desktop resizes its window to match; headless records it).
void SetResolution(int width, int height, bool fullScreen);
bool fullScreen();
void setDpi(float dpi);
// Seconds of no input before the device may dim; -1 never, -2 the system's.
int sleepTimeout();
void setSleepTimeout(int seconds);
inline constexpr int NeverSleep = -1;
inline constexpr int SystemSetting = -2;
// Back to the headless defaults.
void Reset();
}  // namespace Screen

}  // namespace engine
