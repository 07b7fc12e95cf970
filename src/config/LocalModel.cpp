/*
 * Fetches a config table's bytes for the model template and writes the log lines of its load.
 * LoadFile runs first, and a null from it ends the load. LogCount follows when a row count could
 * be read, then either LogRowCount or LogFailure closes the load.
 */
#include "config/LocalModel.h"

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "framework/QvLog.h"
#include "repository/ResourcesManager.h"

namespace game::local_model_detail {

std::shared_ptr<const LocalBean::Bytes> LoadFile(const std::string& filename, const std::string& path) {
    const bool trace = QvLog::LOG_WORLD_COUNT;
    if (trace) engine::Log::Error("readFromFile " + filename + " : " + path);
    // Every table ships with the game: a missing or empty one is damage,
    // logged whatever the switches say.
    const auto asset = ResourcesManager::Load<engine::TextAsset>(path);
    if (!asset) {
        if (trace)
            engine::Log::Error("fileres\xce\xaa\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xcb\xb3\xef\xbf\xbd");
        engine::Log::Error("LocalModel: ERROR: no config table " + filename + " at " + path +
                           "; it is empty");
        return nullptr;
    }
    if (asset->bytes.empty()) {
        if (trace) engine::Log::Error("raws\xce\xaa\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xcb\xb3\xef\xbf\xbd");
        engine::Log::Error("LocalModel: ERROR: config table " + filename + " at " + path +
                           " has no bytes; it is empty");
        return nullptr;
    }
    // The asset's own bytes, kept alive by the handle, instead of a copy.
    struct Held {
        engine::Asset<engine::TextAsset> asset;
    };
    auto held = std::make_shared<const Held>(Held{asset});
    // The aliasing constructor points at the bytes but shares ownership of held, so the asset
    // handle lives as long as some copy of this pointer.
    return std::shared_ptr<const LocalBean::Bytes>(held, &held->asset->bytes);
}

void LogCount(int32_t count, const LocalBean::Bytes& raws) {
    if (!QvLog::LOG_WORLD_COUNT) return;
    // Needs four bytes, which ReadFromFile ensures by calling only after GetElementCount gave a
    // value. Bytes 00 00 00 05 log count1 = 83886080 here, against count2 = 5.
    const int32_t littleEndian = static_cast<int32_t>(uint32_t{raws[0]} | (uint32_t{raws[1]} << 8) |
                                                      (uint32_t{raws[2]} << 16) | (uint32_t{raws[3]} << 24));
    engine::Log::Error("count1 = " + std::to_string(littleEndian));
    engine::Log::Error("count2 = " + std::to_string(count));
    engine::Log::Error("count " + std::to_string(count));
}

void LogRowCount(size_t rows) {
    if (QvLog::LOG_WORLD_COUNT) engine::Log::Error("beans.size  =  " + std::to_string(rows));
}

void LogFailure(const std::string& filename, size_t row, const std::string& why) {
    // The row passed in is the number of rows kept, so 7 means rows 0 to 6 remain and row 7
    // failed.
    engine::Log::Error("LocalModel: ERROR: config table " + filename + " stops at row " +
                       std::to_string(row) + ": " + engine::Log::Excerpt(why, 200) + "; the " +
                       std::to_string(row) + " rows before it are kept");
}

}  // namespace game::local_model_detail
