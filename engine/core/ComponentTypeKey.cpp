#include "engine/core/ComponentTypeKey.h"

#include <algorithm>
#include <memory>
#include <unordered_map>

namespace engine::detail {

namespace {
constexpr std::size_t kRoom = 256;
}  // namespace

int& ComponentTypeKeyCount() {
    static int count = 0;
    return count;
}

void ComponentTypeAnswers::Set(int key, Answer answer) {
    const auto at = static_cast<std::size_t>(key);
    // Room for every key given so far, and for as many again as a game asks
    // of its types: a key first asked in the middle of a run (a world's end
    // asking its portal) finds its place without growing the table.
    if (at >= m_answers.size())
        m_answers.resize(std::max({at + 1, static_cast<std::size_t>(ComponentTypeKeyCount()), kRoom}),
                         kUnknown);
    m_answers[at] = answer;
}

ComponentTypeAnswers& AnswersFor(const std::type_info& type) {
    // By the type's record: a type whose record two libraries each hold gets
    // two tables, with the same answers.
    static auto* tables =
        new std::unordered_map<const std::type_info*, std::unique_ptr<ComponentTypeAnswers>>;
    auto& table = (*tables)[&type];
    if (!table) table = std::make_unique<ComponentTypeAnswers>();
    return *table;
}

}  // namespace engine::detail
