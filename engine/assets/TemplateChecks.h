#pragma once
// Checks of template content, for the template checker (tools/) and tests.
//
// A screen or tile type that finds its parts by name declares them, next to
// its registration:
//   TemplateChecks::RequireChildren("DebugView", {"Panel", "Panel/Close"});
// and every template holding that component must have those children, by
// path from the component's object.

#include <string>
#include <string_view>
#include <vector>

namespace engine::TemplateChecks {

void RequireChildren(std::string_view componentType, std::vector<std::string> paths);
const std::vector<std::string>& RequiredChildren(std::string_view componentType);

// Everything wrong with one template text (resource path `path`): what the
// reader refuses or skips (unknown types, fields, values, ids), includes and
// assets that name no resource, and missing required children (included
// templates count with their children). Empty when it is sound.
std::vector<std::string> Check(std::string_view path, std::string_view text);

// The same for a scene file: each root is checked as a template's root.
std::vector<std::string> CheckScene(std::string_view path, std::string_view text);

// Checks every template (.tpl.json), then every scene (.scene.json), under
// the resource root, each kind in path order.
std::vector<std::string> CheckAll();

}  // namespace engine::TemplateChecks
