#pragma once
// The vector systems: items in put order (orderable items by their index),
// several per key allowed, found by key (first from the front) or by
// position. ABS_SystemOfVector has text keys, ABS_SystemOfVectorOfLong 64-bit
// keys; DefaultSystemOfVectorItem is a text-key vector that is itself an
// item, so vectors nest.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "framework/records/ABS_BaseSystemOfGroup.h"
#include "framework/records/KeyValue.h"

namespace game {

class ABS_SystemOfVector : public ABS_SystemOfGroup {
public:
    ABS_SystemOfVector() = default;
    explicit ABS_SystemOfVector(int32_t startIndex) : startIndex(startIndex) {}

    virtual void putData(ItemPtr data) = 0;
    // Positions 0 to count - 1, whatever the start index.
    virtual ItemPtr removeOfIndex(int32_t index);
    // The first occurrence of that very item.
    virtual void remove(const ItemPtr& item);
    // Removes and returns the first item of the key from the front.
    virtual ItemPtr removeOfKey(const std::string& key);
    virtual ItemPtr removeOfKey(int32_t key) { return removeOfKey(std::to_string(key)); }
    virtual size_t size() const { return datas->size(); }

    // Whether a stored item has the same key: a test of keys, not identity.
    bool isContain(const ItemPtr& item) const;
    void clear() override { datas->clear(); }
    // The vector's own live list: a change through it changes the vector.
    std::shared_ptr<ItemList> getAllData() const override { return datas; }

    const std::optional<std::string>& SystemName() const { return systemName; }
    void SetSystemName(std::optional<std::string> name) { systemName = std::move(name); }

    std::shared_ptr<ItemList> getAllDataOfOrderBy() const;
    virtual std::string getBaseMessage(std::string_view space) const;
    // Also written to the engine's error log, ungated.
    virtual std::string getBaseMessage() const;

protected:
    // Absent: logged, nothing stored. Orderable: before the first stored item
    // of strictly greater index. Anything else: appended.
    void abs_putData(ItemPtr data);
    ItemPtr getItemOfKey(const std::string& key) const;
    ItemPtr getItemOfKey(int32_t key) const { return getItemOfKey(std::to_string(key)); }
    ItemList getItemsOfKey(const std::string& key) const;
    // Position p gives the item at p - startIndex.
    ItemPtr getItemOfIndex(int32_t index) const;
    void encodeMembers(nlohmann::json& out) const override;

    std::optional<std::string> systemName;

private:
    bool KeyEquals(const ItemPtr& item, const std::string& key) const;

    int32_t startIndex = 0;
    std::shared_ptr<ItemList> datas = std::make_shared<ItemList>();
};

class DefaultSystemOfVector : public ABS_SystemOfVector {
public:
    DefaultSystemOfVector() = default;

    // An absent item is ignored without a log line.
    void putData(ItemPtr data) override;
    ItemPtr getSystemItemDataOfKey(const std::string& key) const { return getItemOfKey(key); }
    ItemPtr getSystemItemDataOfKey(int32_t key) const { return getItemOfKey(key); }
    ItemPtr getSystemItemDataOfIndex(int32_t index) const { return getItemOfIndex(index); }
    // None when nothing is found or the item is not a KeyValue.
    std::shared_ptr<KeyValue> getKeyValueOfKey(const std::string& key) const;
    std::shared_ptr<KeyValue> getKeyValueOfKey(int32_t key) const {
        return getKeyValueOfKey(std::to_string(key));
    }
    std::shared_ptr<KeyValue> getKeyValueOfIndex(int32_t index) const;

    using ABS_SystemOfVector::getItemsOfKey;
};

class DefaultSystemOfVectorItem : public DefaultSystemOfVector, public ABS_SystemItemData {
public:
    explicit DefaultSystemOfVectorItem(std::string key) : key(std::move(key)) {}

    std::optional<std::string> getKey() const override { return key; }
    // Its own report, which is also written to the engine's error log.
    std::string getMessage() const override { return getBaseMessage(); }

private:
    std::string key;
};

class ABS_SystemOfVectorOfLong : public ABS_SystemOfGroupOfLong {
public:
    std::shared_ptr<ItemList> datas = std::make_shared<ItemList>();

    ABS_SystemOfVectorOfLong() = default;
    explicit ABS_SystemOfVectorOfLong(int32_t startIndex) : startIndex(startIndex) {}

    // Ordered insertion; an absent item is logged, stored nowhere, and still
    // answers true.
    virtual bool putData(ItemPtr data);
    virtual ItemPtr removeOfIndex(int32_t index);
    virtual void remove(const ItemPtr& item);
    virtual ItemPtr removeOfKey(int64_t key);
    virtual size_t size() const { return datas->size(); }

    ItemPtr getLastItem() const { return datas->empty() ? nullptr : datas->back(); }
    bool hasItemOfKey(int64_t key) const { return getItemOfKey(key) != nullptr; }
    bool isContain(const ItemPtr& item) const;
    void clear() override { datas->clear(); }
    std::shared_ptr<ItemList> getAllData() const override { return datas; }

    const std::optional<std::string>& SystemName() const { return systemName; }
    void SetSystemName(std::optional<std::string> name) { systemName = std::move(name); }
    virtual std::string getSystemName() const { return systemName.value_or(""); }

    std::shared_ptr<ItemList> getAllDataOfOrderBy() const;
    virtual std::string getBaseMessage(std::string_view space) const;
    virtual std::string getBaseMessage() const;

protected:
    ItemPtr getItemOfKey(int64_t key) const;
    ItemList getItemsOfKey(int64_t key) const;
    ItemPtr getItemOfIndex(int32_t index) const;
    void encodeMembers(nlohmann::json& out) const override;

    std::optional<std::string> systemName;

private:
    int32_t startIndex = 0;
};

}  // namespace game
