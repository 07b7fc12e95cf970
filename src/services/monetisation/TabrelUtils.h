#pragma once
// Analytics rows, handed to the phone's side (its analytics class, which
// sends them to the publisher's reporting service). A row asked to go at
// once (force) is handed over at once; the others wait in a batch that is
// handed over, oldest first, when it reaches kBatchRows rows, when the app
// is paused and when it quits (QvAnalytics). Nothing is sent, and no row is
// kept, while the bridge is disabled.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class TabrelUtils {
public:
    static constexpr size_t kBatchRows = 20;

    // One row of key=value pairs joined by "&" into a table.
    static void ReportTabrel(std::string_view table, std::string_view info, bool force);
    // An action number for the phone's side.
    static void ReportEvent(int action);
    // Hands the waiting rows over, oldest first.
    static void Flush();
    static size_t WaitingRows() { return s_batch.size(); }

    // Forgets the waiting rows (tests).
    static void ResetForTests() { s_batch.clear(); }

private:
    struct Row {
        std::string table;
        std::string info;
    };
    static void Send(std::string_view table, std::string_view info, bool force);

    static inline std::vector<Row> s_batch;
};

}  // namespace game
