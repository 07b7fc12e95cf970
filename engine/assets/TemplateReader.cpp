// Reading template text into its read form (engine/assets/TemplateNode.h).

#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <set>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateNode.h"
#include "engine/assets/TemplateValues.h"
#include "engine/core/EnumNames.h"
#include "engine/core/JsonText.h"

namespace engine {

namespace {
using Json = nlohmann::json;
using detail::TemplateAssetRef;
using detail::TemplateComponent;
using detail::TemplateNode;
using detail::TemplateRef;
using detail::TemplateValue;

// Deeper trees than this are refused: no content needs them, and hostile
// text must not exhaust the stack.
constexpr int kMaxDepth = 100;

std::optional<float> Number(const Json& json) {
    if (!json.is_number()) return std::nullopt;
    return json.get<float>();
}

template <size_t N>
std::optional<std::array<float, N>> Numbers(const Json& json) {
    if (!json.is_array() || json.size() != N) return std::nullopt;
    std::array<float, N> out{};
    for (size_t i = 0; i < N; ++i) {
        auto n = Number(json[i]);
        if (!n) return std::nullopt;
        out[i] = *n;
    }
    return out;
}

std::optional<Vector3> ReadVector3(const Json& json) {
    auto n = Numbers<3>(json);
    if (!n) return std::nullopt;
    return Vector3{(*n)[0], (*n)[1], (*n)[2]};
}

std::optional<Color> ReadColor(const Json& json) {
    if (json.is_string()) return Color::FromHex(json.get<std::string>());
    if (auto n = Numbers<4>(json)) return Color{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
    if (auto n = Numbers<3>(json)) return Color{(*n)[0], (*n)[1], (*n)[2], 1};
    return std::nullopt;
}

// A whole number as exactly the member's integral type, refusing values
// that do not fit.
template <class I>
bool TryIntegral(const FieldInfo& field, const Json& json, std::any* out) {
    if (field.type != typeid(I)) return false;
    if (!json.is_number_integer()) return true;
    if (json.is_number_unsigned()) {
        auto value = json.get<uint64_t>();
        if (value <= static_cast<uint64_t>(std::numeric_limits<I>::max())) *out = static_cast<I>(value);
    } else {
        auto value = json.get<int64_t>();
        if (value >= static_cast<int64_t>(std::numeric_limits<I>::min()) &&
            (value < 0 ||
             static_cast<uint64_t>(value) <= static_cast<uint64_t>(std::numeric_limits<I>::max())))
            *out = static_cast<I>(value);
    }
    return true;
}

std::any ReadIntegral(const FieldInfo& field, const Json& json) {
    std::any out;
    TryIntegral<int>(field, json, &out) || TryIntegral<unsigned>(field, json, &out) ||
        TryIntegral<int64_t>(field, json, &out) || TryIntegral<uint64_t>(field, json, &out) ||
        TryIntegral<int16_t>(field, json, &out) || TryIntegral<uint16_t>(field, json, &out) ||
        TryIntegral<int8_t>(field, json, &out) || TryIntegral<uint8_t>(field, json, &out) ||
        TryIntegral<long>(field, json, &out) || TryIntegral<unsigned long>(field, json, &out);
    return out;
}

template <class E, class Read>
std::any ReadList(const Json& json, Read&& read) {
    if (!json.is_array()) return {};
    std::vector<E> list;
    for (const auto& item : json) {
        auto value = read(item);
        if (!value) return {};
        list.push_back(*value);
    }
    return list;
}

// Lists of plain values, for the member types content uses.
std::any ReadOtherValue(const FieldInfo& field, const Json& json) {
    const auto& type = field.type;
    if (type == typeid(std::vector<int>))
        return ReadList<int>(json, [](const Json& j) -> std::optional<int> {
            if (!j.is_number_integer()) return std::nullopt;
            auto v = j.get<int64_t>();
            if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
                return std::nullopt;
            return static_cast<int>(v);
        });
    if (type == typeid(std::vector<float>)) return ReadList<float>(json, Number);
    if (type == typeid(std::vector<bool>))
        return ReadList<bool>(json, [](const Json& j) -> std::optional<bool> {
            if (!j.is_boolean()) return std::nullopt;
            return j.get<bool>();
        });
    if (type == typeid(std::vector<std::string>))
        return ReadList<std::string>(json, [](const Json& j) -> std::optional<std::string> {
            if (!j.is_string()) return std::nullopt;
            return j.get<std::string>();
        });
    if (type == typeid(std::vector<Vector3>)) return ReadList<Vector3>(json, ReadVector3);
    if (type == typeid(std::vector<Color>)) return ReadList<Color>(json, ReadColor);
    if (const auto* reader = TemplateValues::Find(type)) {
        try {
            return (*reader)(json.dump());
        } catch (const std::exception&) {
            return {};  // a reader that throws read nothing: the value is skipped
        }
    }
    return {};
}
}  // namespace

// Reads one template text; friends Template to fill it.
struct TemplateReader {
    std::string where;
    std::string bundle;
    std::vector<std::string>* problems;
    std::set<int> ids;
    std::vector<int> wantedIds;
    std::string error;

    void Problem(std::string text) {
        if (problems) problems->push_back(where + ": " + std::move(text));
    }

    bool Fail(std::string text) {
        if (error.empty()) error = std::move(text);
        return false;
    }

    std::optional<TemplateRef> ReadRef(const Json& json, const std::string& what) {
        if (json.is_null()) return TemplateRef{};
        auto id = json.is_object() ? json.find("$ref") : json.end();
        if (!json.is_object() || id == json.end() || !id->is_number_integer()) {
            Problem(what + ": expected {\"$ref\": id}");
            return std::nullopt;
        }
        TemplateRef ref;
        // An id beyond the int range names no node (it must not wrap onto one).
        std::optional<int> number = jsontext::Int(*id);
        if (!number) {
            Problem(what + ": no node has the id " + jsontext::Excerpt(*id));
            number = 0;
        }
        ref.id = *number;
        if (auto component = json.find("component"); component != json.end()) {
            if (!component->is_string() ||
                !(ref.component = ComponentRegistry::Find(component->get<std::string>()))) {
                Problem(what + ": unknown component type " + jsontext::Excerpt(*component));
                return std::nullopt;
            }
        }
        if (auto index = json.find("index"); index != json.end()) {
            if (!index->is_number_integer() || index->get<int64_t>() < 0 || index->get<int64_t>() > 1000) {
                Problem(what + ": bad index " + jsontext::Excerpt(*index));
                return std::nullopt;
            }
            ref.index = index->get<int>();
        }
        if (ref.id != 0) wantedIds.push_back(ref.id);
        return ref;
    }

    std::optional<TemplateAssetRef> ReadAsset(const Json& json, const FieldInfo& field,
                                              const std::string& what) {
        TemplateAssetRef asset;
        if (json.is_null()) return asset;
        auto path = json.is_object() ? json.find("$asset") : json.end();
        if (!json.is_object() || path == json.end() || !path->is_string()) {
            Problem(what + ": expected {\"$asset\": path}");
            return std::nullopt;
        }
        asset.path = path->get<std::string>();
        if (auto inBundle = json.find("bundle"); inBundle != json.end())
            asset.inBundle = inBundle->is_boolean() && inBundle->get<bool>();
        asset.kind = field.assetKind;
        if (auto type = json.find("type"); type != json.end() && asset.kind.empty()) {
            if (!type->is_string() || !Resources::FindKind(type->get<std::string>())) {
                Problem(what + ": unknown asset type " + jsontext::Excerpt(*type));
                return std::nullopt;
            }
            asset.kind = type->get<std::string>();
        }
        if (!Resources::IsValidPath(asset.path)) {
            Problem(what + ": refused asset path \"" + asset.path + "\"");
            return std::nullopt;
        }
        return asset;
    }

    std::optional<TemplateValue> ReadValue(const FieldInfo& field, const Json& json,
                                           const std::string& what) {
        TemplateValue value;
        value.field = &field;
        switch (field.kind) {
            case FieldKind::Bool:
                if (json.is_boolean()) value.value = json.get<bool>();
                break;
            case FieldKind::Int:
                value.value = ReadIntegral(field, json);
                break;
            case FieldKind::Float:
                if (json.is_number()) value.value = json.get<float>();
                break;
            case FieldKind::Double:
                if (json.is_number()) value.value = json.get<double>();
                break;
            case FieldKind::String:
                if (json.is_string()) value.value = json.get<std::string>();
                break;
            case FieldKind::Vector2:
                if (auto n = Numbers<2>(json)) value.value = Vector2{(*n)[0], (*n)[1]};
                break;
            case FieldKind::Vector3:
                if (auto v = ReadVector3(json)) value.value = *v;
                break;
            case FieldKind::Vector4:
                if (auto n = Numbers<4>(json)) value.value = Vector4{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
                break;
            case FieldKind::Color:
                if (auto c = ReadColor(json)) value.value = *c;
                break;
            case FieldKind::Quaternion:
                if (auto n = Numbers<4>(json)) value.value = Quaternion{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
                break;
            case FieldKind::Enum:
                if (json.is_number_integer() && json.get<int64_t>() >= std::numeric_limits<int>::min() &&
                    json.get<int64_t>() <= std::numeric_limits<int>::max())
                    value.value = json.get<int>();
                else if (json.is_string())
                    if (auto number = EnumNames::Find(field.type, json.get<std::string>()))
                        value.value = *number;
                break;
            case FieldKind::Ref: {
                value.kind = TemplateValue::Kind::Ref;
                auto ref = ReadRef(json, what);
                if (!ref) return std::nullopt;
                value.refs.push_back(*ref);
                return value;
            }
            case FieldKind::RefList: {
                value.kind = TemplateValue::Kind::RefList;
                if (!json.is_array()) break;
                for (const auto& item : json) {
                    auto ref = ReadRef(item, what);
                    if (!ref) return std::nullopt;
                    value.refs.push_back(*ref);
                }
                return value;
            }
            case FieldKind::Asset: {
                value.kind = TemplateValue::Kind::Asset;
                auto asset = ReadAsset(json, field, what);
                if (!asset) return std::nullopt;
                value.assets.push_back(std::move(*asset));
                return value;
            }
            case FieldKind::AssetList: {
                value.kind = TemplateValue::Kind::AssetList;
                if (!json.is_array()) break;
                for (const auto& item : json) {
                    auto asset = ReadAsset(item, field, what);
                    if (!asset) return std::nullopt;
                    value.assets.push_back(std::move(*asset));
                }
                return value;
            }
            case FieldKind::Other:
                value.value = ReadOtherValue(field, json);
                break;
        }
        if (!value.value.has_value()) {
            Problem(what + ": a value of the wrong form, " + jsontext::Excerpt(json));
            return std::nullopt;
        }
        return value;
    }

    void ReadComponent(const Json& json, const std::string& path, TemplateNode& node) {
        if (!json.is_object() || !json.contains("type") || !json["type"].is_string()) {
            Problem(path + ": a component without a type");
            return;
        }
        std::string typeName = json["type"].get<std::string>();
        TemplateComponent component;
        component.type = ComponentRegistry::Find(typeName);
        if (!component.type) {
            Problem(path + ": unknown component type " + typeName);
            return;
        }
        if (auto fields = json.find("fields"); fields != json.end()) {
            if (!fields->is_object()) {
                Problem(path + ": the fields of " + typeName + " are not an object");
            } else {
                for (const auto& [fieldName, fieldValue] : fields->items()) {
                    const FieldInfo* field = component.type->Field(fieldName);
                    if (!field) {
                        Problem(path + ": " + typeName + " has no field " + fieldName);
                        continue;
                    }
                    if (auto value = ReadValue(*field, fieldValue, path + ": " + typeName + "." + fieldName))
                        component.values.push_back(std::move(*value));
                }
            }
        }
        node.components.push_back(std::move(component));
    }

    bool ReadTransform(const Json& json, const std::string& path, TemplateNode& node) {
        if (!json.is_object()) return Fail(path + ": the transform is not an object");
        if (auto p = json.find("p"); p != json.end() && !(node.position = ReadVector3(*p)))
            return Fail(path + ": \"p\" is not three numbers");
        if (auto s = json.find("s"); s != json.end() && !(node.scale = ReadVector3(*s)))
            return Fail(path + ": \"s\" is not three numbers");
        if (auto r = json.find("r"); r != json.end()) {
            auto euler = ReadVector3(*r);
            if (!euler) return Fail(path + ": \"r\" is not three numbers");
            node.rotation = Quaternion::Euler(*euler);
        }
        if (auto q = json.find("q"); q != json.end()) {
            auto n = Numbers<4>(*q);
            if (!n) return Fail(path + ": \"q\" is not four numbers");
            node.rotation = Quaternion{(*n)[0], (*n)[1], (*n)[2], (*n)[3]}.Sanitised();
        }
        return true;
    }

    // `parent` is the parent's path from the root ("" for the root and its
    // children); problems name nodes by their own path, "(root)" for the root.
    bool ReadNode(const Json& json, const std::string& parent, int depth, TemplateNode& node) {
        std::string path = depth == 0 ? "(root)" : parent.empty() ? "?" : parent + "/?";
        if (depth > kMaxDepth) return Fail("the tree is deeper than " + std::to_string(kMaxDepth));
        if (!json.is_object()) return Fail(path + ": a node is not an object");
        if (auto id = json.find("id"); id != json.end()) {
            if (!id->is_number_integer() || id->get<int64_t>() <= 0 ||
                id->get<int64_t>() > std::numeric_limits<int>::max())
                return Fail(path + ": ids are positive whole numbers, not " + jsontext::Excerpt(*id));
            node.id = id->get<int>();
            if (!ids.insert(node.id).second)
                return Fail(path + ": the id " + std::to_string(node.id) + " is used twice");
        }
        if (auto name = json.find("name"); name != json.end()) {
            if (!name->is_string()) return Fail(path + ": the name is not a text");
            node.name = name->get<std::string>();
        }
        std::string own = depth == 0       ? ""
                          : parent.empty() ? node.name.value_or("GameObject")
                                           : parent + "/" + node.name.value_or("GameObject");
        if (depth > 0) path = own;
        if (auto active = json.find("active"); active != json.end()) {
            if (!active->is_boolean()) return Fail(path + ": \"active\" is not true or false");
            node.active = active->get<bool>();
        }
        if (auto tag = json.find("tag"); tag != json.end()) {
            if (!tag->is_string()) return Fail(path + ": the tag is not a text");
            node.tag = tag->get<std::string>();
        }
        if (auto layer = json.find("layer"); layer != json.end()) {
            if (!layer->is_number_integer() || layer->get<int64_t>() < 0 || layer->get<int64_t>() > 31)
                Problem(path + ": layers are 0 to 31, not " + jsontext::Excerpt(*layer));
            else
                node.layer = layer->get<int>();
        }
        if (auto transform = json.find("transform"); transform != json.end())
            if (!ReadTransform(*transform, path, node)) return false;

        if (auto include = json.find("template"); include != json.end()) {
            if (!include->is_string() || !Resources::IsValidPath(include->get<std::string>()))
                return Fail(path + ": refused template path " + jsontext::Excerpt(*include));
            node.include = include->get<std::string>();
            if (auto inBundle = json.find("bundle"); inBundle != json.end())
                node.includeInBundle = inBundle->is_boolean() && inBundle->get<bool>();
            if (json.contains("components") || json.contains("children"))
                Problem(path + ": an included template takes no components or children of its own");
            return true;
        }

        if (auto components = json.find("components"); components != json.end()) {
            if (!components->is_array()) return Fail(path + ": \"components\" is not a list");
            for (const auto& component : *components) ReadComponent(component, path, node);
        }
        if (auto children = json.find("children"); children != json.end()) {
            if (!children->is_array()) return Fail(path + ": \"children\" is not a list");
            node.children.reserve(children->size());
            for (const auto& child : *children) {
                node.children.emplace_back();
                if (!ReadNode(child, own, depth + 1, node.children.back())) return false;
            }
        }
        return true;
    }
};

namespace {
// The document when it is an object of the format; the reason otherwise.
std::optional<Json> OpenDocument(std::string_view text, const char* kind, const char* format,
                                 std::string* reason) {
    Json json = jsontext::Parse(text, reason);
    if (json.is_discarded()) return std::nullopt;
    if (!json.is_object())
        *reason = std::string("not a ") + kind + " object";
    else if (!json.contains("format") || !json["format"].is_string())
        *reason = "no \"format\"";
    else if (json["format"] != format)
        *reason = std::string("unknown ") + kind + " format " + jsontext::Excerpt(json["format"]) +
                  " (this build reads " + format + ")";
    else
        return json;
    return std::nullopt;
}
}  // namespace

std::unique_ptr<Template> Template::Read(std::string_view text, std::string name, std::string* error,
                                         std::vector<std::string>* problems, std::string bundle) {
    TemplateReader reader{name, bundle, problems, {}, {}, {}};
    auto fail = [&](std::string reason) {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    std::string reason;
    auto json = OpenDocument(text, "template", kFormat, &reason);
    if (!json) return fail(reason);
    auto rootJson = json->find("root");
    if (rootJson == json->end()) return fail("no \"root\"");

    std::unique_ptr<Template> result(new Template());
    result->name = std::move(name);
    result->m_bundle = std::move(bundle);
    result->m_root = std::make_unique<TemplateNode>();
    if (!reader.ReadNode(*rootJson, "", 0, *result->m_root)) return fail(reader.error);
    for (int id : reader.wantedIds)
        if (id != 0 && !reader.ids.count(id)) reader.Problem("no node has the id " + std::to_string(id));
    return result;
}

std::unique_ptr<SceneFile> SceneFile::Read(std::string_view text, std::string name, std::string* error,
                                           std::vector<std::string>* problems) {
    TemplateReader reader{name, {}, problems, {}, {}, {}};
    auto fail = [&](std::string reason) {
        if (error) *error = std::move(reason);
        return nullptr;
    };
    std::string reason;
    auto json = OpenDocument(text, "scene", kFormat, &reason);
    if (!json) return fail(reason);
    auto roots = json->find("roots");
    if (roots == json->end() || !roots->is_array()) return fail("no \"roots\" list");

    std::unique_ptr<SceneFile> result(new SceneFile());
    result->name = std::move(name);
    result->m_roots->reserve(roots->size());
    for (const auto& root : *roots) {
        result->m_roots->emplace_back();
        if (!reader.ReadNode(root, "", 0, result->m_roots->back())) return fail(reader.error);
    }
    for (int id : reader.wantedIds)
        if (id != 0 && !reader.ids.count(id)) reader.Problem("no node has the id " + std::to_string(id));
    return result;
}

}  // namespace engine
