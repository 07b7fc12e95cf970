/*
 * Turns scene resources into live objects and tells the scene manager which scenes exist.
 * RegisterIndex only reads the list of names and hands over one callback per scene. When a
 * callback runs, it loads the scene through Resources, which runs LoadSceneResource on the file's
 * bytes unless the scene is cached, and Build then makes the roots.
 */
#include "engine/assets/SceneFile.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/TemplateNode.h"
#include "engine/assets/TextAsset.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace engine {

// The header only declares TemplateNode, and destroying the node vector needs the complete type,
// so both bodies stay in this file.
SceneFile::SceneFile() : m_roots(std::make_unique<std::vector<detail::TemplateNode>>()) {}
SceneFile::~SceneFile() = default;

std::vector<Ref<GameObject>> SceneFile::Build() const {
    return detail::BuildRoots(*m_roots, name);
}

int SceneFile::RegisterIndex() {
    auto index = Resources::Load<TextAsset>("Scenes/index");
    if (!index) return 0;
    auto json = jsontext::Parse(index->text());
    if (json.is_discarded() || !json.is_object() || !jsontext::HasFormat(json, kIndexFormat) ||
        !json.contains("scenes") || !json["scenes"].is_array()) {
        Log::Error(std::string("Scenes/index is not a scene index of format ") + kIndexFormat);
        return 0;
    }
    int count = 0;
    for (const auto& entry : json["scenes"]) {
        // A bad entry is logged and skipped: ["Loading", 5, "Main"] adds two scenes and returns 2.
        if (!entry.is_string() || !Resources::IsValidPath(entry.get<std::string>())) {
            Log::Error("Scenes/index: bad scene name " + jsontext::Excerpt(entry));
            continue;
        }
        std::string sceneName = entry.get<std::string>();
        // The name is captured by value because the callback outlives this loop turn.
        SceneManager::AddScene(sceneName, [sceneName] {
            if (auto scene = Resources::Load<SceneFile>("Scenes/" + sceneName)) scene->Build();
        });
        ++count;
    }
    return count;
}

AssetAny detail::LoadSceneResource(const ResourceData& data) {
    std::string error;
    std::vector<std::string> problems;
    auto scene =
        SceneFile::Read(std::string_view(reinterpret_cast<const char*>(data.bytes.data()), data.bytes.size()),
                        data.name, &error, &problems);
    if (!scene) {
        Log::Error("Scene " + data.path + ": " + error);
        return {};
    }
    for (const auto& problem : problems) Log::Warning("Scene " + problem);
    return Asset<SceneFile>::Adopt(std::move(scene));
}

}  // namespace engine
