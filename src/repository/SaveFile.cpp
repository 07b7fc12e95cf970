/*
 * Reads and writes whole files through engine::fs and turns each failure into a log line. The
 * saving functions return nothing, so a caller learns of a failure only from the log, while the
 * readers also answer with an empty optional. Update runs the self-test through the same static
 * functions, on a path built from the component's own pathType and fileName. Built-in text takes
 * another way, through the ResourcesManager cache.
 */
#include "repository/SaveFile.h"

#include <filesystem>

#include "engine/assets/TextAsset.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "framework/QvVelkanTools.h"
#include "repository/PathManager.h"
#include "repository/ResourcesManager.h"

ENGINE_COMPONENT(game::SaveFile, "SaveFile") {
    type.Field("fileName", &game::SaveFile::fileName);
    type.Field("runSave", &game::SaveFile::runSave);
    type.Field("runLoad", &game::SaveFile::runLoad);
    type.Field("pathType", &game::SaveFile::pathType);
}

namespace game {

namespace {
constexpr const char* kSelfTestText = "abcd";

// With the switch off nothing is written.
bool Saving() {
    if (!SaveFile::saveLogic) engine::Log::Info("没有真的存");
    return SaveFile::saveLogic;
}

void Logged(const engine::fs::Error& error, const char* what) {
    engine::Log::Error(std::string("SaveFile.") + what + ": " + error.path + ": " + error.message);
}

// For "a/b.txt" this makes "a"; a bare file name has an empty parent and needs no folder. A
// failure is only logged, so the caller's write still runs and reports its own error.
void MakeFolderOf(const std::string& path) {
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (folder.empty() || engine::fs::IsDirectory(folder)) return;
    if (auto made = engine::fs::MakeDirectories(folder); !made) Logged(made.error(), "MakeDirectories");
}
}  // namespace

void SaveFile::Start() {
    // With several of these components placed, the one that starts last is the instance.
    instance = engine::Ref<SaveFile>(this);
    engine::Log::Info("SaveFile: instance set");
}

void SaveFile::Update() {
    if (runSave) {
        // Cleared before the work, so that setting the flag gives one write and not one in every
        // frame.
        runSave = false;
        saveFileOfText(kSelfTestText, getTempSavePath(fileName));
    }
    // Tested after runSave, so with both flags set in one frame the load reads what the save has
    // just written.
    if (runLoad) {
        runLoad = false;
        const std::string path = getTempSavePath(fileName);
        engine::Log::Info("SaveFile: " + ReadStringOfPath(path).value_or(""));
        // A failed read has logged its error already and goes on as empty bytes. The self-test's
        // "abcd" comes out as "YWJjZA==".
        const auto bytes = ReadByteOfPath(path).value_or(std::vector<uint8_t>{});
        engine::Log::Info("SaveFile: " + QvVelkanTools::byteToBase64String(bytes));
    }
}

std::string SaveFile::getTempSavePath(const std::string& name) const {
    // Folder and name are joined without a separator, so the folder's string must end in one
    // already.
    return (pathType == SavePath::SP_CACHE ? UtilPath::getPathOfCachePath()
                                           : UtilPath::getPathOfPersistentDataPath()) +
           name;
}

void SaveFile::saveFileOfText(const std::string& str, const std::string& path) {
    if (!Saving()) return;
    MakeFolderOf(path);
    if (auto written = engine::fs::WriteText(path, str); !written) Logged(written.error(), "saveFileOfText");
}

void SaveFile::saveFile(std::span<const uint8_t> data, const std::string& path) {
    if (!Saving()) return;
    if (auto written = engine::fs::WriteBytes(path, data); !written) Logged(written.error(), "saveFile");
}

void SaveFile::saveFileToPersistentDataPath(std::span<const uint8_t> data, const std::string& name) {
    saveFile(data, UtilPath::getPathOfPersistentDataPath() + name);
}

void SaveFile::saveFileToCachePath(std::span<const uint8_t> data, const std::string& name) {
    saveFile(data, UtilPath::getPathOfCachePath() + name);
}

void SaveFile::ReNameFile(const std::string& oldPath, const std::string& newPath, bool saveOld) {
    // A missing old file ends the call quietly here; without this test the read below would log it
    // as an error.
    if (!engine::fs::IsFile(oldPath)) return;
    auto bytes = engine::fs::ReadBytes(oldPath);
    if (!bytes) {
        Logged(bytes.error(), "ReNameFile");
        return;
    }
    MakeFolderOf(newPath);
    if (auto written = engine::fs::WriteBytes(newPath, *bytes); !written) {
        Logged(written.error(), "ReNameFile");
        return;
    }
    // Deleting comes last: when the read or the write fails, the function has returned and the old
    // file is still there.
    if (saveOld) return;
    if (auto deleted = engine::fs::Delete(oldPath); !deleted) Logged(deleted.error(), "ReNameFile");
}

std::optional<std::string> SaveFile::ReadStringOfPath(const std::string& path) {
    auto text = engine::fs::ReadText(path);
    if (!text) {
        Logged(text.error(), "ReadStringOfPath");
        return std::nullopt;
    }
    return *text;
}

std::optional<std::vector<uint8_t>> SaveFile::ReadByteOfPath(const std::string& path) {
    auto bytes = engine::fs::ReadBytes(path);
    if (!bytes) {
        Logged(bytes.error(), "ReadByteOfPath");
        return std::nullopt;
    }
    return *bytes;
}

std::optional<std::string> SaveFile::ReadTextOfResources(const std::string& filePath) {
    auto asset = ResourcesManager::Load<engine::TextAsset>(filePath);
    if (!asset) return std::nullopt;
    // Copied into a string of its own, so the result stays valid after the asset is unloaded.
    return std::string(asset->text());
}

}  // namespace game
