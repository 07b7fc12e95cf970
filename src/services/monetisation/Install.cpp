/*
 * Connects the lower libraries to this one by filling their handler tables with static functions.
 */
#include "services/monetisation/Install.h"

#include "services/bridge/NativeUtils.h"
#include "services/monetisation/ADUtils.h"
#include "services/monetisation/IAPManager.h"
#include "services/monetisation/TabrelUtils.h"
#include "state/PropUtil.h"

namespace game {

void InstallServicesMonetisation() {
    // Assigns the whole table, so a handler that is not named here falls back to its default.
    PropUtil::answers = {
        .ReportTabrelHandler = TabrelUtils::ReportTabrel,
    };
    NativeUtils::monetisationAnswers = {
        .OnADCallbackMessageHandler = ADUtils::OnADCallbackMessage,
        .onPayCallbackHandler = IAPManager::onPayCallback,
        .onPayProductInfosHandler = IAPManager::onPayProductInfos,
    };
}

}  // namespace game
