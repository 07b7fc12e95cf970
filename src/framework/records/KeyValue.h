#pragma once
// General-purpose record items that keep their value as text: integers as
// decimal digits with a leading "-", booleans as "True" and "False". The
// typed views parse the text on every read; text that does not parse reads
// as 0, 0.0 or false with a logged error, and counts as 0.

#include <any>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "framework/records/ABS_SystemItemData.h"

namespace engine {
class GameObject;
}

namespace game {

class KeyValue : public ABS_SystemItemData {
public:
    std::optional<std::string> key;
    std::optional<std::string> value;

    KeyValue() = default;
    KeyValue(int32_t key, int32_t value);
    KeyValue(int32_t key, std::string value);
    KeyValue(int32_t key, const char* value) : KeyValue(key, std::string(value ? value : "")) {}
    KeyValue(int64_t key, int64_t value);
    KeyValue(int64_t key, int32_t value);
    // Bools only, never a text or a number that would convert to one.
    KeyValue(int32_t key, std::same_as<bool> auto value) : KeyValue(key, BoolText(value)) {}
    KeyValue(std::string key, std::same_as<bool> auto value) : key(std::move(key)), value(BoolText(value)) {}
    KeyValue(std::string key, std::string value) : key(std::move(key)), value(std::move(value)) {}
    KeyValue(std::string key, const char* value)
        : KeyValue(std::move(key), std::string(value ? value : "")) {}
    KeyValue(std::string key, int64_t value);
    KeyValue(std::string key, int32_t value) : KeyValue(std::move(key), static_cast<int64_t>(value)) {}
    // Attaches a scene object, which the record does not own; no value.
    KeyValue(std::string key, engine::Ref<engine::GameObject> sceneObject)
        : key(std::move(key)), objectValue(sceneObject) {}

    std::optional<std::string> getKey() const override { return key; }
    // key + ":" + value; an absent part adds nothing.
    std::string getMessage() const override;
    void encodeItem(nlohmann::json& out) const override;

    const std::optional<std::string>& getValue() const { return value; }
    int32_t getValueOfInt() const;
    int64_t getValueOfLong() const;
    bool getValueOfBool() const;
    float getValueOfFloat() const;
    engine::Ref<engine::GameObject> getValueOfSceneObject() const { return objectValue; }

    void setValue(int32_t newValue);
    void setValue(std::same_as<bool> auto newValue) { value = BoolText(newValue); }
    // Absent becomes "1"; otherwise one more, as a 32-bit count that wraps.
    void addValueOfInt();

    // An attached object of any kind; the record does not own what it refers to.
    void setObject(std::any obj) { objValue = std::move(obj); }
    const std::any& getObject() const { return objValue; }

private:
    static std::string BoolText(bool b);
    engine::Ref<engine::GameObject> objectValue;
    std::any objValue;
};

class KeyValueOfLong : public ABS_SystemItemDataOfLong {
public:
    KeyValueOfLong(int32_t key, int32_t value);
    KeyValueOfLong(int32_t key, std::string value);
    KeyValueOfLong(int32_t key, const char* value) : KeyValueOfLong(key, std::string(value ? value : "")) {}
    KeyValueOfLong(int64_t key, int64_t value);
    KeyValueOfLong(int32_t key, std::same_as<bool> auto value) : key(key), value(value ? "True" : "False") {}
    // The key text is read as a decimal 64-bit number (0, logged, when it is not one).
    KeyValueOfLong(const std::string& key, std::string value);
    KeyValueOfLong(int64_t key, engine::Ref<engine::GameObject> sceneObject)
        : key(key), objectValue(sceneObject) {}

    int64_t getKey() const override { return key; }
    std::string getMessage() const override;

    const std::optional<std::string>& getValue() const { return value; }
    int32_t getValueOfInt() const;
    int64_t getValueOfLong() const;
    bool getValueOfBool() const;
    engine::Ref<engine::GameObject> getValueOfSceneObject() const { return objectValue; }

    void setValue(int32_t newValue);
    void setValue(std::same_as<bool> auto newValue) { value = newValue ? "True" : "False"; }
    // Absent becomes "1" / "0"; otherwise one more / one less, 32-bit, wrapping.
    void addValueOfInt();
    void subValueOfInt();

private:
    int64_t key = 0;
    std::optional<std::string> value;
    engine::Ref<engine::GameObject> objectValue;
};

}  // namespace game
