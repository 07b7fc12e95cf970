#pragma once
// Layout files made in code for the loader tests: a temporary resources
// folder, layout texts built from rows, and "Level" files enciphered with
// the build's own DES setting.

#include <string>
#include <vector>

#include "BuildSettings.h"
#include "level/LevelDesigner.h"
#include "level/LevelLoader.h"
#include "persistence/SystemSafety.h"
#include "run/GameManager.h"
#include "tests/repository/ResourceFolder.h"
#include "tests/support/LogGate.h"

namespace test {

// One layer per bucket; each row is a line of five values.
inline std::string Layout(const std::vector<std::vector<std::string>>& buckets) {
    std::string text = "[header]\nwidth=5\nheight=4\n\n[tilesets]\n\n";
    for (size_t b = 0; b < buckets.size(); ++b) {
        if (b) text += "\n";
        text += "[layer]\ntype=" + std::to_string(b) + "\ndata=\n";
        for (const std::string& row : buckets[b]) text += row + "\n";
    }
    return text;
}

inline std::string Encipher(const std::string& text) {
    return game::SystemSafety::StringEncryptByDES(text, game::BuildSettings::DES_KEY,
                                                  game::BuildSettings::DES_IV);
}

class LayoutFolder : public ResourceFolder {
protected:
    void SetUp() override {
        ResourceFolder::SetUp();
        game::LevelLoader::Clear();
        game::LevelDesigner::InitWorldRhythms();
        Select(12, -1);
    }
    void TearDown() override {
        game::LevelLoader::Clear();
        game::GameManager::DebugStart.reset();
        game::GameManager::DebugSegmentNum.reset();
        game::LevelDesigner::DropTables();
        Select(1, -1);
        ResourceFolder::TearDown();
    }
    static void Select(int world, int smallLevel) {
        game::GameManager::SetWorldNum(world);
        game::GameManager::WorldSmallNum = smallLevel;
    }
    void PutLevel(int world, const std::string& layout) {
        Put("Buckets/Level" + std::to_string(world) + ".txt", Encipher(layout));
    }
    void PutEnd(int world, const std::string& layout) {
        Put("Buckets/End" + std::to_string(world) + ".txt", layout);
    }
    static bool StartLevel(int startRow = 0) {
        bool read = game::LevelLoader::ReadLevelBuckets(false, startRow);
        bool parsed = game::LevelLoader::LoadLevelBuckets(false, startRow);
        game::LevelLoader::Reset();
        return read && parsed;
    }
    static game::LevelLoader::SegmentBucket& Bucket(game::SegmentType type, int difficulty) {
        return *(*game::LevelLoader::buckets().at(type))[difficulty];
    }

    // The game's log gate is open and its lines recorded for every test.
    OpenLog log;
};

}  // namespace test
