#include "engine/media/AudioSource.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <tuple>

#include "engine/core/FrameHooks.h"
#include "engine/core/GameObject.h"
#include "engine/core/InstanceList.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/media/AudioMixer.h"
#include "engine/media/MediaComponents.h"

namespace engine {

namespace {
// The sources that may sound: every one playing or holding a one-shot, and
// some that stopped since the last advance. The rest advance by nothing, so
// the device's step walks these alone; the pools' many silent sources cost it
// nothing.
std::vector<AudioSource*>& Sounding() {
    static std::vector<AudioSource*> sources;
    return sources;
}
}  // namespace

// ---- AudioSource ----

AudioSource::AudioSource() {
    InstanceList<AudioSource>::Add(this);
    // Each source is listed at most once, so room for every live one means
    // a source that starts to sound mid-run never grows the list.
    auto& sounding = Sounding();
    const std::size_t live = InstanceList<AudioSource>::Items().size();
    if (sounding.capacity() < live) sounding.reserve(std::max(live, 2 * sounding.capacity()));
    Audio::Install();
    RegisterMediaComponents();
}
AudioSource::~AudioSource() {
    InstanceList<AudioSource>::Remove(this);
    if (m_sounding) std::erase(Sounding(), this);
}

void AudioSource::MarkSounding() {
    if (m_sounding) return;
    m_sounding = true;
    Sounding().push_back(this);
}

float AudioSource::time() const {
    if (!clip || !(m_positionClip == clip)) return 0.0f;
    if (m_timeExact) return m_setTime;
    return static_cast<float>(m_position / clip->frequency());
}

void AudioSource::setTime(float seconds) {
    if (!clip) return;
    seconds = Mathf::Clamp(seconds, 0.0f, clip->length());
    m_setTime = seconds;
    m_timeExact = true;
    m_position = static_cast<double>(seconds) * clip->frequency();
    m_positionClip = clip;
}

int AudioSource::timeSamples() const {
    if (!clip || !(m_positionClip == clip)) return 0;
    if (m_timeExact) return SaturateToInt(static_cast<double>(m_setTime) * clip->frequency());
    return SaturateToInt(m_position);
}

void AudioSource::setTimeSamples(int samples) {
    if (!clip || clip->frequency() <= 0) return;
    int clamped = std::clamp(samples, 0, clip->samples());
    setTime(static_cast<float>(static_cast<double>(clamped) / clip->frequency()));
    m_position = clamped;
}

bool AudioSource::isPlaying() const {
    return m_playing && !m_paused && alive() && isActiveAndEnabled();
}

bool AudioSource::Playable() const {
    return clip && clip->frequency() > 0 && clip->samples() > 0;
}

bool AudioSource::MixesMain() const {
    return !mute && m_playing && !m_paused && Playable() && m_positionClip == clip;
}

void AudioSource::Play() {
    Record("Play", clip);
    if (!Playable()) {
        Log::Warning("AudioSource.Play: no clip to play", LogContext(std::string_view(gameObjectName())));
        return;
    }
    if (!(m_positionClip == clip)) {
        // A new clip starts from 0 unless a time was set for it.
        m_position = 0;
        m_setTime = 0;
        m_timeExact = true;
        m_positionClip = clip;
    }
    m_playing = true;
    m_paused = false;
    MarkSounding();
}

void AudioSource::Stop() {
    Record("Stop", clip);
    m_playing = m_paused = false;
    m_position = 0;
    m_setTime = 0;
    m_timeExact = true;
    m_oneShots.clear();
}

void AudioSource::Pause() {
    Record("Pause", clip);
    if (m_playing) m_paused = true;
}

void AudioSource::UnPause() {
    Record("UnPause", clip);
    m_paused = false;
}

void AudioSource::PlayOneShot(Asset<AudioClip> shot, float volumeScale) {
    Record("PlayOneShot", shot, volumeScale);
    if (!shot || shot->frequency() <= 0 || shot->samples() <= 0) return;
    m_oneShots.push_back({std::move(shot), 0, volumeScale});
    MarkSounding();
}

void AudioSource::OnEnable() {
    if (playOnAwake) Play();
}

bool AudioSource::Move(Voice& voice, double frames, bool looping) {
    double length = voice.clip->samples();
    voice.position += frames;
    if (voice.position < length) return true;
    if (looping) {
        voice.position = std::fmod(voice.position, length);
        return true;
    }
    voice.position = 0;
    return false;
}

void AudioSource::Advance(double seconds) {
    if (!Sounds()) return;
    if (!alive() || !isActiveAndEnabled() || seconds <= 0) return;
    // A clip swapped under a playing source ends its playback.
    if (m_playing && !(m_positionClip == clip)) m_playing = m_paused = false;
    if (m_playing && !m_paused && Playable()) {
        Voice main{clip, m_position, 1};
        bool going = Move(main, seconds * pitch * clip->frequency(), loop);
        m_position = main.position;
        m_timeExact = false;
        if (!going) {
            m_playing = false;
            m_setTime = 0;
            m_timeExact = true;
        }
    }
    if (m_paused) return;
    std::erase_if(m_oneShots, [&](Voice& v) {
        return !v.clip || !Move(v, seconds * pitch * v.clip->frequency(), false);
    });
}

void AudioSource::MixInto(std::span<float> out, int channels, int rate) {
    if (channels <= 0 || rate <= 0) return;
    size_t frames = out.size() / static_cast<size_t>(channels);
    double seconds = static_cast<double>(frames) / rate;
    if (!alive() || !isActiveAndEnabled()) return;
    // Linear pan: full level on the near side, fading on the far one.
    float pan = Mathf::Clamp(panStereo, -1.0f, 1.0f);
    float gains[2] = {Mathf::Min(1.0f, 1.0f - pan), Mathf::Min(1.0f, 1.0f + pan)};
    auto mixVoice = [&](const Voice& v, float level, bool looping) {
        const AudioClip& c = *v.clip;
        auto data = c.data();
        double step = static_cast<double>(pitch) * c.frequency() / rate;
        double pos = v.position;
        for (size_t f = 0; f < frames; ++f) {
            auto frame = static_cast<size_t>(pos);
            if (frame >= static_cast<size_t>(c.samples())) {
                if (!looping) break;
                pos = std::fmod(pos, static_cast<double>(c.samples()));
                frame = static_cast<size_t>(pos);
            }
            // Between two frames of the clip, the line between them: a clip
            // at another rate than the card's plays without the grit of
            // repeated frames. Past a once clip's end comes silence.
            const auto frac = static_cast<float>(pos - static_cast<double>(frame));
            size_t next = frame + 1;
            const bool hasNext = next < static_cast<size_t>(c.samples()) || looping;
            if (next >= static_cast<size_t>(c.samples())) next = 0;
            for (int ch = 0; ch < channels; ++ch) {
                const auto src = static_cast<size_t>(c.channels() == 1 ? 0 : std::min(ch, c.channels() - 1));
                const auto width = static_cast<size_t>(c.channels());
                const float here = data[frame * width + src];
                const float there = hasNext ? data[next * width + src] : 0.0f;
                const float sample = here + (there - here) * frac;
                float gain = channels == 2 ? gains[ch] : 1.0f;
                out[f * static_cast<size_t>(channels) + static_cast<size_t>(ch)] += sample * level * gain;
            }
            pos += step;
        }
    };
    if (!mute) {
        if (MixesMain()) mixVoice({clip, m_position, 1}, volume * m_inStepScale, loop);
        if (!m_paused)
            for (const auto& v : m_oneShots)
                if (v.clip) mixVoice(v, volume * v.volumeScale, false);
    }
    Advance(seconds);
}

void AudioSource::Record(const char* action, const Asset<AudioClip>& what, float volumeScale) {
    // A device that keeps no calls (the phone's) costs no texts per play.
    if (!Audio::device().KeepsCalls()) return;
    AudioCall call{Time::frame(), gameObjectName(),     action, what ? what->name : std::string(),
                   time(),        volume * volumeScale, pitch};
    Audio::device().Record(call);
}

// ---- devices ----

void FakeAudioDevice::Update(double seconds) {
    Audio::Advance(seconds);
}

namespace Audio {

namespace {
struct AudioState {
    std::unique_ptr<AudioDevice> device = std::make_unique<FakeAudioDevice>();
    double lastRealtime = 0;
    bool installed = false;
};
AudioState& AudioSourceGlobals() {
    static AudioState state;
    return state;
}
}  // namespace

void SetDevice(std::unique_ptr<AudioDevice> device) {
    AudioSourceGlobals().device = device ? std::move(device) : std::make_unique<FakeAudioDevice>();
    ResetMixer();
    // The new device hears the time from now on, not since the old one's
    // last update (the engine's reset also sets the clock back).
    AudioSourceGlobals().lastRealtime = Time::realtime();
}
AudioDevice& device() {
    return *AudioSourceGlobals().device;
}
FakeAudioDevice* fakeDevice() {
    return dynamic_cast<FakeAudioDevice*>(AudioSourceGlobals().device.get());
}

// Moving and mixing call no game code, so no source comes or goes meanwhile.
void Advance(double seconds) {
    // A source left silent by its advance leaves the list; the order of the
    // rest does not matter, as each moves only itself.
    std::erase_if(Sounding(), [seconds](AudioSource* s) {
        s->Advance(seconds);
        if (s->Sounds()) return false;
        s->m_sounding = false;
        return true;
    });
}

void Mix(std::span<float> out, int channels, int rate) {
    // The main voices heard, by clip, position and pitch: a run of equal
    // keys is a group in step. The list keeps its room from mix to mix.
    struct InStep {
        std::uintptr_t clip;
        int64_t frame;
        uint32_t pitch;  // its bits: equal pitches in step, and an order for any
        AudioSource* source;
        auto Key() const { return std::tie(clip, frame, pitch); }
    };
    static std::vector<InStep> voices;
    voices.clear();
    for (AudioSource* s : InstanceList<AudioSource>::Items()) {
        s->m_inStepScale = 1;
        if (s->alive() && s->isActiveAndEnabled() && s->MixesMain())
            voices.push_back({reinterpret_cast<std::uintptr_t>(s->clip.get()),
                              static_cast<int64_t>(s->m_position), std::bit_cast<uint32_t>(s->pitch), s});
    }
    std::sort(voices.begin(), voices.end(),
              [](const InStep& a, const InStep& b) { return a.Key() < b.Key(); });
    for (size_t first = 0; first < voices.size();) {
        size_t last = first + 1;
        while (last < voices.size() && voices[last].Key() == voices[first].Key()) ++last;
        const float k = static_cast<float>(last - first);
        for (size_t i = first; i < last; ++i) voices[i].source->m_inStepScale = std::sqrt(k) / k;
        first = last;
    }
    for (AudioSource* s : InstanceList<AudioSource>::Items()) s->MixInto(out, channels, rate);
}

void Install() {
    auto& state = AudioSourceGlobals();
    if (state.installed) return;
    state.installed = true;
    state.lastRealtime = Time::realtime();
    FrameHooks::Add(FrameStage::Media, "Audio", [] {
        auto& s = AudioSourceGlobals();
        double now = Time::realtime();
        // The clock may have been reset (tests, restarts): never step backwards.
        double interval = now >= s.lastRealtime ? now - s.lastRealtime : now;
        s.lastRealtime = now;
        s.device->Update(interval);
    });
}

}  // namespace Audio

}  // namespace engine
