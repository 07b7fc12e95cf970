#pragma once
// Object templates: trees of scene objects kept as content (".tpl.json"),
// made into live objects by Instantiate.
//
//   { "format": "tpl1",
//     "root": { "id": 1, "name": "DebugConfig", "active": true, "tag": "Untagged", "layer": 5,
//       "transform": { "p": [0,0,0], "r": [0,0,0], "s": [1,1,1] },
//       "components": [
//         { "type": "ui::Label", "fields": { "text": "Close", "font": { "$asset": "Fonts/Main", "type":
//         "Font" } } }, { "type": "DebugView", "fields": { "mainNode": { "$ref": 3 },
//                                            "title": { "$ref": 1, "component": "ui::Label" } } } ],
//       "children": [ { "id": 3, "name": "Panel" },
//                     { "template": "Prefab/UI/CloseButton", "name": "Close", "transform": { "p": [0,-80,0] }
//                     } ] } }
//
// "r" is Euler angles in degrees, or "q" a quaternion [x, y, z, w]. Node ids
// are unique integers; {"$ref": id} is that node's object (or transform),
// with "component" (and "index", counting from 0) one of its components.
// {"$asset": path} is a resource ("type" names its kind where the field does
// not), {"$asset": name, "bundle": true} an asset of the template's own
// bundle or of that bundle's dependencies. Values: bool, number, text,
// arrays for vectors, [r, g, b, a] or "#RRGGBBAA" for colours, enum names
// (see EnumNames.h) or numbers, lists of those, and objects or lists for the
// game's own types that have a reader (see TemplateValues.h). A "template" node includes
// another template; its name, transform and active flag may be given.
// Absent fields keep the component's defaults.
//
// Component types resolve only through the registry, so a downloaded
// template is data: it can make registered types and set registered fields,
// nothing else. Unknown types and fields, values of the wrong form and
// unknown ids are skipped with a warning each when the template is read.
// References resolve before Awake and OnEnable run, in tree order.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector.h"

namespace engine {

struct ResourceData;

namespace detail {
struct TemplateNode;
// The resource loader of templates (registered by Resources).
AssetAny LoadTemplateResource(const ResourceData& data);
}  // namespace detail

class Template : public AssetObject {
public:
    static constexpr const char* kResourceKind = "Template";
    static constexpr const char* kFormat = "tpl1";
    // Limits of one copy: a copy whose includes form a cycle, nest deeper
    // than kMaxIncludeDepth or would make more than kMaxObjects objects is
    // refused whole (none) with one error, before any object is made.
    static constexpr int kMaxIncludeDepth = 16;
    static constexpr int kMaxObjects = 10000;

    // Reads template text; none with the reason in `error` when it is not a
    // template of this format. What is skipped goes to `problems`. `bundle`
    // names the bundle whose assets {"bundle": true} values mean.
    static std::unique_ptr<Template> Read(std::string_view json, std::string name, std::string* error,
                                          std::vector<std::string>* problems = nullptr,
                                          std::string bundle = {});
    ~Template() override;

    std::string name;  // the file's name without its extension
    const std::string& rootName() const;
    const std::string& bundleName() const { return m_bundle; }

    // Every node in tree order: its path from the root ("" for the root,
    // "Panel/Close" below it), its registered component type names, and the
    // template it includes ("" when none).
    void Visit(
        const std::function<void(const std::string& path, const std::vector<std::string>& componentTypes,
                                 const std::string& include)>& visit) const;

    const detail::TemplateNode& root() const { return *m_root; }

private:
    Template();
    friend struct TemplateReader;
    std::unique_ptr<detail::TemplateNode> m_root;
    std::string m_bundle;
};

// A new tree from the template, its root named after the template's root
// plus "(Clone)". Under a parent the root keeps the template's local pose.
Ref<GameObject> Instantiate(const Asset<Template>& original, Ref<Transform> parent = {});
Ref<GameObject> Instantiate(const Asset<Template>& original, Vector3 worldPosition, Quaternion worldRotation,
                            Ref<Transform> parent = {});
// The template's tree with the root's own name, as scenes build their roots.
Ref<GameObject> BuildFromTemplate(const Template& source, Ref<Transform> parent = {});

}  // namespace engine
