#pragma once
// The map systems with one item per key: text keys (ABS_SystemOfMap) and
// 64-bit keys (ABS_SystemOfMapOfLong), their default classes, and the map
// and vector filled together (DefaultSystemOfMapVector). Putting an item
// under a stored key drops the earlier item.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/records/ABS_BaseSystemOfGroup.h"
#include "framework/records/ABS_SystemOfVector.h"
#include "framework/records/KeyValue.h"
#include "framework/records/OrderedDict.h"

namespace game {

class ABS_SystemOfMap : public ABS_SystemOfGroup {
public:
    static inline const std::string SPACE_OF_BATTLE_ROLE_EVENT = "\t\t";

    records::OrderedDict<std::string, ItemPtr> datas;

    ABS_SystemOfMap() = default;
    explicit ABS_SystemOfMap(std::string name) : systemName(std::move(name)) {}

    virtual void putData(ItemPtr data) = 0;
    // The removed item, or none when the key is not stored.
    virtual ItemPtr removeOfKey(const std::string& key);

    bool isContainsKey(const std::string& key) const { return datas.contains(key); }
    size_t size() const { return datas.size(); }
    void clear() override { datas.clear(); }
    // A new list on every call, in the order the keys were added.
    std::shared_ptr<ItemList> getAllData() const override;

    const std::string& SystemName() const { return systemName; }
    void SetSystemName(std::string name) { systemName = std::move(name); }

    std::shared_ptr<ItemList> getAllDataOfOrderBy() const;
    std::string getBaseMessage(std::string_view space) const;
    // Also written to the engine's error log, ungated.
    std::string getBaseMessage() const;

protected:
    // An absent item is ignored; one under a stored key replaces it.
    void abs_putData(ItemPtr data);
    ItemPtr getItemOfKey(const std::string& key) const;
    ItemPtr getItemOfKey(int32_t key) const { return getItemOfKey(std::to_string(key)); }
    ItemPtr getItemOfKey(int64_t key) const { return getItemOfKey(std::to_string(key)); }
    void encodeMembers(nlohmann::json& out) const override;

private:
    std::string systemName = "系统";
};

class DefaultSystemOfMap : public ABS_SystemOfMap {
public:
    using ABS_SystemOfMap::ABS_SystemOfMap;

    void putData(ItemPtr data) override { abs_putData(std::move(data)); }
    void putData(std::string key, std::string value) {
        putData(std::make_shared<KeyValue>(std::move(key), std::move(value)));
    }
    ItemPtr getSystemItemDataOfKey(const std::string& key) const { return getItemOfKey(key); }
    // None when the key is not stored or its item is not a KeyValue.
    std::shared_ptr<KeyValue> getKeyValueOfKey(const std::string& key) const;
    std::shared_ptr<KeyValue> getKeyValueOfKey(int32_t key) const {
        return getKeyValueOfKey(std::to_string(key));
    }
};

class ABS_SystemOfMapOfLong : public ABS_SystemOfGroupOfLong {
public:
    static inline const std::string SPACE_OF_BATTLE_ROLE_EVENT = "\t\t";

    ABS_SystemOfMapOfLong() = default;
    explicit ABS_SystemOfMapOfLong(std::string name) : systemName(std::move(name)) {}

    virtual void putData(ItemPtr data) = 0;
    virtual ItemPtr removeOfKey(int64_t key) { return datas.erase(key); }

    bool isContainsKey(int64_t key) const { return datas.contains(key); }
    size_t size() const { return datas.size(); }
    void clear() override { datas.clear(); }
    std::shared_ptr<ItemList> getAllData() const override;

    const std::string& SystemName() const { return systemName; }
    void SetSystemName(std::string name) { systemName = std::move(name); }

    std::shared_ptr<ItemList> getAllDataOfOrderBy() const;
    std::string getBaseMessage(std::string_view space) const;
    std::string getBaseMessage() const;

protected:
    void abs_putData(ItemPtr data);
    ItemPtr getItemOfKey(int64_t key) const;
    void encodeMembers(nlohmann::json& out) const override;

private:
    std::string systemName = "系统";
    records::OrderedDict<int64_t, ItemPtr> datas;
};

class DefaultSystemOfMapOfLong : public ABS_SystemOfMapOfLong {
public:
    using ABS_SystemOfMapOfLong::ABS_SystemOfMapOfLong;

    void putData(ItemPtr data) override { abs_putData(std::move(data)); }
    ItemPtr getSystemItemDataOfKey(int64_t key) const { return getItemOfKey(key); }
};

// A vector and a map filled together, so an item is found by key (the
// latest under it) and by position (every one put).
class DefaultSystemOfMapVector : public ABS_SystemOfGroup {
public:
    void putData(const ItemPtr& data);
    ItemPtr getSystemItemDataOfKey(const std::string& key) const { return map.getSystemItemDataOfKey(key); }
    std::shared_ptr<KeyValue> getKeyValueOfKey(const std::string& key) const {
        return map.getKeyValueOfKey(key);
    }
    std::shared_ptr<KeyValue> getKeyValueOfKey(int32_t key) const { return map.getKeyValueOfKey(key); }
    ItemPtr getSystemItemDataOfIndex(int32_t index) const { return list.getSystemItemDataOfIndex(index); }
    std::shared_ptr<KeyValue> getKeyValueOfIndex(int32_t index) const {
        return list.getKeyValueOfIndex(index);
    }
    size_t size() const { return list.size(); }
    // Empties both halves.
    void clear() override;

private:
    DefaultSystemOfVector list;
    DefaultSystemOfMap map;
};

}  // namespace game
