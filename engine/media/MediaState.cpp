/*
 * Resets each subsystem in turn; null passed to the two SetDevice calls brings back the built-in
 * devices rather than leaving none.
 */
#include "engine/media/MediaState.h"

#include "engine/core/Input.h"
#include "engine/core/Screen.h"
#include "engine/media/AudioSource.h"
#include "engine/media/Graphics.h"
#include "engine/media/RenderSettings.h"

namespace engine::MediaState {

void Reset() {
    InputFeed::Reset();
    Screen::Reset();
    RenderSettings::Reset();
    Graphics::SetDevice(nullptr);
    Audio::SetDevice(nullptr);
}

}  // namespace engine::MediaState
