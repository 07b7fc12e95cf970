#pragma once
// Readers of field values that templates write as JSON objects or lists of
// a type of the game's own (a struct of settings, a list of structs). The
// type's owner registers one next to its component registration; the reader
// gets the value's JSON text and gives the value, or none when the text does
// not describe one:
//   TemplateValues::Register<RowStyle>([](std::string_view json) -> std::optional<RowStyle> { ... });

#include <any>
#include <functional>
#include <optional>
#include <string_view>
#include <typeindex>

namespace engine::TemplateValues {

using Reader = std::function<std::any(std::string_view json)>;

void Register(std::type_index type, Reader reader);

template <class T>
void Register(std::function<std::optional<T>(std::string_view json)> read) {
    Register(std::type_index(typeid(T)), [read = std::move(read)](std::string_view json) -> std::any {
        if (auto value = read(json)) return *value;
        return {};
    });
}

// The registered reader of the type; null when there is none.
const Reader* Find(std::type_index type);

}  // namespace engine::TemplateValues
