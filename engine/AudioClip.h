#pragma once
// Decoded sound: interleaved float PCM in -1..1 with its rate and channel
// count. Clips are decoded once, when loaded (WAV: PCM 8/16/24/32-bit or
// 32-bit float; Ogg Vorbis), so that the engine's mixer can place every
// source to the sample and read its position back exactly.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Asset.h"

namespace engine {

class AudioClip : public AssetObject {
public:
    static constexpr const char* kResourceKind = "AudioClip";

    AudioClip() = default;
    // A silent clip of `samples` frames.
    AudioClip(std::string name, int samples, int channels, int frequency);

    std::string name;
    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }
    int samples() const { return m_samples; }  // frames per channel
    float length() const {
        return m_frequency > 0 ? static_cast<float>(static_cast<double>(m_samples) / m_frequency) : 0.0f;
    }

    // Interleaved frames; SetData writes from frame `offset` on (clipped to the clip).
    std::span<const float> data() const { return m_data; }
    bool SetData(std::span<const float> interleaved, int offset);

    // Decodes a WAV or Ogg Vorbis file; none and one error when it is neither
    // or is damaged.
    static std::optional<AudioClip> Decode(std::span<const uint8_t> bytes, std::string_view name);

private:
    int m_frequency = 0, m_channels = 0, m_samples = 0;
    std::vector<float> m_data;
};

}  // namespace engine
