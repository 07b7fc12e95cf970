#pragma once
// Decoded sound: interleaved float PCM in -1..1 with its rate and channel
// count. Clips are decoded once, when loaded (WAV: PCM 8/16/24/32-bit or
// 32-bit float; Ogg Vorbis), so that the engine's mixer can place every
// source to the sample and read its position back exactly. For a device that
// never mixes, an Ogg Vorbis clip may instead be read for its layout and
// length alone and decoded on the first read of its samples.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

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
    std::span<const float> data() const {
        if (!m_encoded.empty()) DecodeNow();
        return m_data;
    }
    bool SetData(std::span<const float> interleaved, int offset);

    // Decodes a WAV or Ogg Vorbis file; none and one error when it is neither
    // or is damaged.
    static std::optional<AudioClip> Decode(std::span<const uint8_t> bytes, std::string_view name);
    // As Decode, but an Ogg Vorbis stream that states its length is only read
    // for its layout and length, and its samples are decoded on their first
    // read: for a device that never mixes, which never reads them.
    static std::optional<AudioClip> DecodeOnUse(std::span<const uint8_t> bytes, std::string_view name);

private:
    // Decodes the kept stream into the samples, to the length stated.
    void DecodeNow() const;

    int m_frequency = 0, m_channels = 0, m_samples = 0;
    mutable std::vector<float> m_data;
    // The Ogg Vorbis stream of a clip not decoded yet.
    mutable std::vector<uint8_t> m_encoded;
};

}  // namespace engine
