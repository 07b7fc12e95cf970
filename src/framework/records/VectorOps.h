#pragma once
// List operations shared by the vector systems of both key kinds, generic
// or not.

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "framework/records/ABS_SystemItemData.h"

namespace game {

namespace records {

// Ordered insertion shared by both key kinds. The walk assumes every item it
// passes is orderable once orderable items are stored; a plain item it meets
// ends the walk there.
template <class List>
void InsertOrdered(List& list, typename List::value_type data) {
    const auto* orderable = AsInterface<ABS_OrderByItem>(data.get());
    if (!orderable) {
        list.push_back(std::move(data));
        return;
    }
    auto at = list.begin();
    for (; at != list.end(); ++at) {
        const auto* stored = AsInterface<ABS_OrderByItem>(at->get());
        if (!stored || stored->getIndex() > orderable->getIndex()) break;
    }
    list.insert(at, std::move(data));
}

template <class List>
typename List::value_type RemoveAt(List& list, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    auto removed = list[index];
    list.erase(list.begin() + index);
    return removed;
}

template <class List>
void RemoveFirst(List& list, const typename List::value_type& item) {
    auto it = std::ranges::find(list, item);
    if (it != list.end()) list.erase(it);
}

// Removes and returns the first match from the front: the item handed back
// is the one that left, also when several share the key.
template <class List, class Matches>
typename List::value_type RemoveByKey(List& list, Matches matches) {
    auto first = std::ranges::find_if(list, matches);
    if (first == list.end()) return nullptr;
    auto result = *first;
    list.erase(first);
    return result;
}

template <class List>
typename List::value_type AtPosition(const List& list, int32_t index, int32_t startIndex) {
    const int64_t offset = static_cast<int64_t>(index) - startIndex;
    if (offset < 0 || offset >= static_cast<int64_t>(list.size())) return nullptr;
    return list[offset];
}

inline constexpr const char* kAbsentItem = "添加目标时,目标为空,退出";

}  // namespace records

}  // namespace game
