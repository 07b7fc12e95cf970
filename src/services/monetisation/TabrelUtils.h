#pragma once
// Analytics rows, sent through the phone's side. Only the sending is here
// so far.

#include <string_view>

namespace game {

class TabrelUtils {
public:
    // One row of key=value pairs joined by "&" into a table; force asks the
    // phone's side to send it at once. Nothing is sent while the bridge is off.
    static void ReportTabrel(std::string_view table, std::string_view info, bool force);
};

}  // namespace game
