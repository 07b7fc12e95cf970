#pragma once
// Scene files (".scene.json"): the roots of a scene, in the template node
// format, with one id scope for the whole scene so that roots may refer to
// each other.
//
//   { "format": "scene1", "roots": [ { "id": 1, "name": "Main Camera", ... }, ... ] }
//
// Scenes/index.json lists the scenes in build-index order:
//   { "format": "scenes1", "scenes": ["Loading", "Main"] }
// RegisterIndex adds each to the scene manager; loading one builds the roots
// of Scenes/<name> under their own names (no "(Clone)").

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"

namespace engine {

struct ResourceData;

namespace detail {
struct TemplateNode;
AssetAny LoadSceneResource(const ResourceData& data);
}  // namespace detail

class SceneFile : public AssetObject {
public:
    static constexpr const char* kResourceKind = "Scene";
    static constexpr const char* kFormat = "scene1";
    static constexpr const char* kIndexFormat = "scenes1";

    // None with the reason in `error` for text that is not a scene of this
    // format; what is skipped goes to `problems`.
    static std::unique_ptr<SceneFile> Read(std::string_view json, std::string name, std::string* error,
                                           std::vector<std::string>* problems = nullptr);
    ~SceneFile() override;

    std::string name;
    const std::vector<detail::TemplateNode>& roots() const { return *m_roots; }
    // The scene's roots, made and woken (Awake, OnEnable) in order.
    std::vector<Ref<GameObject>> Build() const;

    // Registers every scene of Scenes/index.json with the scene manager, in
    // its order; the number registered (0 and an error when the index is
    // missing or not of its format).
    static int RegisterIndex();

private:
    SceneFile();
    friend struct TemplateReader;
    std::unique_ptr<std::vector<detail::TemplateNode>> m_roots;
};

}  // namespace engine
