#include "engine/media/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace engine {

// ---- Limiter ----

Limiter::Limiter(int channels, int rate)
    : m_channels(std::max(1, channels)),
      m_rate(std::max(1, rate)),
      m_delay(std::max<size_t>(1, static_cast<size_t>(std::lround(kLookAheadSeconds * m_rate)))),
      m_ring((m_delay + 1) * static_cast<size_t>(m_channels), 0.0f),
      m_ringGains(m_delay + 1, 1.0f),
      m_minimum(m_delay + 1, 0),
      // Most of the way down within the look-ahead; the last of it is made
      // up by holding each frame to its own needed gain.
      m_attack(static_cast<float>(1.0 - std::exp(-4.0 / static_cast<double>(m_delay)))),
      m_release(static_cast<float>(1.0 - std::exp(-3.0 / (kReleaseSeconds * m_rate)))) {}

float Limiter::NeededGain(const float* frame) const {
    float peak = 0;
    for (int c = 0; c < m_channels; ++c) peak = std::max(peak, std::abs(frame[c]));
    if (!(peak > kCeiling)) return 1.0f;
    return kCeiling / peak;
}

void Limiter::Process(std::span<float> interleaved) {
    const size_t channels = static_cast<size_t>(m_channels);
    const size_t slots = m_delay + 1;
    const size_t frames = interleaved.size() / channels;
    for (size_t i = 0; i < frames; ++i) {
        float* frame = interleaved.data() + i * channels;
        // The incoming frame goes into slot m_head; the one going out is the
        // oldest, in the slot after it (the look-ahead is at least one frame,
        // so the two differ), whose slot takes the next frame in.
        const size_t outSlot = (m_head + 1) % slots;
        const float needed = NeededGain(frame);

        // The queue of the smallest gains ahead: drop the slots that can no
        // longer be the smallest, then the one leaving the window.
        while (m_minCount > 0) {
            const size_t back = m_minimum[(m_minFirst + m_minCount - 1) % slots];
            if (m_ringGains[back] < needed) break;
            --m_minCount;
        }
        if (m_minCount > 0 && m_minimum[m_minFirst] == outSlot) {
            m_minFirst = (m_minFirst + 1) % slots;
            --m_minCount;
        }
        std::copy_n(frame, channels, m_ring.begin() + static_cast<std::ptrdiff_t>(m_head * channels));
        m_ringGains[m_head] = needed;
        m_minimum[(m_minFirst + m_minCount) % slots] = m_head;
        ++m_minCount;

        // The smallest gain among the frames from the one going out to the
        // one coming in (the queue's front, or the frame going out's own).
        const float outNeeded = m_ringGains[outSlot];
        const float target = std::min(m_ringGains[m_minimum[m_minFirst]], outNeeded);
        m_gain += (target - m_gain) * (target < m_gain ? m_attack : m_release);
        const float applied = std::min(m_gain, outNeeded);
        // The clamp only takes off what rounding the gain may leave over.
        for (size_t c = 0; c < channels; ++c)
            frame[c] = std::clamp(m_ring[outSlot * channels + c] * applied, -kCeiling, kCeiling);

        m_head = outSlot;
    }
}

// ---- the mixer's state ----

namespace {
struct MixerState {
    std::optional<Limiter> limiter;
    AudioMeter meter;
};
MixerState& Mixer() {
    static MixerState state;
    return state;
}
}  // namespace

namespace Audio {

void MixOut(std::span<float> out, int channels, int rate) {
    if (channels <= 0 || rate <= 0) return;
    std::fill(out.begin(), out.end(), 0.0f);
    Mix(out, channels, rate);
    auto& mixer = Mixer();
    for (float& s : out) {
        // A broken clip's NaN or infinity would stay in the limiter's gain.
        s = std::isfinite(s) ? s * kMixLevel : 0.0f;
        const float size = std::abs(s);
        mixer.meter.inputPeak = std::max(mixer.meter.inputPeak, size);
        if (size >= 1.0f) ++mixer.meter.overs;
    }
    if (!mixer.limiter || mixer.limiter->channels() != channels || mixer.limiter->rate() != rate)
        mixer.limiter.emplace(channels, rate);
    mixer.limiter->Process(out);
    for (float s : out) mixer.meter.peak = std::max(mixer.meter.peak, std::abs(s));
    mixer.meter.frames += static_cast<int64_t>(out.size() / static_cast<size_t>(channels));
}

const AudioMeter& meter() {
    return Mixer().meter;
}

void ResetMixer() {
    Mixer() = MixerState{};
}

}  // namespace Audio

// ---- MeteringAudioDevice ----

void MeteringAudioDevice::Update(double seconds) {
    if (!(seconds > 0)) return;
    m_owed += seconds * kRate;
    const auto frames = static_cast<size_t>(m_owed);
    m_owed -= static_cast<double>(frames);
    if (frames == 0) return;
    m_buffer.resize(frames * kChannels);
    Audio::MixOut(m_buffer, kChannels, kRate);
}

void MeteringAudioDevice::Record(const AudioCall& call) {
    if (!call.clip.empty() && (call.action == "Play" || call.action == "PlayOneShot")) ++m_plays[call.clip];
}

}  // namespace engine
