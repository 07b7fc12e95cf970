/*
 * Keeps the process-wide list of component types and looks them up by name or C++ type with a
 * linear search. RegisterType creates or resets an entry, whose fields the caller then fills in;
 * Add finds an entry by name and runs its factory on the object.
 */
#include "engine/core/ComponentRegistry.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
struct RegistryState {
    std::vector<std::unique_ptr<ComponentType>> types;  // registration order; pointers stay valid
};

RegistryState& ComponentRegistryGlobals() {
    // Built on first use, because ENGINE_COMPONENT registers types during static initialization,
    // when a namespace-scope object in this file might not exist yet.
    static RegistryState state;
    return state;
}
}  // namespace

const FieldInfo* ComponentType::Field(std::string_view fieldName) const {
    for (const auto& field : fields)
        if (field.name == fieldName) return &field;
    return nullptr;
}

ComponentType& detail::RegisterType(std::string name, std::type_index type,
                                    std::function<Component*(GameObject&)> add) {
    auto& types = ComponentRegistryGlobals().types;
    // A match on either type or name reuses the entry, so registering a known type under a new
    // name renames it.
    for (auto& existing : types)
        if (existing->type == type || existing->name == name) {
            existing->name = std::move(name);
            existing->type = type;
            existing->add = std::move(add);
            // The entry keeps its address, but FieldInfo pointers obtained from it earlier no
            // longer hold.
            existing->fields.clear();
            return *existing;
        }
    auto entry = std::make_unique<ComponentType>();
    entry->name = std::move(name);
    entry->type = type;
    entry->add = std::move(add);
    types.push_back(std::move(entry));
    return *types.back();
}

namespace ComponentRegistry {
const ComponentType* Find(std::string_view name) {
    for (const auto& type : ComponentRegistryGlobals().types)
        if (type->name == name) return type.get();
    return nullptr;
}

const ComponentType* Find(std::type_index index) {
    for (const auto& type : ComponentRegistryGlobals().types)
        if (type->type == index) return type.get();
    return nullptr;
}

Component* Add(GameObject& object, std::string_view typeName) {
    const ComponentType* type = Find(typeName);
    if (!type) {
        Log::Error("no component type named " + std::string(typeName), LogContext(object.name));
        return nullptr;
    }
    return type->add(object);
}
}  // namespace ComponentRegistry

}  // namespace engine
