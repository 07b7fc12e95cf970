#include "engine/backend/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/media/AudioMixer.h"

namespace engine::sdl {

int FramesToMix(int queued, int lead) {
    return std::max(0, lead - std::max(0, queued));
}

namespace {
// Without a sound device (a server, a virtual display) the ALSA library
// prints lines of its own to stderr while SDL probes it; the warning below
// says it once instead. SDL loads the library by its name at run time, so
// the silent error handler is set on that same library, kept loaded, when
// the machine has it.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void SilenceAlsaErrors() {
    static const bool silenced = [] {
        void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (!alsa) return false;
        using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
        auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
        if (!setHandler) return false;
        setHandler(IgnoreAlsaError);
        return true;
    }();
    (void)silenced;
}
}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    SilenceAlsaErrors();
    if (!SDL_WasInit(SDL_INIT_AUDIO) && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning(std::string("audio: SDL audio did not start, playing silently: ") + SDL_GetError());
        return;
    }
    SDL_AudioSpec want{}, have{};
    want.freq = kRate;
    want.format = AUDIO_F32SYS;
    want.channels = kChannels;
    want.samples = 1024;
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (!m_device) {
        Log::Warning(std::string("audio: no audio device, playing silently: ") + SDL_GetError());
        return;
    }
    SDL_PauseAudioDevice(m_device, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (m_device) SDL_CloseAudioDevice(m_device);
}

void SdlAudioDevice::Update(double seconds) {
    if (!m_device) {
        Audio::Advance(seconds);
        return;
    }
    constexpr int kBytesPerFrame = kChannels * static_cast<int>(sizeof(float));
    int queued = static_cast<int>(SDL_GetQueuedAudioSize(m_device)) / kBytesPerFrame;
    int frames = FramesToMix(queued, kLeadFrames);
    if (frames == 0) return;
    m_buffer.resize(static_cast<size_t>(frames) * kChannels);
    Audio::MixOut(m_buffer, kChannels, kRate);
    if (SDL_QueueAudio(m_device, m_buffer.data(), static_cast<Uint32>(m_buffer.size() * sizeof(float))) != 0)
        Log::Warning(std::string("audio: queueing failed: ") + SDL_GetError());
}

}  // namespace engine::sdl
