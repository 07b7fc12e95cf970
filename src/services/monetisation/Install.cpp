#include "services/monetisation/Install.h"

#include "services/bridge/NativeUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/IAPManager.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/PropUtil.h"

namespace game {

void InstallServicesMonetisation() {
    PropUtil::ReportTabrelHandler = TabrelUtils::ReportTabrel;
    NativeUtils::OnADCallbackMessageHandler = ADUtils::OnADCallbackMessage;
    NativeUtils::onPayCallbackHandler = IAPManager::onPayCallback;
    NativeUtils::onPayProductInfosHandler = IAPManager::onPayProductInfos;
}

}  // namespace game
