#include "Vorbis.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace tools::music {

namespace {
// Variable bit rate, a little above the lowest quality: about 50 kbit/s for
// a mono track at 44.1 kHz, clean enough for the synthesiser's voices.
constexpr float kQuality = 0.1f;
// Samples handed to the encoder at a time.
constexpr int kBlock = 4096;
// The stream's serial number: fixed, so that a track is the same bytes
// whenever it is built.
constexpr int kSerial = 0x52424d31;

void Append(std::vector<uint8_t>& bytes, const ogg_page& page) {
    bytes.insert(bytes.end(), page.header, page.header + page.header_len);
    bytes.insert(bytes.end(), page.body, page.body + page.body_len);
}
}  // namespace

std::vector<uint8_t> EncodeOgg(const std::vector<float>& samples, int sampleRate, std::string& error) {
    std::vector<uint8_t> bytes;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, sampleRate, kQuality) != 0) {
        vorbis_info_clear(&info);
        error = "the Vorbis encoder refuses a mono track at " + std::to_string(sampleRate) + " Hz";
        return bytes;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, kSerial);

    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    ogg_page page;
    // The headers stand on pages of their own, before the first audio.
    while (ogg_stream_flush(&stream, &page) != 0) Append(bytes, page);

    size_t next = 0;
    bool ended = false;
    while (!ended) {
        const size_t count = std::min(samples.size() - next, static_cast<size_t>(kBlock));
        if (count == 0) {
            vorbis_analysis_wrote(&dsp, 0);  // the end of the stream
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(next), count, buffer[0]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            next += count;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    Append(bytes, page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
    }

    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

}  // namespace tools::music
