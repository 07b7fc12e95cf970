/*
 * Keeps the count of the day's showings and the limit it is checked against, and supplies the
 * pop-up's texts. The constructor settles the stored day first, since the count it leaves is what
 * CanShowByNum later compares. The count lives as text in the stored configuration and is read
 * anew on each call, while the limit is held in the object.
 */
#include "screens/rewards/ResultWelfareDataModule.h"

#include "config/LanguageManager.h"
#include "framework/DateTimeTool.h"
#include "framework/Debuger.h"
#include "framework/Singleton.h"
#include "numeric/ParseUtils.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "services/bridge/CloudUtils.h"

namespace game {

namespace {
using Key = EncodeConfig::Key;
std::string Text(int id) {
    return Singleton<LanguageManager>::GetSingleton().GetInfoByIDOr(id, "", "ResultWelfareDataModule");
}
}  // namespace

ResultWelfareDataModule::ResultWelfareDataModule() {
    const std::string today = DateTimeTool::DateTimeToString(DateTimeTool::NowTime(), "yyyy-MM-dd");
    // Compared for inequality, so a stored date later than today starts a new count as well.
    if (EncodeConfig::GetConfigUnecode(Key::KEY_RESULT_WELFARE_DATE, "") != today) {
        EncodeConfig::SetConfigUnecode(Key::KEY_RESULT_WELFARE_DATE, today);
        SetShowedNum(0);
    }
    int cap = 0;
    // A remote value that does not parse leaves the default of 2 in place.
    if (ParseUtils::CanParseToInt(CloudUtils::GameCloudValue("key_result_welfare_show_num", "2"), cap))
        mShowNumPerDay = cap;
}

std::string ResultWelfareDataModule::GetName() {
    return std::string(DataNames::ResultWelfareDataModule);
}

int ResultWelfareDataModule::ShowedNum() {
    const std::string stored = EncodeConfig::GetConfigUnecode(Key::KEY_SHOW_RESULT_WELFARE_NUM, "0");
    int count = 0;
    if (ParseUtils::CanParseToInt(stored, count)) return count;
    Debuger::LogError("ResultWelfareDataModule: the day's showings \"" + stored +
                      "\" are not a number; read as 0");
    return 0;
}

void ResultWelfareDataModule::SetShowedNum(int count) {
    EncodeConfig::SetConfigUnecode(Key::KEY_SHOW_RESULT_WELFARE_NUM, std::to_string(count));
}

// With a cap of 2, counts 0 and 1 pass and 2 is refused; a cap of 0 refuses even the first
// showing.
bool ResultWelfareDataModule::CanShowByNum() const {
    return ShowedNum() < mShowNumPerDay;
}

std::string ResultWelfareDataModule::TitleMain() {
    return Text(kTitleMainText);
}
std::string ResultWelfareDataModule::TitleSub() {
    return Text(kTitleSubText);
}
std::string ResultWelfareDataModule::LabelGet() {
    return Text(kLabelGetText);
}

}  // namespace game
