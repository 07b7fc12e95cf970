// music_synth <world> <output file>: writes the world's music track (see
// Score.h and Render.h), as Ogg Vorbis when the file's name ends in ".ogg",
// else as a WAV file. music_synth --effects <folder>: writes the
// sound effects (Effects.h) as <folder>/<name>.wav. Exit status 1 when the
// world has no score or a file cannot be written, 2 on a bad command line.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "Effects.h"
#include "Render.h"
#include "Score.h"
#include "Vorbis.h"

namespace {

// Written beside the target and moved into place, so that no reader sees half
// a file.
bool WriteTrack(const std::filesystem::path& output, const std::vector<float>& samples) {
    std::string error;
    const auto bytes = output.extension() == ".ogg"
                           ? tools::music::EncodeOgg(samples, tools::music::kSampleRate, error)
                           : tools::music::EncodeWav(samples, tools::music::kSampleRate);
    if (bytes.empty()) {
        std::fprintf(stderr, "music_synth: %s: %s\n", output.c_str(), error.c_str());
        return false;
    }
    const std::filesystem::path partial = output.string() + ".partial";
    std::error_code ignored;
    std::filesystem::create_directories(output.parent_path(), ignored);
    {
        std::ofstream out(partial, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) {
            std::fprintf(stderr, "music_synth: cannot write %s\n", partial.c_str());
            return false;
        }
    }
    std::error_code moved;
    std::filesystem::rename(partial, output, moved);
    if (moved) {
        std::fprintf(stderr, "music_synth: cannot write %s: %s\n", output.c_str(), moved.message().c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string_view(argv[1]) == "--effects") {
        for (const auto& effect : tools::music::Effects())
            if (!WriteTrack(std::filesystem::path(argv[2]) / (effect.name + ".wav"), effect.samples))
                return 1;
        return 0;
    }
    int world = 0;
    if (argc == 3) {
        std::string_view text = argv[1];
        auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), world);
        if (error != std::errc() || end != text.data() + text.size()) world = 0;
    }
    if (world <= 0) {
        std::fprintf(stderr,
                     "usage: music_synth <world> <output file>\n       music_synth --effects <folder>\n");
        return 2;
    }
    std::string error;
    auto score = tools::music::ScoreOf(world, error);
    if (!score) {
        std::fprintf(stderr, "music_synth: %s\n", error.c_str());
        return 1;
    }
    return WriteTrack(argv[2], tools::music::Render(*score)) ? 0 : 1;
}
