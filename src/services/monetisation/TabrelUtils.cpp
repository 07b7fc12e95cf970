#include "services/monetisation/TabrelUtils.h"

#include <string>

#include "platform/AndroidClass.h"
#include "platform/Bridge.h"
#include "services/bridge/NativeUtils.h"

namespace game {

void TabrelUtils::ReportTabrel(std::string_view table, std::string_view info, bool force) {
    if (!NativeUtils::m_IsEnable) return;
    platform::Bridge::Call(platform::AndroidClass::Analytics, "reportTabrel",
                           {std::string(table), std::string(info), force});
}

}  // namespace game
