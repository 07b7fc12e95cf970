/*
 * Formats the time left until one hour after the stored sale start and raises an event when the
 * sale is no longer running. Start reads the start time and fetches the data module, and Update
 * then checks both every frame. Without a parsed start time the sale counts as over, whatever the
 * data module says.
 */
#include "screens/rewards/RoleFragTimeMono.h"

#include "engine/core/ComponentRegistry.h"
#include "framework/DateTimeTool.h"
#include "framework/EventSystem.h"
#include "framework/Singleton.h"
#include "framework/TextFormat.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "screen_registry/DataModuleManager.h"
#include "screens/rewards/RoleFragCollectDataModule.h"

ENGINE_COMPONENT(game::RoleFragTimeMono, "RoleFragTimeMono") {
    type.Field("mLabelTime", &game::RoleFragTimeMono::mLabelTime);
}

namespace game {

std::string RoleFragTimeMono::FormatSpan(TimeSpan span) {
    // A span below zero counts as zero. Hours don't wrap into days: 90061 seconds give "25:01:01".
    const int64_t seconds = span.ticks > 0 ? span.ticks / TimeSpan::TicksPerSecond : 0;
    return TextFormat::Format("{0}:{1}:{2}", {TextFormat::FormatDigits(seconds / 3600, 2),
                                              TextFormat::FormatDigits(seconds / 60 % 60, 2),
                                              TextFormat::FormatDigits(seconds % 60, 2)});
}

void RoleFragTimeMono::Start() {
    const std::string start =
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_SPRING_SALE_START_TIME, "");
    if (!start.empty())
        if (auto parsed = DateTimeTool::StringToDateTime(start, DateTimeTool::DefaultPattern))
            mFinishedTime = *parsed + TimeSpan::FromHours(1);
    mData = Singleton<DataModuleManager>::GetSingleton().GetDataModule<RoleFragCollectDataModule>(
        DataNames::RoleFragCollectDataModule);
}

void RoleFragTimeMono::Update() {
    if (mData && mData->IsInSpringSale() && mFinishedTime) {
        mOverRaised = false;
        mSurplusTime = *mFinishedTime - DateTimeTool::NowTime();
        if (mLabelTime) mLabelTime->SetText(FormatSpan(mSurplusTime));
        return;
    }
    // Once per end of a sale, not every frame: both receivers only need to
    // hear it once.
    if (mOverRaised) return;
    // The flag starts out false, so a component added while no sale runs raises the event in its
    // first Update.
    mOverRaised = true;
    Singleton<EventSystem>::GetSingleton().DispatchEvent(
        EventObject(LocalMessageType::CC_ROLE_FRAG_TIME_OVER));
}

}  // namespace game
