#pragma once
// Zip archives: extraction of the built-in repository archive and of the
// leaderboard's flag pictures, and archive creation (which nothing calls).
//
// An entry name that carries the archive's Unicode flag is UTF-8; one
// without it is read in the default code page: IBM 437, the zip format's
// own, until the launcher's first frame sets UTF-8's, under which names are
// taken as UTF-8 whether or not they carry the flag. "\" is read as "/". An
// entry whose name is absolute or holds a ".." part would land outside the
// target folder: it is refused, which fails the extraction. So is an entry
// whose data inflates past the size its header declares (nothing past that
// size is written) or ends short of it: callers judge an archive by the
// declared sizes (Entries).

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace game {

class Zip {
public:
    // A named file that is not there.
    class FileNotFoundException : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    // The code pages a name without the Unicode flag can be read in.
    static constexpr int CodePageIbm437 = 437;
    static constexpr int CodePageUtf8 = 65001;
    static int DefaultCodePage() { return defaultCodePage; }
    // One of the two code pages above; any other is refused with a logged
    // error and the code page stays.
    static void SetDefaultCodePage(int codePage);

    // Size of the pieces archive creation copies files in; libzip's writer
    // streams each file itself, so this is kept for callers that read it.
    static inline int avg = 10485760;

    // Extracts the archive into the folder (the archive's own folder when
    // empty), replacing files of the same names and creating folders as
    // needed; entries are copied in pieces of 2048 bytes. An empty path
    // raises FileNotFoundException "压缩文件不不能为空！", a missing archive
    // "压缩文件: <path> 不存在!". Any later error raises std::runtime_error
    // "ZIp.Unzip ---->\n" + its message; what was extracted before stays.
    // True whenever it returns.
    static bool UnZip(const std::string& zipFilePath, std::string unZipDir);

    // One entry of an archive as its central directory declares it.
    struct Entry {
        std::string name;     // UTF-8, "\\" read as "/"; a folder's ends in "/"
        uint64_t size = 0;    // uncompressed bytes
        bool isLink = false;  // a symbolic link recorded by a Unix archiver
    };
    // The archive's entries in their order, without extracting anything, so
    // a caller can judge an archive before it lets UnZip write it out. An
    // archive that cannot be opened raises std::runtime_error.
    static std::vector<Entry> Entries(const std::string& zipFilePath);

    // Archive creation: deflate at level 6; the archive is the source path +
    // ".zip" when ZipedFile is empty; a password (blanks trimmed) enciphers
    // the entries with the traditional zip cipher when not empty.
    //
    // A folder goes to ZipFileDictory, a file to ZipFile, anything else
    // gives false.
    static bool CreatZip(const std::string& FileToZip, const std::string& ZipedFile);
    static bool CreatZip(const std::string& FileToZip, const std::string& ZipedFile,
                         const std::string& Password);
    // The folder's own files under their bare names, then each sub-folder
    // as a tree; false for a missing folder.
    static bool ZipNo(const std::string& FolderToZip, const std::string& ZipedFile);
    // The folder as one tree whose top entry is the folder's name + "/";
    // false for a missing folder or a file that could not be added.
    static bool ZipFileDictory(const std::string& FolderToZip, const std::string& ZipedFile,
                               const std::string& Password);
    // One entry named by the file's name. A missing file raises
    // FileNotFoundException "指定要压缩的文件: <file> 不存在!".
    static bool ZipFile(const std::string& FileToZip, const std::string& ZipedFile,
                        const std::string& Password);

private:
    static inline int defaultCodePage = CodePageIbm437;
};

}  // namespace game
