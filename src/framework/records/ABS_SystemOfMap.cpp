/*
 * Stores items by their own key, as text or as a 64-bit integer, and builds lists, reports and
 * JSON from them. Items enter through abs_putData, which reads the key from the item once; the
 * stored key does not follow an item whose key changes later. Lists and reports start from
 * getAllData(), so they work on a snapshot of the pointers while the items themselves stay shared.
 * The combined class at the end forwards each change to a vector and a map.
 */
#include "framework/records/ABS_SystemOfMap.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/records/OrderByFunction.h"

namespace game {

namespace {

template <class List>
std::shared_ptr<List> ValuesOf(const auto& dict) {
    auto list = std::make_shared<List>();
    list->reserve(dict.size());
    for (const auto& entry : dict.entries()) list->push_back(entry.second);
    return list;
}

template <class Item>
std::string MessageOf(const Item& item) {
    return item.getMessage();
}

}  // namespace

void ABS_SystemOfMap::abs_putData(ItemPtr data) {
    if (!data) return;
    auto key = data->getKey();
    if (!key) {
        engine::Log::Error("ABS_SystemOfMap: item without a key: " + data->getMessage());
        return;
    }
    // Erasing first makes the key a new one for add, so a replaced item also moves to the end:
    // keys a, b followed by another a list as b, a. The key is a copy, so it stays valid when data
    // is moved.
    datas.erase(*key);
    datas.add(*key, std::move(data));
}

ABS_SystemOfMap::ItemPtr ABS_SystemOfMap::removeOfKey(const std::string& key) {
    return datas.erase(key);
}

// The integer overloads arrive here as decimal text, so 7 finds the key "7" but not "07".
ABS_SystemOfMap::ItemPtr ABS_SystemOfMap::getItemOfKey(const std::string& key) const {
    const auto* found = datas.find(key);
    return found ? *found : nullptr;
}

std::shared_ptr<ABS_SystemOfMap::ItemList> ABS_SystemOfMap::getAllData() const {
    return ValuesOf<ItemList>(datas);
}

std::shared_ptr<ABS_SystemOfMap::ItemList> ABS_SystemOfMap::getAllDataOfOrderBy() const {
    return records::OrderedView(getAllData());
}

std::string ABS_SystemOfMap::getBaseMessage(std::string_view space) const {
    return records::BaseMessageOf(systemName, getAllData(), space, MessageOf<Item>);
}

std::string ABS_SystemOfMap::getBaseMessage() const {
    std::string text = getBaseMessage({});
    engine::Log::Error(text);
    return text;
}

void ABS_SystemOfMap::encodeMembers(nlohmann::json& out) const {
    out["SystemName"] = systemName;
    // A JSON object sorts its members by name, so the text does not show the order in which keys
    // were added. An absent item is written as null.
    nlohmann::json items = nlohmann::json::object();
    for (const auto& [key, item] : datas.entries()) {
        nlohmann::json one;
        if (item) item->encodeItem(one);
        items[key] = one;
    }
    out["datas"] = items;
}

std::shared_ptr<KeyValue> DefaultSystemOfMap::getKeyValueOfKey(const std::string& key) const {
    return std::dynamic_pointer_cast<KeyValue>(getItemOfKey(key));
}

void ABS_SystemOfMapOfLong::abs_putData(ItemPtr data) {
    if (!data) return;
    // Read before data is moved from below. An integer key cannot be missing, so there is no
    // refusal as for text keys.
    const int64_t key = data->getKey();
    datas.erase(key);
    datas.add(key, std::move(data));
}

ABS_SystemOfMapOfLong::ItemPtr ABS_SystemOfMapOfLong::getItemOfKey(int64_t key) const {
    const auto* found = datas.find(key);
    return found ? *found : nullptr;
}

std::shared_ptr<ABS_SystemOfMapOfLong::ItemList> ABS_SystemOfMapOfLong::getAllData() const {
    return ValuesOf<ItemList>(datas);
}

std::shared_ptr<ABS_SystemOfMapOfLong::ItemList> ABS_SystemOfMapOfLong::getAllDataOfOrderBy() const {
    return records::OrderedView(getAllData());
}

std::string ABS_SystemOfMapOfLong::getBaseMessage(std::string_view space) const {
    return records::BaseMessageOf(systemName, getAllData(), space, MessageOf<Item>);
}

std::string ABS_SystemOfMapOfLong::getBaseMessage() const {
    std::string text = getBaseMessage({});
    engine::Log::Error(text);
    return text;
}

// Writes the name alone; the items are held in a private member here.
void ABS_SystemOfMapOfLong::encodeMembers(nlohmann::json& out) const {
    out["SystemName"] = systemName;
}

// Two items put under one key give size() 2, but the key finds only the later one. An item without
// a key is refused by the map with a logged error, so it can be reached by index only. An absent
// item changes neither half.
void DefaultSystemOfMapVector::putData(const ItemPtr& data) {
    list.putData(data);
    map.putData(data);
}

// Both halves have to be emptied together, or a key could still find an item that no longer has a
// position.
void DefaultSystemOfMapVector::clear() {
    list.clear();
    map.clear();
}

}  // namespace game
