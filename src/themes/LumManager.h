#pragma once
// The cache of world pictures that the native texture plug-in fills from
// the level repository's image files, keyed by the file's save path. Each
// picture is loaded once; the cache holds references only, and a screen
// unloads its pictures when it closes or rebuilds its lists.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/media/Texture.h"
#include "themes/LumPathData.h"
#include "themes/NativeTexturePlugin.h"

namespace game {

class LumManager {
public:
    static constexpr std::string_view dllFileName = "Tarnisk";
    static inline std::map<std::string, engine::Asset<engine::Texture>, std::less<>> m_objects;

    // The cached picture of the record's save path, or a new texture of the
    // record's size filled from the file at once. It does not test that the
    // file exists (callers ask Exists first); a record without a save path
    // gives none and touches neither the cache nor the plug-in.
    static engine::Asset<engine::Texture> Load(const std::shared_ptr<LumPathData>& pathData);
    // False without a save path; else whether the file is there.
    static bool Exists(const std::shared_ptr<LumPathData>& pathData);
    // Drops the save paths from the cache; an empty entry is logged and
    // skipped.
    static void Unload(const std::vector<std::string>& savePaths);
    // Has the plug-in fill the texture from the file at filePath (a full
    // path) and names the texture after the file; nothing for an empty path.
    static void SetTexture(engine::Texture& texture, std::string_view filePath, int isSync);

    static int SetTextureData(const uint8_t* pPathName, int32_t nTexId, int texLength, int texWidth,
                              int isSync) {
        return NativeTexturePlugin::SetTextureData(pPathName, nTexId, texLength, texWidth, isSync);
    }
    static int TexClear() { return NativeTexturePlugin::TexClear(); }
    static NativeTexturePlugin::RenderEventFunc GetRenderEventFunc() {
        return NativeTexturePlugin::GetRenderEventFunc();
    }
};

}  // namespace game
