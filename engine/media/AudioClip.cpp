/*
 * Turns WAV and Ogg Vorbis bytes into interleaved float samples. Decode picks the decoder by the
 * first four bytes and converts everything at once. DecodeOnUse keeps the encoded stream with only
 * its layout and length, and the first call of data or SetData then runs DecodeNow. A clip counts
 * as undecoded for as long as m_encoded holds bytes, so code that touches the samples has to check
 * that first.
 */
#include "engine/media/AudioClip.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "engine/core/Log.h"

#include <stb/stb_vorbis.h>

namespace engine {

// The sample buffer is sized from the members already limited to 0 or more, which works because
// the class declares it after them.
AudioClip::AudioClip(std::string name_, int samples, int channels, int frequency)
    : name(std::move(name_)),
      m_frequency(frequency > 0 ? frequency : 0),
      m_channels(channels > 0 ? channels : 0),
      m_samples(samples > 0 ? samples : 0),
      m_data(static_cast<size_t>(m_samples) * static_cast<size_t>(m_channels), 0.0f) {}

bool AudioClip::SetData(std::span<const float> interleaved, int offset) {
    // A waiting stream has to be decoded first: the sample buffer is still empty until then, and a
    // later decode would overwrite what is written here.
    if (!m_encoded.empty()) DecodeNow();
    if (offset < 0 || m_channels == 0 || offset >= m_samples) return false;
    size_t start = static_cast<size_t>(offset) * static_cast<size_t>(m_channels);
    // Samples past the clip's end are dropped: in a stereo clip of 10 frames, offset 8 starts at
    // sample 16 and leaves room for 4. The call still returns true.
    size_t count = std::min(interleaved.size(), m_data.size() - start);
    std::copy_n(interleaved.begin(), count, m_data.begin() + static_cast<std::ptrdiff_t>(start));
    return true;
}

namespace {

// Lowest byte first, so 0x34 0x12 reads as 0x1234. The caller makes sure that the bytes are there
// and that at most 4 are asked for.
uint32_t ReadLE(std::span<const uint8_t> b, size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v |= static_cast<uint32_t>(b[at + static_cast<size_t>(i)]) << (8 * i);
    return v;
}

// RIFF/WAVE: "fmt " gives the layout, "data" the frames; other chunks are skipped.
std::optional<AudioClip> DecodeWav(std::span<const uint8_t> b, std::string_view name, std::string& error) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0) {
        error = "not a WAV file";
        return std::nullopt;
    }
    int format = 0, channels = 0, rate = 0, bits = 0;
    std::span<const uint8_t> data;
    bool haveFormat = false, haveData = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = ReadLE(b, at + 4, 4);
        size_t body = at + 8;
        // Compared with the bytes left rather than by adding to the position, so a huge stated
        // size cannot wrap around.
        if (size > b.size() - body)
            size = static_cast<uint32_t>(b.size() - body);  // truncated: take what is there
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && size >= 16) {
            format = static_cast<int>(ReadLE(b, body, 2));
            channels = static_cast<int>(ReadLE(b, body + 2, 2));
            rate = static_cast<int>(ReadLE(b, body + 4, 4));
            bits = static_cast<int>(ReadLE(b, body + 14, 2));
            // In the extensible layout the real format code is the first two bytes of the
            // subformat field, 24 bytes into the chunk, hence the minimum of 26.
            if (format == 0xFFFE && size >= 26) format = static_cast<int>(ReadLE(b, body + 24, 2));
            haveFormat = true;
        } else if (std::memcmp(b.data() + at, "data", 4) == 0) {
            data = b.subspan(body, size);
            haveData = true;
        }
        // Chunks start at even offsets, so one of 5 bytes is followed by a padding byte that its
        // size does not count.
        at = body + size + (size & 1);
    }
    // Conversion waits until the walk is over, so the two chunks may come in either order.
    if (!haveFormat || !haveData) {
        error = "WAV file without format or data";
        return std::nullopt;
    }
    bool pcm = format == 1 && (bits == 8 || bits == 16 || bits == 24 || bits == 32);
    bool ieee = format == 3 && bits == 32;
    if ((!pcm && !ieee) || channels <= 0 || channels > 8 || rate <= 0) {
        error = "unsupported WAV layout (format " + std::to_string(format) + ", " + std::to_string(bits) +
                " bits)";
        return std::nullopt;
    }
    size_t bytesPerSample = static_cast<size_t>(bits / 8);
    // The division drops an incomplete last frame: 102 bytes of 16-bit stereo give 25 frames, as
    // 100 bytes do.
    size_t frames = data.size() / (bytesPerSample * static_cast<size_t>(channels));
    AudioClip clip(std::string(name), static_cast<int>(frames), channels, rate);
    std::vector<float> out(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < out.size(); ++i) {
        size_t at = i * bytesPerSample;
        uint32_t raw = ReadLE(data, at, static_cast<int>(bytesPerSample));
        float v;
        if (ieee) {
            std::memcpy(&v, &raw, 4);
        } else if (bits == 8) {
            // 8-bit samples are unsigned around 128: 0 becomes -1, 128 becomes 0 and 255 just
            // under 1.
            v = (static_cast<float>(raw) - 128.0f) / 128.0f;
        } else {
            // Sign-extend from the top bit of the sample.
            int shift = 32 - bits;
            // For 24 bits the shift is 8: 0xFFFFFF moves up to 0xFFFFFF00, and the signed shift
            // back gives -1.
            int32_t s = static_cast<int32_t>(raw << shift) >> shift;
            v = static_cast<float>(static_cast<double>(s) / static_cast<double>(1u << (bits - 1)));
        }
        out[i] = v;
    }
    clip.SetData(out, 0);
    return clip;
}

std::optional<AudioClip> DecodeOgg(std::span<const uint8_t> b, std::string_view name, std::string& error) {
    int channels = 0, rate = 0;
    short* pcm = nullptr;
    int frames = stb_vorbis_decode_memory(b.data(), static_cast<int>(b.size()), &channels, &rate, &pcm);
    if (frames < 0 || !pcm || channels <= 0 || rate <= 0) {
        // The decoder allocates the samples and leaves freeing them to the caller, so both ways
        // out do it; freeing null does nothing.
        std::free(pcm);
        error = "damaged Ogg Vorbis data";
        return std::nullopt;
    }
    AudioClip clip(std::string(name), frames, channels, rate);
    std::vector<float> out(static_cast<size_t>(frames) * static_cast<size_t>(channels));
    for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(pcm[i]) / 32768.0f;
    std::free(pcm);
    clip.SetData(out, 0);
    return clip;
}

// The layout and length an Ogg Vorbis stream states, without decoding it;
// none when it cannot be opened or states no length.
struct OggLayout {
    int channels = 0, rate = 0, frames = 0;
};
std::optional<OggLayout> ReadOggLayout(std::span<const uint8_t> b) {
    int error = 0;
    stb_vorbis* stream = stb_vorbis_open_memory(b.data(), static_cast<int>(b.size()), &error, nullptr);
    if (!stream) return std::nullopt;
    const stb_vorbis_info info = stb_vorbis_get_info(stream);
    const unsigned int length = stb_vorbis_stream_length_in_samples(stream);
    stb_vorbis_close(stream);
    constexpr unsigned int kUnknown = 0xffffffffu;
    // Without a usable length the clip could not report its size before decoding, so the caller
    // decodes the stream in full instead. The upper limit is there because frames are kept as an
    // int.
    if (info.channels <= 0 || info.sample_rate == 0 || length == 0 || length == kUnknown ||
        length > static_cast<unsigned int>(std::numeric_limits<int>::max()))
        return std::nullopt;
    return OggLayout{info.channels, static_cast<int>(info.sample_rate), static_cast<int>(length)};
}

}  // namespace

void AudioClip::DecodeNow() const {
    // The stream is taken out before decoding, and the clear makes sure the member is empty after
    // the move. A damaged stream is thus tried and reported once, not on every read.
    std::vector<uint8_t> encoded = std::move(m_encoded);
    m_encoded.clear();
    std::string error;
    const auto decoded = DecodeOgg(encoded, name, error);
    // The buffer takes the stated length and starts silent, so it matches samples() whatever the
    // decoder returns: 900 frames decoded where 1000 are stated leave the last 100 silent.
    m_data.assign(static_cast<size_t>(m_samples) * static_cast<size_t>(m_channels), 0.0f);
    if (!decoded) {
        Log::Error("AudioClip '" + name + "': " + error + "; it plays as silence");
        return;
    }
    if (decoded->m_samples != m_samples || decoded->m_channels != m_channels)
        Log::Error("AudioClip '" + name + "': the stream holds " + std::to_string(decoded->m_samples) +
                   " frames where it states " + std::to_string(m_samples) + "; the stated length is kept");
    const size_t count = std::min(m_data.size(), decoded->m_data.size());
    std::copy_n(decoded->m_data.begin(), count, m_data.begin());
}

std::optional<AudioClip> AudioClip::DecodeOnUse(std::span<const uint8_t> bytes, std::string_view name) {
    // Everything but an Ogg stream goes through the full decode, as does an Ogg stream whose
    // layout cannot be read.
    if (bytes.size() < 4 || std::memcmp(bytes.data(), "OggS", 4) != 0) return Decode(bytes, name);
    const auto layout = ReadOggLayout(bytes);
    if (!layout) return Decode(bytes, name);
    AudioClip clip;
    clip.name = std::string(name);
    clip.m_frequency = layout->rate;
    clip.m_channels = layout->channels;
    clip.m_samples = layout->frames;
    // The clip keeps its own copy, since the span only borrows the caller's bytes and the decode
    // may come much later.
    clip.m_encoded.assign(bytes.begin(), bytes.end());
    return clip;
}

std::optional<AudioClip> AudioClip::Decode(std::span<const uint8_t> bytes, std::string_view name) {
    std::string error;
    std::optional<AudioClip> clip;
    if (bytes.size() >= 4 && std::memcmp(bytes.data(), "OggS", 4) == 0)
        clip = DecodeOgg(bytes, name, error);
    else
        clip = DecodeWav(bytes, name, error);
    // The decoders only fill in the error text; it is logged here, once for each failed clip.
    if (!clip) Log::Error("AudioClip '" + std::string(name) + "': " + error);
    return clip;
}

}  // namespace engine
