/*
 * Turns the engine's file results into exceptions with one form of report. The operations that
 * read, write, copy, move or delete hand a lambda and their Failure constant to Guarded; inside
 * it, the helpers call engine::fs and pass the results to Check or Take, which throw, and Guarded
 * calls the handler and throws again under the operation's message. The lambdas use helpers and
 * unguarded methods, not other guarded operations, so a failure is handled once and gets one
 * prefix. GetFiles, GetLength and CheckStaysInDataFolder stand outside Guarded, so a direct caller
 * gets their errors as thrown.
 */
#include "repository/FileManager.h"

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <utility>

#include "engine/core/Files.h"
#include "engine/core/Text.h"
#include "engine/io/ApplicationInfo.h"
#include "framework/Debuger.h"
#include "framework/ExceptionManager.h"
#include "framework/Singleton.h"
#include "persistence/SystemSafety.h"
#include "persistence/Utf8Text.h"
#include "repository/StorageSpace.h"

namespace game {

namespace {
// Looked for anywhere in the caught message, so the file layer's wording must keep this exact text
// and case for the disk-full report to appear.
constexpr std::string_view kDiskFull = "Disk full";

// What an operation reports when it fails.
struct Failure {
    std::string_view message;  // ends in a line break
    bool reportsDiskFull;      // the message without its line break starts a disk-full report
    bool logsCreate = false;   // the folder operations log the error first
};

// The third value turns on the extra log line; the copy shares it, and the line reads
// "CreateDirectory is miss" for both.
constexpr Failure kCreateDirectory{"FileManager.CreateDirectory ------>\n", true, true};
constexpr Failure kCopyDirectory{"FileManager.CopyDirectory ------>\n", true, true};
constexpr Failure kCopyFile{"FileManager..CopyFile(string from, string to) ------>\n", true};
constexpr Failure kMoveFile{"FileManager.MoveFile(string from, string to) ------>\n", true};
constexpr Failure kWriteAllBytes{"FileManager.WriteAllBytes(string path, byte[] bytes) ------>\n", true};
constexpr Failure kWriteAllText{"FileManager.WriteAllText(string path, string info) ------>\n", true};
constexpr Failure kWriteAllTextEncoded{
    "FileManager.WriteAllText(string path, string info, Encoding encoding) ------>\n", true};
constexpr Failure kSaveEncoded{"FileManager.Save(string path, string info, Encoding enconding) ------>\n",
                               true};
constexpr Failure kReadAllText{"FileManager.ReadAllText ------>\n", false};
constexpr Failure kReadAllBytes{"FileManager.ReadAllBytes ------>\n", false};
constexpr Failure kDeleteFile{"FileManager.DeleteFile(string path) ------>\n", false};
constexpr Failure kDeleteFiles{"FileManager.DeleteFile(string[] paths) ------>\n", false};
constexpr Failure kDelectDirectory{"FileManager.DelectDirectory(string path) ------>\n", false};
constexpr Failure kDeleteFilesByPattern{
    "FileManager.DeleteFiles(string directoryName, params string[] searchPatterns) ------>\n", false};

// Runs the body; an error is handled and raised again as the operation's.
template <class Body>
auto Guarded(const Failure& failure, Body&& body) -> decltype(body()) {
    try {
        return body();
    } catch (const std::exception& e) {
        const std::string caught = e.what();
        if (failure.logsCreate) Debuger::LogError("CreateDirectory is miss  " + caught);
        Singleton<ExceptionManager>::GetSingleton().Handle();
        if (failure.reportsDiskFull && caught.find(kDiskFull) != std::string::npos) {
            // Drops the final line break so that the free space follows on the same line. This
            // relies on the message being non-empty and ending in a single-character break.
            std::string_view prefix = failure.message.substr(0, failure.message.size() - 1);
            throw std::runtime_error(std::string(prefix) +
                                     engine::text::FormatFloat(StorageSpace::LaveMem()) + "b    \n" + caught);
        }
        throw std::runtime_error(std::string(failure.message) + caught);
    }
}

// An engine failure as an exception carrying the engine's message.
void Check(const engine::fs::Result<>& result) {
    if (!result) throw std::runtime_error(result.error().message);
}

template <class T>
T Take(engine::fs::Result<T>&& result) {
    if (!result) throw std::runtime_error(result.error().message);
    // The value is moved out and returned by value, so a loop over Take(...) owns its list after
    // the temporary Result is gone.
    return std::move(result).value();
}

// Puts exactly one slash between the parts when the folder ends in none or one: "a" and "a/" with
// "b" both give "a/b". The emptiness test comes first because back() may not be called on an empty
// string.
std::string Join(const std::string& folder, std::string_view name) {
    if (!folder.empty() && folder.back() == '/') return folder + std::string(name);
    return folder + "/" + std::string(name);
}

std::string NameOf(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

// A missing file is no error, which lets callers clear a target without testing for it. The folder
// test must come before Delete, because the same engine call removes whole folders for
// DelectDirectory.
void RemoveFile(const std::string& path) {
    FileManager::CheckStaysInDataFolder(path);
    if (engine::fs::IsDirectory(path)) throw std::runtime_error(path + " is a folder, not a file");
    if (engine::fs::Exists(path)) Check(engine::fs::Delete(path));
}

void MakeFolder(const std::string& path) {
    FileManager::CheckStaysInDataFolder(path + "/");
    Check(engine::fs::MakeDirectories(path));
}

// Merges into an existing target: files there with no namesake in the source stay. With "a/x" and
// "a/s/y", copying "a" to "b" makes b, b/x, b/s and b/s/y in that order, each folder before its
// contents. A missing source still leaves `to` created.
void CopyTree(const std::string& from, const std::string& to) {
    MakeFolder(to);
    if (!engine::fs::IsDirectory(from)) return;
    for (const std::string& file : Take(engine::fs::List(from, "*"))) {
        const std::string target = Join(to, NameOf(file));
        RemoveFile(target);
        Check(engine::fs::Copy(file, target));
    }
    for (const std::string& folder : Take(engine::fs::ListFolders(from)))
        CopyTree(folder, Join(to, NameOf(folder)));
}

// Appends to `out` without clearing it, a folder's own matches before those of its sub-folders.
// For the patterns "*.ab" and "a*", a file "a.ab" is added once by each.
void CollectFiles(const std::string& folder, const std::vector<std::string>& patterns,
                  std::vector<std::string>& out) {
    for (const std::string& pattern : patterns)
        for (std::string& file : Take(engine::fs::List(folder, pattern))) out.push_back(std::move(file));
    for (const std::string& sub : Take(engine::fs::ListFolders(folder))) CollectFiles(sub, patterns, out);
}
}  // namespace

std::string FileManager::ReadAllText(const std::string& path) {
    return Guarded(kReadAllText, [&] {
        auto text = engine::fs::ReadText(path);
        // Returning from inside the body keeps a missing file away from the handler; other errors
        // go on to Take, which throws. The caller cannot tell a missing file from an empty one
        // here, as it can with ReadAllBytes.
        if (!text && text.error().kind == engine::fs::ErrorKind::NotFound) return std::string();
        return Utf8Text::ToValidUtf8(Take(std::move(text)));
    });
}

std::optional<std::vector<uint8_t>> FileManager::ReadAllBytes(const std::string& path) {
    // The return type is spelled out because the branches return different types, nullopt and a
    // vector, from which a lambda cannot deduce one.
    return Guarded(kReadAllBytes, [&]() -> std::optional<std::vector<uint8_t>> {
        auto bytes = engine::fs::ReadBytes(path);
        if (!bytes && bytes.error().kind == engine::fs::ErrorKind::NotFound) return std::nullopt;
        return Take(std::move(bytes));
    });
}

// Throws the bare error. The guarded operations call it inside their bodies, where it gains their
// prefix and reaches the handler; a direct call does neither.
void FileManager::CheckStaysInDataFolder(const std::string& path) {
    if (engine::fs::LeadsOutThroughALink(path, engine::Application::persistentDataPath()))
        throw std::runtime_error(path + " leads out of the data folder through a link; it is left alone");
}

void FileManager::CreateDirectory(const std::string& path) {
    Guarded(kCreateDirectory, [&] { MakeFolder(path); });
}

void FileManager::CopyDirectory(const std::string& from, const std::string& to) {
    Guarded(kCopyDirectory, [&] { CopyTree(from, to); });
}

void FileManager::CopyFile(const std::string& from, const std::string& to) {
    Guarded(kCopyFile, [&] {
        // Tested before anything is touched, so without a source file the old `to` survives and no
        // folder is made. A folder at `from` also ends here, without an error.
        if (!engine::fs::IsFile(from)) return;
        const std::string folder = std::filesystem::path(to).parent_path().string();
        // A bare name such as "x.dat" has no parent folder, so there is nothing to create.
        if (!folder.empty()) MakeFolder(folder);
        RemoveFile(to);
        Check(engine::fs::Copy(from, to));
    });
}

void FileManager::MoveFile(const std::string& from, const std::string& to) {
    Guarded(kMoveFile, [&] {
        // The source is checked as well as the target, since a move also removes the file from its
        // old place.
        CheckStaysInDataFolder(from);
        const std::string folder = std::filesystem::path(to).parent_path().string();
        if (!folder.empty()) MakeFolder(folder);
        CheckStaysInDataFolder(to);
        // `to` is not deleted beforehand as CopyFile does: the move replaces it, and deleting
        // first would leave a moment with neither file in place.
        if (engine::fs::IsDirectory(to)) throw std::runtime_error(to + " is a folder, not a file");
        Check(engine::fs::Move(from, to));
    });
}

void FileManager::WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes) {
    Guarded(kWriteAllBytes, [&] {
        CheckStaysInDataFolder(path);
        Check(engine::fs::WriteBytes(path, bytes));
    });
}

void FileManager::WriteAllText(const std::string& path, std::string_view info) {
    Guarded(kWriteAllText, [&] {
        CheckStaysInDataFolder(path);
        Check(engine::fs::WriteText(path, info));
    });
}

void FileManager::WriteAllText(const std::string& path, std::string_view info, TextEncoding encoding) {
    Guarded(kWriteAllTextEncoded, [&] {
        CheckStaysInDataFolder(path);
        // Encoding runs inside the guarded body, so an exception from it is reported like a failed
        // write.
        Check(engine::fs::WriteBytes(path, EncodeText(info, encoding)));
    });
}

void FileManager::WriteAllBytes(const std::string& path, std::string_view info, TextEncoding enconding) {
    Guarded(kSaveEncoded, [&] {
        CheckStaysInDataFolder(path);
        Check(engine::fs::WriteBytes(path, EncodeText(info, enconding)));
    });
}

void FileManager::DeleteFile(const std::string& path) {
    Guarded(kDeleteFile, [&] { RemoveFile(path); });
}

void FileManager::DeleteFile(const std::vector<std::string>& paths) {
    Guarded(kDeleteFiles, [&] {
        // Stops at the first failure: files earlier in the list are already gone and later ones
        // stay.
        for (const std::string& path : paths) RemoveFile(path);
    });
}

void FileManager::DelectDirectory(const std::string& path) {
    // Unlinking needs no write permission on the file itself, so read-only
    // files go with their folder.
    Guarded(kDelectDirectory, [&] {
        CheckStaysInDataFolder(path);
        // A missing path or a plain file is passed over silently, whereas RemoveFile raises an
        // error for the opposite mix-up.
        if (engine::fs::IsDirectory(path)) Check(engine::fs::Delete(path));
    });
}

void FileManager::DeleteFiles(const std::string& directoryName,
                              const std::vector<std::string>& searchPatterns) {
    Guarded(kDeleteFilesByPattern, [&] {
        if (searchPatterns.empty() || !engine::fs::IsDirectory(directoryName)) return;
        // The list is complete before the first deletion, so deleting cannot disturb the walk. A
        // file listed twice does no harm, as RemoveFile ignores one already gone.
        for (const std::string& file : GetFiles(directoryName, searchPatterns)) RemoveFile(file);
    });
}

std::vector<std::string> FileManager::GetFiles(const std::string& directoryName,
                                               const std::vector<std::string>& searchPatterns) {
    std::vector<std::string> files;
    CollectFiles(directoryName, searchPatterns, files);
    return files;
}

int64_t FileManager::GetLength(const std::string& path) {
    return Take(engine::fs::Length(path));
}

std::vector<uint8_t> FileManager::GetBytesByString(std::string_view info) {
    // Copies byte for byte with no conversion, so ill-formed text keeps its bytes here.
    return {info.begin(), info.end()};
}

std::string FileManager::GetStringByBytes(std::span<const uint8_t> bytes) {
    return Utf8Text::ToValidUtf8(bytes);
}

std::string FileManager::GetMD5String(std::span<const uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hex;
    for (uint8_t byte : SystemSafety::BytesEncryptByMD5(bytes)) {
        // High half first: 0x3a gives "3" then "a", and 0x05 gives "05", so leading zeros are
        // kept.
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0x0f];
    }
    return hex;
}

}  // namespace game
