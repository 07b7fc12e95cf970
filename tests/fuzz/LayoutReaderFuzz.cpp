// The layout reader on arbitrary text: the first byte picks a Level layout
// (deciphered first, as shipped) or an End layout and the small level to
// start in; the rest is the file. Any input ends in logged errors, dropped
// buckets or a caught read error, never a crash. The checkpoint grid parse
// runs on the same text.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "BuildSettings.h"
#include "engine/core/Log.h"
#include "level/GridData.h"
#include "level/LevelLoader.h"
#include "persistence/SystemSafety.h"
#include "run/GameManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    engine::Log::SetQuiet(true);
    const uint8_t mode = data[0];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    game::GameManager::SetWorldNum(3);
    game::GameManager::WorldSmallNum = (mode >> 1) % 7 == 0 ? -1 : (mode >> 1) % 7;
    bool isLevel = (mode & 1) != 0;
    if (isLevel)
        text = game::SystemSafety::StringDecryptByDES(text, game::BuildSettings::DES_KEY,
                                                      game::BuildSettings::DES_IV);
    game::LevelLoader::BucketGroup group(isLevel ? game::SegmentType::Level : game::SegmentType::End, text);
    try {
        group.Load();
        for (int d = 0; d < group.Count(); ++d) {
            game::LevelLoader::SegmentBucket* bucket = group[d];
            bucket->ChooseSegment();
            bucket->EmptyRowsInPlayOrder(37);
        }
    } catch (const std::runtime_error&) {
    }
    try {
        game::User::TileMap::GridData grid(text);
        grid.Save(text);
    } catch (const std::runtime_error&) {
    }
    return 0;
}
