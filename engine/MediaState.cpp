/*
 * Resets input, screen and render settings, and passes null for both devices, which for graphics
 * installs a fresh null device.
 */
#include "engine/MediaState.h"

#include "engine/AudioSource.h"
#include "engine/Graphics.h"
#include "engine/Input.h"
#include "engine/RenderSettings.h"
#include "engine/Screen.h"

namespace engine::MediaState {

void Reset() {
    InputFeed::Reset();
    Screen::Reset();
    RenderSettings::Reset();
    Graphics::SetDevice(nullptr);
    Audio::SetDevice(nullptr);
}

}  // namespace engine::MediaState
