/*
 * Packs named byte strings into a zip through libzip and composes the manifest text that such an
 * archive carries as an entry.
 */
#include "BundleFiles.h"

#include <zip.h>

namespace engine::test {

bool WriteZip(const std::string& path, const std::map<std::string, std::string>& entries) {
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip) return false;
    bool ok = true;
    for (const auto& [name, data] : entries) {
        // The last argument 0 leaves the bytes with the caller: libzip reads them from the map's
        // string, so `entries` must stay alive until zip_close has written the file.
        zip_source_t* source = zip_source_buffer(zip, data.data(), data.size(), 0);
        if (!source || zip_file_add(zip, name.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            // zip_file_add takes the source over only when it succeeds; after a failure it is
            // still ours to free.
            zip_source_free(source);
            ok = false;
        }
    }
    return zip_close(zip) == 0 && ok;
}

std::string BundleManifestText(const std::string& name, const std::string& main,
                               const std::string& dependencies, const std::string& assets) {
    return R"({"format":"ab1","name":")" + name + R"(","main":")" + main + R"(","dependencies":[)" +
           dependencies + R"(],"assets":[)" + assets + "]}";
}

}  // namespace engine::test
