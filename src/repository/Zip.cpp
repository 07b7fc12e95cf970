/*
 * Reads and writes zip archives through libzip. Extraction opens the archive read-only, turns each
 * entry's name into a checked relative path, makes its folder and copies its data in pieces;
 * listing walks the same entries and only reports them. Creation gathers entries in an open
 * archive, and the files behind them are read when Close writes it out, so they must stay in place
 * until then. Failing extraction helpers throw, and UnZip puts their text under one heading, while
 * creation answers with false. Listing and extraction both read the code page, so it must not
 * change between judging an archive and extracting it.
 */
#include "repository/Zip.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include <zip.h>

#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "repository/FileManager.h"
#include "repository/RelativePath.h"

namespace game {

namespace {
// What an extraction copies at a time: a picture in a few pieces.
constexpr size_t kPiece = 65536;
constexpr int kCompressionLevel = 6;

// zip_discard closes without writing, so an archive dropped by an early return or an exception
// leaves no changes on disk. Only Close commits one.
struct ArchiveCloser {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// The text from zip_error_strerror belongs to the error object, so it is copied into a string
// before zip_error_fini frees it.
std::string LibzipError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// How libzip is to read names: the UTF-8 code page takes the stored bytes
// as they are, IBM 437 follows the format (UTF-8 with the flag, else
// converted from IBM 437).
zip_flags_t NameFlags() {
    return Zip::DefaultCodePage() == Zip::CodePageUtf8 ? ZIP_FL_ENC_RAW : ZIP_FL_ENC_STRICT;
}

// The name as a path inside the target folder: "\" read as "/"; absolute
// names and ".." parts are refused.
std::string SafeEntryName(std::string_view raw) {
    std::string name(raw);
    // The separators are changed before the test, so "..\x" is judged as "../x" and not as a
    // single odd file name.
    for (char& c : name)
        if (c == '\\') c = '/';
    if (!RelativePath::StaysInside(name))
        throw std::runtime_error("the entry " + engine::Log::Excerpt(name) + " leaves the target folder");
    return name;
}

// Copies the entry's data, never more than its declared size: callers judge
// an archive by the sizes Entries gives, so data that inflates past them (or
// ends short of them) fails the extraction.
void ExtractEntry(zip_t* archive, zip_uint64_t index, const std::string& target) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    // Without a declared size there is no limit to hold the data to, so the entry is refused
    // before its target file is opened and truncated.
    if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        throw std::runtime_error(target + ": the entry declares no size");
    std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
    if (!entry) throw std::runtime_error(target + ": " + zip_strerror(archive));
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(target.c_str(), "wb"));
    if (!file) throw std::runtime_error("cannot write " + target + ": " + std::strerror(errno));
    const auto disagrees = [&](const char* how) {
        return std::runtime_error(target + ": the entry's data is " + how + " its declared " +
                                  std::to_string(stat.size) + " bytes");
    };
    char piece[kPiece];
    // With 100000 declared bytes and full reads, the first piece takes 65536 and leaves 34464. The
    // second asks for 34465, gets 34464 and leaves 0. The third asks for 1 byte: reading 0 ends
    // the loop in agreement, reading 1 proves the data too long.
    zip_uint64_t left = stat.size;
    for (;;) {
        // One byte more than is left shows data past the declared size.
        const zip_uint64_t wanted = std::min<zip_uint64_t>(sizeof piece, left + 1);
        zip_int64_t read = zip_fread(entry.get(), piece, wanted);
        if (read < 0) throw std::runtime_error(target + ": " + zip_file_strerror(entry.get()));
        if (read == 0) break;
        // This test stands before the write, so a piece that crosses the declared size is dropped
        // whole. It also keeps the unsigned subtraction below from wrapping.
        if (static_cast<zip_uint64_t>(read) > left) throw disagrees("longer than");
        left -= static_cast<zip_uint64_t>(read);
        if (std::fwrite(piece, 1, static_cast<size_t>(read), file.get()) != static_cast<size_t>(read))
            throw std::runtime_error("cannot write " + target + ": " + std::strerror(errno));
    }
    if (left > 0) throw disagrees("shorter than");
    // Buffered bytes may reach the disk only at the close, so its result counts as a write result.
    // release() gives up ownership first, otherwise the deleter would close the same file again.
    if (std::fclose(file.release()) != 0) throw std::runtime_error("cannot write " + target);
}

// Walks the entries in archive order; the first one that fails ends the walk with its exception.
// unZipDir must end in "/", because names are appended to it as plain text.
void ExtractAll(const std::string& zipFilePath, const std::string& unZipDir) {
    int code = 0;
    Archive archive(zip_open(zipFilePath.c_str(), ZIP_RDONLY, &code));
    if (!archive) throw std::runtime_error(zipFilePath + ": " + LibzipError(code));
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        const char* raw = zip_get_name(archive.get(), index, NameFlags());
        if (!raw) throw std::runtime_error(zip_strerror(archive.get()));
        const std::string name = SafeEntryName(raw);
        const std::string target = unZipDir + name;
        // With "out/" as the folder, "a/b.txt" first creates "out/a" and then writes
        // "out/a/b.txt". The entry "a/" creates "out/a" and goes no further, and a name without a
        // slash creates nothing here.
        const size_t slash = name.rfind('/');
        if (slash != std::string::npos) FileManager::CreateDirectory(unZipDir + name.substr(0, slash));
        if (name.empty() || name.back() == '/') continue;  // a folder entry
        FileManager::CheckStaysInDataFolder(target);
        // A link in the entry's place is replaced by the entry, not written through.
        if (std::error_code ignored; std::filesystem::is_symlink(target, ignored))
            std::filesystem::remove(target, ignored);
        // When the handler runs, unwinding has already closed the file inside ExtractEntry, so the
        // removal works on a closed file. Its own error is ignored so that the original exception
        // is the one passed on.
        try {
            ExtractEntry(archive.get(), index, target);
        } catch (...) {
            // The half-written file of a failed entry is no file of the archive.
            std::error_code ignored;
            std::filesystem::remove(target, ignored);
            throw;
        }
    }
}

}  // namespace

void Zip::SetDefaultCodePage(int codePage) {
    if (codePage != CodePageIbm437 && codePage != CodePageUtf8) {
        Debuger::LogError("Zip: code page " + std::to_string(codePage) + " is not one names are read in; " +
                          std::to_string(defaultCodePage) + " stays");
        return;
    }
    defaultCodePage = codePage;
}

std::vector<Zip::Entry> Zip::Entries(const std::string& zipFilePath) {
    int code = 0;
    Archive archive(zip_open(zipFilePath.c_str(), ZIP_RDONLY, &code));
    if (!archive) throw std::runtime_error(zipFilePath + ": " + LibzipError(code));
    std::vector<Entry> entries;
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        const auto index = static_cast<zip_uint64_t>(i);
        zip_stat_t stat;
        if (zip_stat_index(archive.get(), index, NameFlags(), &stat) != 0 || !(stat.valid & ZIP_STAT_NAME))
            throw std::runtime_error(zip_strerror(archive.get()));
        Entry entry;
        entry.name = stat.name;
        // Separators change as in SafeEntryName, but no name is refused: an entry that extraction
        // would reject for its path is still listed.
        for (char& c : entry.name)
            if (c == '\\') c = '/';
        // A size of 0 can therefore also mean that none is declared, a case in which ExtractEntry
        // throws.
        entry.size = (stat.valid & ZIP_STAT_SIZE) ? stat.size : 0;
        zip_uint8_t system = 0;
        zip_uint32_t attributes = 0;
        // For entries made on Unix the upper 16 bits hold the file mode. A mode of 0120777 masked
        // with 0170000 gives 0120000, the type of a symbolic link; a regular file's 0100644 gives
        // 0100000. Attributes from other systems have another layout, so isLink stays false for
        // them.
        if (zip_file_get_external_attributes(archive.get(), index, 0, &system, &attributes) == 0 &&
            system == ZIP_OPSYS_UNIX)
            entry.isLink = ((attributes >> 16) & 0170000) == 0120000;
        entries.push_back(std::move(entry));
    }
    return entries;
}

namespace {

// ---- creation ----

std::string ArchivePath(const std::string& source, const std::string& zipedFile) {
    return zipedFile.empty() ? source + ".zip" : zipedFile;
}

// A path ending in a slash has no file name of its own, so its parent is taken: "maps/city/"
// becomes "maps/city" and gives "city", the same as without the slash.
std::string BaseName(const std::string& path) {
    std::filesystem::path p(path);
    if (!p.has_filename()) p = p.parent_path();
    return p.filename().string();
}

// ZIP_TRUNCATE makes libzip ignore the contents of an archive already at this path, so creation
// starts empty instead of adding to it. A null result has already been logged, and callers just
// return false.
Archive CreateArchive(const std::string& path) {
    int code = 0;
    Archive archive(zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code));
    if (!archive) Debuger::LogError("Zip: cannot create " + path + ": " + LibzipError(code));
    return archive;
}

// Writes the archive; false, logged, when it cannot be written.
bool Close(Archive archive, const std::string& path) {
    if (zip_close(archive.get()) != 0) {
        Debuger::LogError("Zip: cannot write " + path + ": " + zip_strerror(archive.get()));
        return false;
    }
    // A successful zip_close has freed the archive, so the pointer must be released or the deleter
    // would discard it a second time. After a failed close it is still owned here, and the deleter
    // frees it.
    archive.release();
    return true;
}

// Registers the file as an entry; its contents are not packed until Close. Start 0 and length 0
// stand for the whole file.
bool AddFile(zip_t* archive, const std::string& file, const std::string& entryName,
             const std::string& password) {
    zip_source_t* source = zip_source_file(archive, file.c_str(), 0, 0);
    if (!source) return false;
    const zip_int64_t index =
        zip_file_add(archive, entryName.c_str(), source, ZIP_FL_ENC_UTF_8 | ZIP_FL_OVERWRITE);
    if (index < 0) {
        // The archive takes over the source only when zip_file_add succeeds, so it is freed by
        // hand on this path alone.
        zip_source_free(source);
        return false;
    }
    const auto at = static_cast<zip_uint64_t>(index);
    if (zip_set_file_compression(archive, at, ZIP_CM_DEFLATE, kCompressionLevel) != 0) return false;
    // The entry carries the time of packing, not the file's own modification time.
    if (zip_file_set_mtime(archive, at, std::time(nullptr), 0) != 0) return false;
    if (!password.empty() && zip_file_set_encryption(archive, at, ZIP_EM_TRAD_PKWARE, password.c_str()) != 0)
        return false;
    return true;
}

// A listing that fails counts as an empty folder here and in FoldersIn, so the callers carry on
// without an error.
std::vector<std::string> FilesIn(const std::string& folder) {
    auto files = engine::fs::List(folder, "*");
    return files ? std::move(files).value() : std::vector<std::string>();
}

std::vector<std::string> FoldersIn(const std::string& folder) {
    auto folders = engine::fs::ListFolders(folder);
    return folders ? std::move(folders).value() : std::vector<std::string>();
}

// The folder as entries under parent + its name + "/"; false at the first
// file that cannot be added or the first sub-folder that fails.
bool ZipTree(zip_t* archive, const std::string& folder, const std::string& parent,
             const std::string& password) {
    // Parent is empty or ends in "/". For folder "data/maps" and an empty parent the prefix is
    // "maps/", its file "a.txt" becomes "maps/a.txt", and its sub-folder "old" recurses to
    // "maps/old/".
    const std::string prefix = parent + BaseName(folder) + "/";
    // The folder gets an entry of its own, so one without files still appears in the archive.
    if (zip_dir_add(archive, prefix.c_str(), ZIP_FL_ENC_UTF_8) < 0) return false;
    for (const std::string& file : FilesIn(folder))
        if (!AddFile(archive, file, prefix + BaseName(file), password)) return false;
    for (const std::string& sub : FoldersIn(folder))
        if (!ZipTree(archive, sub, prefix, password)) return false;
    return true;
}

// A password of blanks alone becomes empty, and AddFile then sets no encryption.
std::string TrimmedPassword(const std::string& password) {
    return std::string(engine::text::Trim(password));
}
}  // namespace

bool Zip::UnZip(const std::string& zipFilePath, std::string unZipDir) {
    if (zipFilePath.empty()) throw FileNotFoundException("压缩文件不不能为空！");
    if (!engine::fs::IsFile(zipFilePath))
        throw FileNotFoundException("压缩文件: " + zipFilePath + " 不存在!");
    // The two checks above stay outside the try: in here their FileNotFoundException would be
    // caught and rethrown as a plain std::runtime_error.
    try {
        if (unZipDir.empty()) {
            const std::string name = std::filesystem::path(zipFilePath).filename().string();
            // Cutting the file name out of the path leaves the folder: "packs/a.zip" gives
            // "packs/", and a bare "a.zip" gives an empty text, which becomes "./" below.
            unZipDir = zipFilePath;
            for (size_t at = unZipDir.find(name); at != std::string::npos; at = unZipDir.find(name, at))
                unZipDir.erase(at, name.size());
        }
        // The entries are placed right after the folder's text: without its
        // final "/" they would land beside the folder instead of in it. An
        // archive named without a folder is extracted where it lies.
        if (unZipDir.empty())
            unZipDir = "./";
        else if (!unZipDir.ends_with('/'))
            unZipDir += '/';
        FileManager::CreateDirectory(unZipDir);
        ExtractAll(zipFilePath, unZipDir);
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string("ZIp.Unzip ---->\n") + e.what());
    }
    return true;
}

bool Zip::CreatZip(const std::string& FileToZip, const std::string& ZipedFile) {
    return CreatZip(FileToZip, ZipedFile, "");
}

bool Zip::CreatZip(const std::string& FileToZip, const std::string& ZipedFile, const std::string& Password) {
    if (engine::fs::IsDirectory(FileToZip)) return ZipFileDictory(FileToZip, ZipedFile, Password);
    if (engine::fs::IsFile(FileToZip)) return ZipFile(FileToZip, ZipedFile, Password);
    return false;
}

bool Zip::ZipNo(const std::string& FolderToZip, const std::string& ZipedFile) {
    if (!engine::fs::IsDirectory(FolderToZip)) return false;
    const std::string path = ArchivePath(FolderToZip, ZipedFile);
    Archive archive = CreateArchive(path);
    if (!archive) return false;
    // A file that cannot be added is logged and left out while the others go on, but a sub-folder
    // that fails ends the second loop, so those after it are not tried.
    for (const std::string& file : FilesIn(FolderToZip))
        if (!AddFile(archive.get(), file, BaseName(file), "")) Debuger::LogError("Zip: cannot add " + file);
    for (const std::string& sub : FoldersIn(FolderToZip))
        if (!ZipTree(archive.get(), sub, "", "")) break;
    Close(std::move(archive), path);
    return true;
}

bool Zip::ZipFileDictory(const std::string& FolderToZip, const std::string& ZipedFile,
                         const std::string& Password) {
    if (!engine::fs::IsDirectory(FolderToZip)) return false;
    const std::string path = ArchivePath(FolderToZip, ZipedFile);
    Archive archive = CreateArchive(path);
    if (!archive) return false;
    // Close stands first in the return so that it runs even when ZipTree failed: the entries added
    // up to then are written, and the result is still false.
    const bool written = ZipTree(archive.get(), FolderToZip, "", TrimmedPassword(Password));
    return Close(std::move(archive), path) && written;
}

bool Zip::ZipFile(const std::string& FileToZip, const std::string& ZipedFile, const std::string& Password) {
    if (!engine::fs::IsFile(FileToZip))
        throw FileNotFoundException("指定要压缩的文件: " + FileToZip + " 不存在!");
    const std::string path = ArchivePath(FileToZip, ZipedFile);
    Archive archive = CreateArchive(path);
    if (!archive) return false;
    // The same order as in ZipFileDictory: the archive is closed first, then both results decide
    // the answer.
    const bool added = AddFile(archive.get(), FileToZip, BaseName(FileToZip), TrimmedPassword(Password));
    return Close(std::move(archive), path) && added;
}

}  // namespace game
