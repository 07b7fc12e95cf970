/*
 * Keeps items in a list where several may share a key, once for text keys and once for 64-bit
 * keys. Insertion, access by position and removal go through shared helpers in records, while key
 * lookups scan from the front, so their cost grows with the list. The methods work on the one list
 * behind the datas pointer, so a change made through another holder of that pointer shows in the
 * next call. Text keys can be missing and are compared through KeyEquals; integer keys are
 * compared directly.
 */
#include "framework/records/ABS_SystemOfVector.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "framework/records/OrderByFunction.h"
#include "framework/records/VectorOps.h"

namespace game {

namespace {
template <class Item>
std::string ABS_SystemOfVectorMessageOf(const Item& item) {
    return item.getMessage();
}
}  // namespace

void ABS_SystemOfVector::abs_putData(ItemPtr data) {
    if (!data) {
        engine::Log::Error(records::kAbsentItem);
        return;
    }
    records::InsertOrdered(*datas, std::move(data));
}

// The one comparison behind lookup and removal by text key. An item without a key matches nothing
// and is logged each time a scan meets it, so a single search can write several error lines.
bool ABS_SystemOfVector::KeyEquals(const ItemPtr& item, const std::string& key) const {
    if (!item) return false;
    auto stored = item->getKey();
    if (!stored) {
        engine::Log::Error(item->getMessage() + ":key = null");
        return false;
    }
    return *stored == key;
}

// The first match in list order wins, and the scan stops there; items behind it are neither
// compared nor logged.
ABS_SystemOfVector::ItemPtr ABS_SystemOfVector::getItemOfKey(const std::string& key) const {
    for (const auto& item : *datas)
        if (KeyEquals(item, key)) return item;
    return nullptr;
}

// Walks the whole list, so the matches keep their list order; no match gives an empty list, not an
// error.
ABS_SystemOfVector::ItemList ABS_SystemOfVector::getItemsOfKey(const std::string& key) const {
    ItemList found;
    for (const auto& item : *datas)
        if (KeyEquals(item, key)) found.push_back(item);
    return found;
}

// startIndex shifts the numbering for this lookup; removeOfIndex hands its index on without it.
ABS_SystemOfVector::ItemPtr ABS_SystemOfVector::getItemOfIndex(int32_t index) const {
    return records::AtPosition(*datas, index, startIndex);
}

// Compares by key, not by identity: a different object with the same key counts as contained. An
// item without a key is reported as not contained even when it is in the list.
bool ABS_SystemOfVector::isContain(const ItemPtr& item) const {
    if (!item) return false;
    auto key = item->getKey();
    return key && getItemOfKey(*key) != nullptr;
}

ABS_SystemOfVector::ItemPtr ABS_SystemOfVector::removeOfIndex(int32_t index) {
    return records::RemoveAt(*datas, index);
}

void ABS_SystemOfVector::remove(const ItemPtr& item) {
    records::RemoveFirst(*datas, item);
}

ABS_SystemOfVector::ItemPtr ABS_SystemOfVector::removeOfKey(const std::string& key) {
    return records::RemoveByKey(*datas, [&](const ItemPtr& item) { return KeyEquals(item, key); });
}

// Hands over the live list itself, where the maps pass a fresh one.
std::shared_ptr<ABS_SystemOfVector::ItemList> ABS_SystemOfVector::getAllDataOfOrderBy() const {
    return records::OrderedView(datas);
}

std::string ABS_SystemOfVector::getBaseMessage(std::string_view space) const {
    return records::BaseMessageOf(systemName.value_or(""), datas, space, ABS_SystemOfVectorMessageOf<Item>);
}

// Each call also writes the report to the error log; the overload taking a space returns the text
// without this step.
std::string ABS_SystemOfVector::getBaseMessage() const {
    std::string text = getBaseMessage({});
    engine::Log::Error(text);
    return text;
}

// An unset name becomes JSON null, so the member is present either way. The items are not part of
// this text, unlike in the 64-bit vector.
void ABS_SystemOfVector::encodeMembers(nlohmann::json& out) const {
    out["SystemName"] = systemName ? nlohmann::json(*systemName) : nlohmann::json();
}

// Filters out an absent item before abs_putData, which would log it as an error.
void DefaultSystemOfVector::putData(ItemPtr data) {
    if (data) abs_putData(std::move(data));
}

// Only the first item under the key is tested. If that one is not a KeyValue the result is none,
// even when a KeyValue with the same key stands further back.
std::shared_ptr<KeyValue> DefaultSystemOfVector::getKeyValueOfKey(const std::string& key) const {
    return std::dynamic_pointer_cast<KeyValue>(getItemOfKey(key));
}

std::shared_ptr<KeyValue> DefaultSystemOfVector::getKeyValueOfIndex(int32_t index) const {
    return std::dynamic_pointer_cast<KeyValue>(getItemOfIndex(index));
}

// The result is true on both paths, an absent item included, so it does not tell whether something
// was stored.
bool ABS_SystemOfVectorOfLong::putData(ItemPtr data) {
    if (!data) {
        engine::Log::Error(records::kAbsentItem);
        return true;
    }
    records::InsertOrdered(*datas, std::move(data));
    return true;
}

ABS_SystemOfVectorOfLong::ItemPtr ABS_SystemOfVectorOfLong::getItemOfKey(int64_t key) const {
    for (const auto& item : *datas)
        if (item && item->getKey() == key) return item;
    return nullptr;
}

ABS_SystemOfVectorOfLong::ItemList ABS_SystemOfVectorOfLong::getItemsOfKey(int64_t key) const {
    ItemList found;
    for (const auto& item : *datas)
        if (item && item->getKey() == key) found.push_back(item);
    return found;
}

ABS_SystemOfVectorOfLong::ItemPtr ABS_SystemOfVectorOfLong::getItemOfIndex(int32_t index) const {
    return records::AtPosition(*datas, index, startIndex);
}

// Also a comparison by key: any stored item with an equal key makes this true.
bool ABS_SystemOfVectorOfLong::isContain(const ItemPtr& item) const {
    return item && getItemOfKey(item->getKey()) != nullptr;
}

ABS_SystemOfVectorOfLong::ItemPtr ABS_SystemOfVectorOfLong::removeOfIndex(int32_t index) {
    return records::RemoveAt(*datas, index);
}

void ABS_SystemOfVectorOfLong::remove(const ItemPtr& item) {
    records::RemoveFirst(*datas, item);
}

ABS_SystemOfVectorOfLong::ItemPtr ABS_SystemOfVectorOfLong::removeOfKey(int64_t key) {
    // The predicate tests for an absent item before reading its key, since the list may hold empty
    // entries.
    return records::RemoveByKey(*datas, [&](const ItemPtr& item) { return item && item->getKey() == key; });
}

std::shared_ptr<ABS_SystemOfVectorOfLong::ItemList> ABS_SystemOfVectorOfLong::getAllDataOfOrderBy() const {
    return records::OrderedView(datas);
}

std::string ABS_SystemOfVectorOfLong::getBaseMessage(std::string_view space) const {
    return records::BaseMessageOf(systemName.value_or(""), datas, space, ABS_SystemOfVectorMessageOf<Item>);
}

std::string ABS_SystemOfVectorOfLong::getBaseMessage() const {
    std::string text = getBaseMessage({});
    engine::Log::Error(text);
    return text;
}

void ABS_SystemOfVectorOfLong::encodeMembers(nlohmann::json& out) const {
    out["SystemName"] = systemName ? nlohmann::json(*systemName) : nlohmann::json();
    // An array keeps list order and items that share a key, which an object keyed like the map's
    // would merge. An absent item is written as null, so array positions match those in the list.
    nlohmann::json items = nlohmann::json::array();
    for (const auto& item : *datas) {
        nlohmann::json one;
        if (item) item->encodeItem(one);
        items.push_back(one);
    }
    out["datas"] = items;
}

}  // namespace game
