// Reading a world's layouts at level start, and its floor: reading the same
// enciphered file and deciphering it (Base64, then DES-CBC) with nettle.

#include <benchmark/benchmark.h>
#include <nettle/base64.h>
#include <nettle/cbc.h>
#include <nettle/des.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <unistd.h>

#include "BuildSettings.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "level/LevelDesigner.h"
#include "level/LevelLoader.h"
#include "persistence/SystemSafety.h"
#include "run/GameManager.h"

namespace {

// A Level layout of 30 buckets of 100 rows each (3,000 rows), cut into
// segments of 20 rows by markers, with a stamp now and then.
std::string GeneratedLevelLayout() {
    std::string text = "[header]\nwidth=5\nheight=100\n\n[tilesets]\n\n";
    for (int bucket = 0; bucket < 30; ++bucket) {
        if (bucket) text += "\n";
        text += "[layer]\ntype=" + std::to_string(bucket) + "\ndata=\n";
        for (int row = 0; row < 100; ++row) {
            bool marker = row % 20 == 19 && row != 99;
            std::string first = row % 37 == 5 ? "222" : std::to_string(1 + (row * 7 + bucket) % 4);
            text += first + ",1,0,2," + (marker ? "182" : "1") + ",\n";
        }
    }
    return text;
}

std::string Enciphered() {
    static const std::string text = game::SystemSafety::StringEncryptByDES(
        GeneratedLevelLayout(), game::BuildSettings::DES_KEY, game::BuildSettings::DES_IV);
    return text;
}

// The world's layout files in a resources folder of their own.
class LayoutFolder {
public:
    LayoutFolder()
        : m_path(std::filesystem::temp_directory_path() /
                 ("rollingbeat-levelbench-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(m_path / "Buckets");
        std::ofstream(m_path / "Buckets" / "Level30.txt", std::ios::binary) << Enciphered();
        std::ofstream(m_path / "Buckets" / "End30.txt", std::ios::binary)
            << "[header]\n[tilesets]\n[layer]\ndata=\n2,2,2,2,2,\n1,1,1,1,1,\n";
        m_previousRoots = engine::Resources::roots();
        engine::Resources::SetRoot(m_path.string());
        engine::Log::SetQuiet(true);
        game::GameManager::SetWorldNum(30);
        game::GameManager::WorldSmallNum = -1;
        game::LevelDesigner::InitWorldRhythms();
    }
    ~LayoutFolder() {
        game::LevelLoader::Clear();
        engine::Resources::SetRoots(m_previousRoots);
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    std::filesystem::path LevelFile() const { return m_path / "Buckets" / "Level30.txt"; }

private:
    std::filesystem::path m_path;
    std::vector<std::string> m_previousRoots;
};

}  // namespace

// Deciphering and parsing the whole Level file.
static void BM_DecipherAndParseLevel(benchmark::State& state) {
    engine::Log::SetQuiet(true);
    const std::string enciphered = Enciphered();
    for (auto _ : state) {
        std::string text = game::SystemSafety::StringDecryptByDES(enciphered, game::BuildSettings::DES_KEY,
                                                                  game::BuildSettings::DES_IV);
        game::LevelLoader::BucketGroup group(game::SegmentType::Level, std::move(text));
        benchmark::DoNotOptimize(group.Load());
    }
}
BENCHMARK(BM_DecipherAndParseLevel)->Unit(benchmark::kMillisecond);

// A level start of a world not read before: both files read from the
// resources, deciphered and parsed (the world's whole layout load).
static void BM_LevelStartLoad(benchmark::State& state) {
    LayoutFolder folder;
    for (auto _ : state) {
        game::LevelLoader::Clear();
        bool read = game::LevelLoader::ReadLevelBuckets(false, 0);
        bool parsed = game::LevelLoader::LoadLevelBuckets(false, 0);
        if (!read || !parsed || game::LevelLoader::buckets().at(game::SegmentType::Level)->Count() != 30) {
            state.SkipWithError("the generated layout did not load");
            break;
        }
    }
}
BENCHMARK(BM_LevelStartLoad)->Unit(benchmark::kMillisecond);

void DesDecrypt(const void* context, size_t length, uint8_t* dst, const uint8_t* src) {
    des_decrypt(static_cast<const des_ctx*>(context), length, dst, src);
}

// The floor of a level start: the Level file read whole, its Base64 decoded
// and its blocks deciphered, with no parsing.
static void BM_RefReadAndDesDecrypt(benchmark::State& state) {
    LayoutFolder folder;
    const std::string_view key = game::BuildSettings::DES_KEY, iv = game::BuildSettings::DES_IV;
    des_ctx context;
    des_set_key(&context, reinterpret_cast<const uint8_t*>(key.data()));
    for (auto _ : state) {
        std::ifstream file(folder.LevelFile(), std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        std::vector<uint8_t> cipher(BASE64_DECODE_LENGTH(text.size()));
        base64_decode_ctx base64;
        base64_decode_init(&base64);
        size_t length = cipher.size();
        if (!base64_decode_update(&base64, &length, cipher.data(), text.size(), text.data()) ||
            !base64_decode_final(&base64) || length == 0 || length % DES_BLOCK_SIZE != 0) {
            state.SkipWithError("the generated layout did not decode");
            break;
        }
        std::vector<uint8_t> plain(length);
        uint8_t ivBytes[DES_BLOCK_SIZE];
        std::copy(iv.begin(), iv.begin() + DES_BLOCK_SIZE, ivBytes);
        cbc_decrypt(&context, DesDecrypt, DES_BLOCK_SIZE, ivBytes, length, plain.data(), cipher.data());
        benchmark::DoNotOptimize(plain.data());
    }
}
BENCHMARK(BM_RefReadAndDesDecrypt)->Unit(benchmark::kMillisecond);

// One segment choice of a run, as the board asks for each new segment.
static void BM_ChooseSegment(benchmark::State& state) {
    LayoutFolder folder;
    game::LevelLoader::ReadLevelBuckets(false, 0);
    game::LevelLoader::LoadLevelBuckets(false, 0);
    int segments = 0;
    for (auto _ : state) {
        game::LevelLoader::ChooseSegment(++segments, 0.0f, std::nullopt);
        benchmark::DoNotOptimize(game::LevelLoader::ChosenSegmentIndex);
    }
}
BENCHMARK(BM_ChooseSegment);
