#pragma once
// The ordered view of the keyed record systems: items that carry a sort
// index (ABS_OrderByItem) in ascending order of it.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/records/ABS_SystemItemData.h"

namespace game {

namespace records {

// A new list, ascending by index: the input is taken from the last item to
// the first and each goes before the first result element of strictly
// greater index, so equal indices come out in the reverse of their input
// order. The index is asked again at every comparison.
template <class P, class IndexOf>
std::vector<P> OrderByIndex(const std::vector<P>& lst, IndexOf indexOf) {
    std::vector<P> result;
    result.reserve(lst.size());
    for (auto it = lst.rbegin(); it != lst.rend(); ++it) {
        auto at = result.begin();
        while (at != result.end() && !(indexOf(*at) > indexOf(*it))) ++at;
        result.insert(at, *it);
    }
    return result;
}

template <class T>
int32_t IndexOfItem(const std::shared_ptr<T>& item) {
    return AsInterface<ABS_OrderByItem>(item.get())->getIndex();
}

// The ordered view of a system's items: the list itself when no item is
// orderable, else a new list of the orderable ones only, sorted.
template <class T>
std::shared_ptr<std::vector<std::shared_ptr<T>>> OrderedView(
    const std::shared_ptr<std::vector<std::shared_ptr<T>>>& all) {
    std::vector<std::shared_ptr<T>> orderable;
    for (const auto& item : *all)
        if (AsInterface<ABS_OrderByItem>(item.get())) orderable.push_back(item);
    if (orderable.empty()) return all;
    return std::make_shared<std::vector<std::shared_ptr<T>>>(OrderByIndex(orderable, &IndexOfItem<T>));
}

// The report text every map and vector gives: a title line, the count, and
// one line per item carrying the indent twice.
std::string BaseMessage(std::string_view systemName, const std::vector<std::string>& itemMessages,
                        std::string_view space);

// The report over the ordered view, or over all items when some are not
// orderable (the view then holds fewer than the system).
template <class T, class MessageOf>
std::string BaseMessageOf(std::string_view systemName,
                          const std::shared_ptr<std::vector<std::shared_ptr<T>>>& all, std::string_view space,
                          MessageOf messageOf) {
    auto view = OrderedView(all);
    if (view->size() != all->size()) view = all;
    std::vector<std::string> messages;
    messages.reserve(view->size());
    for (const auto& item : *view) messages.push_back(item ? messageOf(*item) : std::string());
    return BaseMessage(systemName, messages, space);
}

}  // namespace records

class OrderByFunction {
public:
    OrderByFunction() = default;
    static std::vector<std::shared_ptr<ABS_OrderByItem>> orderByOfNewData(
        const std::vector<std::shared_ptr<ABS_OrderByItem>>& lst);
};

}  // namespace game
