/*
 * Builds WAV files in memory byte by byte and checks what AudioClip makes of them: interleaved
 * floats, with channel count, rate and length. Damaged input goes through both decoding entry
 * points, which must each return nothing and log one error under the given name. A clip made empty
 * is then filled by SetData, whose offset counts frames rather than single floats.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/media/AudioClip.h"

using namespace engine;

namespace {

void Put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    // Lowest byte first, as WAV stores numbers: 0x400000 in three bytes becomes 00 00 40.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A WAV file with the given layout; an extra chunk before "data" checks skipping.
std::vector<uint8_t> Wav(int format, int channels, int rate, int bits, const std::vector<uint32_t>& samples) {
    // Holds everything after the RIFF size field, so its final size is the value that field needs.
    std::vector<uint8_t> body;
    auto tag = [&](const char* t) { body.insert(body.end(), t, t + 4); };
    tag("WAVE");
    tag("fmt ");
    Put(body, 16, 4);
    Put(body, static_cast<uint32_t>(format), 2);
    Put(body, static_cast<uint32_t>(channels), 2);
    Put(body, static_cast<uint32_t>(rate), 4);
    // Bytes per second, then bytes per frame: 16-bit stereo at 44100 gives 176400 and 4.
    Put(body, static_cast<uint32_t>(rate * channels * bits / 8), 4);
    Put(body, static_cast<uint32_t>(channels * bits / 8), 2);
    Put(body, static_cast<uint32_t>(bits), 2);
    tag("LIST");
    // The declared size is 3 but four bytes follow. A reader that ignores the padding byte would
    // look for "data" one byte too early.
    Put(body, 3, 4);
    body.insert(body.end(), {1, 2, 3, 0});  // odd size, padded
    tag("data");
    Put(body, static_cast<uint32_t>(samples.size() * static_cast<size_t>(bits / 8)), 4);
    for (uint32_t s : samples) Put(body, s, bits / 8);
    std::vector<uint8_t> file = {'R', 'I', 'F', 'F'};
    Put(file, static_cast<uint32_t>(body.size()), 4);
    file.insert(file.end(), body.begin(), body.end());
    return file;
}

uint32_t FloatBits(float f) {
    uint32_t u;
    // Copies the bit pattern; a cast would convert the number instead.
    std::memcpy(&u, &f, 4);
    return u;
}

TEST(AudioClipTest, DecodesWavLayouts) {
    struct Case {
        const char* what;
        std::vector<uint8_t> file;
        int channels, rate, samples;
        std::vector<float> data;
    };
    // Integers are divided by half their range: 0x4000 is 16384 / 32768 = 0.5, and 0xC000 is the
    // same below zero. 8-bit samples are unsigned around 128, so 192 gives 64 / 128 = 0.5. The
    // sample count is per channel: four stereo values make 2.
    const std::vector<Case> cases = {
        {"16-bit stereo",
         Wav(1, 2, 44100, 16, {0x4000, 0xC000, 0x7FFF, 0x8000}),
         2,
         44100,
         2,
         {0.5f, -0.5f, 32767 / 32768.0f, -1}},
        {"8-bit mono", Wav(1, 1, 8000, 8, {128, 0, 192}), 1, 8000, 3, {0, -1, 0.5f}},
        {"24-bit mono", Wav(1, 1, 48000, 24, {0x400000, 0xC00000}), 1, 48000, 2, {0.5f, -0.5f}},
        {"float mono",
         Wav(3, 1, 22050, 32, {FloatBits(0.25f), FloatBits(-0.75f)}),
         1,
         22050,
         2,
         {0.25f, -0.75f}},
    };
    for (const auto& c : cases) {
        auto clip = AudioClip::Decode(c.file, "Beep");
        ASSERT_TRUE(clip) << c.what;
        EXPECT_EQ(clip->name, "Beep");
        EXPECT_EQ(clip->channels(), c.channels) << c.what;
        EXPECT_EQ(clip->frequency(), c.rate) << c.what;
        EXPECT_EQ(clip->samples(), c.samples) << c.what;
        ASSERT_EQ(clip->data().size(), c.data.size()) << c.what;
        for (size_t i = 0; i < c.data.size(); ++i)
            EXPECT_FLOAT_EQ(clip->data()[i], c.data[i]) << c.what << " " << i;
    }
    auto second = AudioClip::Decode(Wav(1, 1, 1000, 16, std::vector<uint32_t>(1500, 0)), "Long");
    ASSERT_TRUE(second);
    // 1500 samples at 1000 per second.
    EXPECT_FLOAT_EQ(second->length(), 1.5f);
}

TEST(AudioClipTest, RefusesDamagedFiles) {
    std::vector<uint8_t> truncatedHeader = Wav(1, 1, 8000, 16, {1, 2});
    // Keeps the RIFF header, "WAVE", and the tag and size of the "fmt " chunk, 20 bytes in all,
    // but none of that chunk's content.
    truncatedHeader.resize(20);
    const std::vector<std::vector<uint8_t>> bad = {
        {},
        {'O', 'g', 'g', 'S', 0, 0, 0},
        {'n', 'o', 'p', 'e', 1, 2, 3, 4, 5, 6, 7, 8, 9},
        truncatedHeader,
        Wav(2, 1, 8000, 4, {1}),   // ADPCM
        Wav(1, 0, 8000, 16, {1}),  // no channels
    };
    // Read only for its length, a file that is not a whole Ogg Vorbis stream
    // is decoded at once, and refused the same way.
    for (auto decode : {AudioClip::Decode, AudioClip::DecodeOnUse}) {
        for (const auto& file : bad) {
            test::LogCapture log;
            EXPECT_FALSE(decode(file, "Broken"));
            EXPECT_EQ(log.Count(LogSeverity::Error, "Broken"), 1);
        }
    }
}

TEST(AudioClipTest, SetDataIsClippedToTheClip) {
    // Three frames of two channels at 100 per second: six floats lasting 3 / 100 seconds.
    AudioClip clip("Made", 3, 2, 100);
    EXPECT_FLOAT_EQ(clip.length(), 0.03f);
    const float frames[] = {1, 2, 3, 4, 5, 6};
    // Frame 2 starts at float 4, leaving room for one frame. The values 1 and 2 are written, the
    // other four are dropped, and the call still succeeds.
    EXPECT_TRUE(clip.SetData(frames, 2));
    EXPECT_EQ(std::vector<float>(clip.data().begin(), clip.data().end()),
              (std::vector<float>{0, 0, 0, 0, 1, 2}));
    // An offset at the very end leaves nothing to write and is refused, as is a negative one.
    EXPECT_FALSE(clip.SetData(frames, 3));
    EXPECT_FALSE(clip.SetData(frames, -1));
}

}  // namespace
