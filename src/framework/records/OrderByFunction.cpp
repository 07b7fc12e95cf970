/*
 * Builds the report text from messages already collected, and sorts plain orderable lists through
 * the shared OrderByIndex template.
 */
#include "framework/records/OrderByFunction.h"

#include "framework/StringBuffer.h"

namespace game {

namespace records {

std::string BaseMessage(std::string_view systemName, const std::vector<std::string>& itemMessages,
                        std::string_view space) {
    StringBuffer sb{std::string(space)};
    sb.append("显示" + std::string(systemName) + "信息");
    sb.append("共" + std::to_string(itemMessages.size()) + "个项");
    // Items are numbered from 0 by their place in the message list, whatever start index the
    // system uses.
    for (size_t i = 0; i < itemMessages.size(); ++i)
        sb.append(std::string(space) + "第" + std::to_string(i) + "项的信息是" + itemMessages[i]);
    return sb.getMessage();
}

}  // namespace records

std::vector<std::shared_ptr<ABS_OrderByItem>> OrderByFunction::orderByOfNewData(
    const std::vector<std::shared_ptr<ABS_OrderByItem>>& lst) {
    // A null entry sorts as index 0: indices 2, null, 1 come out as null, 1, 2.
    return records::OrderByIndex(
        lst, [](const std::shared_ptr<ABS_OrderByItem>& item) { return item ? item->getIndex() : 0; });
}

}  // namespace game
