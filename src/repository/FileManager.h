#pragma once
// The file operations of the level repository, the downloads and the zip
// extraction, on absolute file-system paths through engine::fs.
//
// Every operation with a failure message wraps its whole body: on any error
// it calls ExceptionManager::Handle (the storage notices) and raises a
// std::runtime_error whose message is the failure message followed by the
// caught error's. A write that fails because the disk is full (the file
// layer's "Disk full. Path ...") raises instead the operation's disk-full
// prefix, the free bytes (StorageSpace::LaveMem in the float text form), "b",
// four blanks, a line break and the caught error's message.
//
// A write, copy, move or delete whose path names a place inside the player's
// data folder but leads out of it through a link (a folder of the level
// repository that is a link to one elsewhere) is refused as an error: the
// game never writes or deletes the player's other files.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "repository/TextEncoding.h"

namespace game {

class FileManager {
public:
    // The whole file as UTF-8 text without its byte-order mark; the empty
    // text when there is no file (without calling the handler).
    static std::string ReadAllText(const std::string& path);
    // The whole file; none when there is no file.
    static std::optional<std::vector<uint8_t>> ReadAllBytes(const std::string& path);
    // Creates the folder and any missing parents.
    static void CreateDirectory(const std::string& path);
    // Creates `to`; when `from` exists, copies each file directly in it to the
    // file of the same name in `to` (deleting that file first), then each
    // sub-folder the same way, recursively.
    static void CopyDirectory(const std::string& from, const std::string& to);
    // When `from` exists: creates the folder of `to`, deletes `to` and copies
    // `from` there. A missing `from` changes nothing.
    static void CopyFile(const std::string& from, const std::string& to);
    // Moves the file into place in one step (a rename, when both lie on one
    // disk), replacing `to` and creating its folder: a reader finds the old
    // file or the new one whole, never part of one.
    static void MoveFile(const std::string& from, const std::string& to);
    // Raises the error of a path named inside the data folder that leads out
    // of it through a link.
    static void CheckStaysInDataFolder(const std::string& path);
    // Replaces the file; its folder must exist. The new bytes go to a
    // temporary file first, so a failed write leaves the old file whole.
    static void WriteAllBytes(const std::string& path, std::span<const uint8_t> bytes);
    // Replaces the file with the text as UTF-8 without a byte-order mark.
    static void WriteAllText(const std::string& path, std::string_view info);
    // Replaces the file with the text in the encoding, its byte-order mark
    // first where it has one; the folder must exist. The second form does
    // the same under a failure message of its own.
    static void WriteAllText(const std::string& path, std::string_view info, TextEncoding encoding);
    static void WriteAllBytes(const std::string& path, std::string_view info, TextEncoding enconding);
    // Deletes the file when it exists (a folder at the path is an error).
    static void DeleteFile(const std::string& path);
    static void DeleteFile(const std::vector<std::string>& paths);
    // Deletes the folder with everything in it, read-only files included,
    // when it exists.
    static void DelectDirectory(const std::string& path);
    // Deletes every file GetFiles lists for the patterns, when there are
    // patterns and the folder exists.
    static void DeleteFiles(const std::string& directoryName, const std::vector<std::string>& searchPatterns);

    // For each pattern in order, the files directly in the folder whose names
    // match it (`*` any run, `?` one character), then the same for each
    // sub-folder in name order; a file matching two patterns is listed
    // twice. Errors pass to the caller as std::runtime_error.
    static std::vector<std::string> GetFiles(const std::string& directoryName,
                                             const std::vector<std::string>& searchPatterns);
    // The file's size in bytes; errors pass to the caller.
    static int64_t GetLength(const std::string& path);
    static std::vector<uint8_t> GetBytesByString(std::string_view info);
    // Ill-formed UTF-8 becomes U+FFFD.
    static std::string GetStringByBytes(std::span<const uint8_t> bytes);
    // MD5 of the bytes as 32 lower-case hexadecimal digits.
    static std::string GetMD5String(std::span<const uint8_t> bytes);
};

}  // namespace game
