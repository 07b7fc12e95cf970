#pragma once
// The generic vectors over an item type T, for text keys and for 64-bit
// keys. Items are appended in put order (no ordered insertion); an item
// without the item interface of the key kind is refused. The concrete
// text-key class is DefaultSystemOfVectorT: C++ cannot give a class and a
// class template the one name DefaultSystemOfVector.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "framework/records/ABS_BaseSystemOfGroup.h"
#include "framework/records/OrderByFunction.h"
#include "framework/records/VectorOps.h"

namespace game {

namespace records {

// What the generic vectors share; Interface is the item interface of the key
// kind, Key its key type as a lookup compares it.
template <class T, class Interface, class Key>
class GenericVector : public ABS_BaseSystemOfGroup {
public:
    using ItemPtr = std::shared_ptr<T>;
    using ItemList = std::vector<ItemPtr>;

    std::string SystemName;
    std::shared_ptr<ItemList> datas = std::make_shared<ItemList>();

    virtual bool putData(ItemPtr data) {
        if (!AsInterface<Interface>(data.get())) return false;
        datas->push_back(std::move(data));
        return true;
    }
    virtual ItemPtr getItemOfKey(const Key& key) const {
        for (const auto& item : *datas)
            if (KeyMatches(item, key)) return item;
        return nullptr;
    }
    // Positions 0 to count - 1.
    virtual ItemPtr getItemOfIndex(int32_t index) const { return AtPosition(*datas, index, 0); }
    virtual size_t size() const { return datas->size(); }
    virtual ItemPtr removeOfIndex(int32_t index) { return RemoveAt(*datas, index); }
    virtual void remove(const ItemPtr& item) { RemoveFirst(*datas, item); }
    // Removes and returns the first item of the key from the front.
    virtual ItemPtr removeOfKey(const Key& key) {
        return RemoveByKey(*datas, [&](const ItemPtr& item) { return KeyMatches(item, key); });
    }

    bool hasItemOfKey(const Key& key) const { return getItemOfKey(key) != nullptr; }
    // A test of keys, not of identity.
    bool isContain(const ItemPtr& item) const {
        return AsInterface<Interface>(item.get()) && hasItemOfKey(*KeyOf(item));
    }
    void clear() override { datas->clear(); }
    // The live list.
    virtual std::shared_ptr<ItemList> getAllData() const { return datas; }
    virtual std::string getSystemName() const { return SystemName; }

    std::shared_ptr<ItemList> getAllDataOfOrderBy() const { return OrderedView(datas); }
    std::shared_ptr<ItemList> getAllDataOfDescOrderBy() const {
        auto view = getAllDataOfOrderBy();
        return std::make_shared<ItemList>(view->rbegin(), view->rend());
    }
    // Not logged, unlike the reports of the non-generic systems.
    virtual std::string getBaseMessage(std::string_view space) const {
        return BaseMessageOf(getSystemName(), datas, space,
                             [](const T& item) { return AsInterface<Interface>(&item)->getMessage(); });
    }
    virtual std::string getBaseMessage() const { return getBaseMessage({}); }

protected:
    GenericVector() = default;

    // Items that lack the interface never get in; a null slot (put through
    // the live list) has no key.
    static std::optional<Key> KeyOf(const ItemPtr& item) {
        const auto* asItem = AsInterface<Interface>(item.get());
        if (!asItem) return std::nullopt;
        return Key(asItem->getKey());
    }
    // Compared by hand: for text keys Key is itself optional, and optional's
    // own comparison would unwrap the wrong level.
    static bool KeyMatches(const ItemPtr& item, const Key& key) {
        const auto stored = KeyOf(item);
        return stored.has_value() && *stored == key;
    }

    void encodeMembers(nlohmann::json& out) const override {
        out["SystemName"] = SystemName;
        nlohmann::json items = nlohmann::json::array();
        for (const auto& item : *datas) {
            nlohmann::json one;
            if (const auto* asItem = AsInterface<Interface>(item.get())) asItem->encodeItem(one);
            items.push_back(one);
        }
        out["datas"] = items;
    }
};

}  // namespace records

// Text keys; an absent key equals an absent key only.
template <class T>
class ABS_SystemOfVectorT : public records::GenericVector<T, ABS_SystemItemData, std::optional<std::string>> {
protected:
    ABS_SystemOfVectorT() = default;
};

template <class T>
class ABS_SystemOfVectorOfLongT : public records::GenericVector<T, ABS_SystemItemDataOfLong, int64_t> {
protected:
    ABS_SystemOfVectorOfLongT() = default;
};

template <class T>
class DefaultSystemOfVectorT : public ABS_SystemOfVectorT<T> {
public:
    DefaultSystemOfVectorT() = default;
};

template <class T>
class DefaultSystemOfVectorOfLong : public ABS_SystemOfVectorOfLongT<T> {
public:
    DefaultSystemOfVectorOfLong() = default;

    // Every item whose key equals the widened key, in list order.
    std::vector<std::shared_ptr<T>> getItemOfKeys(int32_t key) const {
        std::vector<std::shared_ptr<T>> found;
        for (size_t i = 0; i < this->size(); ++i) {
            auto item = this->getItemOfIndex(static_cast<int32_t>(i));
            const auto* asItem = AsInterface<ABS_SystemItemDataOfLong>(item.get());
            if (asItem && asItem->getKey() == static_cast<int64_t>(key)) found.push_back(item);
        }
        return found;
    }
};

}  // namespace game
