#include "services/monetisation/Install.h"

#include "services/monetisation/TabrelUtils.h"
#include "state/PropUtil.h"

namespace game {

void InstallServicesMonetisation() {
    PropUtil::ReportTabrelHandler = TabrelUtils::ReportTabrel;
}

}  // namespace game
