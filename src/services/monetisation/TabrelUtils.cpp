#include "services/monetisation/TabrelUtils.h"

#include "platform/AndroidClass.h"
#include "platform/Bridge.h"
#include "services/bridge/NativeUtils.h"
#include "services/monetisation/QvAnalytics.h"

namespace game {

namespace {
constexpr auto kAnalytics = platform::AndroidClass::Analytics;
}  // namespace

void TabrelUtils::ReportTabrel(std::string_view table, std::string_view info, bool force) {
    if (!NativeUtils::m_IsEnable) return;
    if (force) {
        Send(table, info, true);
        return;
    }
    // The component that hands the batch over when the app pauses or quits.
    QvAnalytics::Instance();
    s_batch.push_back({std::string(table), std::string(info)});
    if (s_batch.size() >= kBatchRows) Flush();
}

void TabrelUtils::ReportEvent(int action) {
    if (!NativeUtils::m_IsEnable) return;
    platform::Bridge::Call(kAnalytics, "reportEvent", {action});
}

void TabrelUtils::Flush() {
    // Taken first: a row reported while the batch is handed over waits for
    // the next one.
    std::vector<Row> batch = std::move(s_batch);
    s_batch.clear();
    if (!NativeUtils::m_IsEnable) return;
    for (const Row& row : batch) Send(row.table, row.info, false);
}

void TabrelUtils::Send(std::string_view table, std::string_view info, bool force) {
    platform::Bridge::Call(kAnalytics, "reportTabrel", {std::string(table), std::string(info), force});
}

}  // namespace game
