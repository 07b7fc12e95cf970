#pragma once
// A component that writes and reads small files in the persistent data or
// the cache folder. No code of the game calls it; it acts only when a scene
// places it. Once a frame it runs its self-test when asked: runSave writes
// "abcd" to fileName in the folder of pathType, runLoad logs that file's
// text and its bytes in Base64. With saveLogic off every save only logs.
// File errors are logged and change nothing.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

namespace game {

enum class SavePath { SP_CACHE = 0, SP_PERSISTENT = 1 };

class SaveFile : public engine::Behaviour {
public:
    static inline engine::Ref<SaveFile> instance;
    static inline bool saveLogic = true;
    std::string fileName = "temp.txt";
    bool runSave = false;
    bool runLoad = false;
    SavePath pathType = SavePath::SP_PERSISTENT;

    void Start() override;
    void Update() override;

    // The file name in the folder of pathType.
    std::string getTempSavePath(const std::string& name) const;

    static void saveFileOfText(const std::string& str, const std::string& path);
    static void saveFile(std::span<const uint8_t> data, const std::string& path);
    static void saveFileToPersistentDataPath(std::span<const uint8_t> data, const std::string& name);
    static void saveFileToCachePath(std::span<const uint8_t> data, const std::string& name);
    // Copies the old file to the new path (its folder made), then deletes the
    // old one unless saveOld; nothing when there is no old file.
    static void ReNameFile(const std::string& oldPath, const std::string& newPath, bool saveOld);
    // The file's text or bytes; none when it cannot be read.
    static std::optional<std::string> ReadStringOfPath(const std::string& path);
    static std::optional<std::vector<uint8_t>> ReadByteOfPath(const std::string& path);
    // A built-in text asset's text; none without one.
    static std::optional<std::string> ReadTextOfResources(const std::string& filePath);
};

}  // namespace game
