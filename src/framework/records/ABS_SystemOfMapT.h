#pragma once
// The generic text-key map over an item type T. T carries no bound: an item
// is tested at run time for the item interface, and one without it is
// refused. A key already stored is refused too (the first item stays); a
// caller that replaces removes first.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/records/ABS_BaseSystemOfGroup.h"
#include "framework/records/OrderByFunction.h"
#include "framework/records/OrderedDict.h"

namespace game {

template <class T>
class ABS_SystemOfMapT : public ABS_BaseSystemOfGroup {
public:
    using ItemPtr = std::shared_ptr<T>;
    using ItemList = std::vector<ItemPtr>;

    std::string SystemName;
    records::OrderedDict<std::string, ItemPtr> datas;

    virtual bool putData(ItemPtr data) {
        const auto* item = AsInterface<ABS_SystemItemData>(data.get());
        if (!item) return false;
        const auto key = item->getKey();
        if (!key) {
            engine::Log::Error("ABS_SystemOfMapT " + SystemName +
                               ": item without a key refused: " + item->getMessage());
            return false;
        }
        if (datas.contains(*key)) {
            engine::Log::Error("ABS_SystemOfMapT " + SystemName + ": key " + *key +
                               " is stored already; the earlier item stays");
            return false;
        }
        datas.add(*key, std::move(data));
        return true;
    }
    virtual ItemPtr removeOfKey(const std::string& key) { return datas.erase(key); }
    ItemPtr getItemOfKey(const std::string& key) const {
        const auto* found = datas.find(key);
        return found ? *found : nullptr;
    }
    bool hasItemOfKey(const std::string& key) const { return getItemOfKey(key) != nullptr; }
    bool isContainsKey(const std::string& key) const { return hasItemOfKey(key); }
    size_t size() const { return datas.size(); }
    void clear() override { datas.clear(); }

    // A new list on every call, in the order the keys were added.
    virtual std::shared_ptr<ItemList> getAllData() const {
        auto list = std::make_shared<ItemList>();
        for (const auto& entry : datas.entries()) list->push_back(entry.second);
        return list;
    }
    virtual std::string getSystemName() const { return SystemName; }

    std::shared_ptr<ItemList> getAllDataOfOrderBy() const { return records::OrderedView(getAllData()); }
    std::shared_ptr<ItemList> getAllDataOfDescOrderBy() const {
        auto view = getAllDataOfOrderBy();
        return std::make_shared<ItemList>(view->rbegin(), view->rend());
    }
    // Not logged, unlike the reports of the non-generic systems.
    virtual std::string getBaseMessage(std::string_view space) const {
        return records::BaseMessageOf(getSystemName(), getAllData(), space, [](const T& item) {
            return AsInterface<ABS_SystemItemData>(&item)->getMessage();
        });
    }
    virtual std::string getBaseMessage() const { return getBaseMessage({}); }

protected:
    ABS_SystemOfMapT() = default;

    void encodeMembers(nlohmann::json& out) const override {
        out["SystemName"] = SystemName;
        nlohmann::json items = nlohmann::json::object();
        for (const auto& [key, item] : datas.entries()) {
            nlohmann::json one;
            if (const auto* asItem = AsInterface<ABS_SystemItemData>(item.get())) asItem->encodeItem(one);
            items[key] = one;
        }
        out["datas"] = items;
    }
};

}  // namespace game
