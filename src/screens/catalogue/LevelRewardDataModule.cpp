/*
 * Turns the stored count of gifts taken into a gift: the count picks a fixed gift or a random
 * draw, and GetReward grants the result through PropUtil before returning it for display.
 */
#include "screens/catalogue/LevelRewardDataModule.h"

#include <chrono>

#include "engine/core/Text.h"
#include "framework/Debuger.h"
#include "persistence/DataNames.h"
#include "persistence/EncodeConfig.h"
#include "state/PropUtil.h"

namespace game {

namespace {
using Kind = LevelRewardDataModule::ERewardType;
}  // namespace

std::mt19937& LevelRewardDataModule::random() {
    static std::mt19937 source(
        static_cast<std::mt19937::result_type>(std::chrono::system_clock::now().time_since_epoch().count()));
    return source;
}

std::string LevelRewardDataModule::GetName() {
    return std::string(DataNames::LevelRewardDataModule);
}

LevelRewardDataModule::Gift LevelRewardDataModule::GiftOfDraw(int draw) {
    // Each test relies on the ones above having failed, so the bounds are cumulative: 30, 30, 20,
    // 15 and 5 draws out of 100. A draw of 81 passes 80 and gives the heart gift.
    if (draw <= 30) return {Kind::ball, PropUtil::ID_BALL, 5};
    if (draw <= 60) return {Kind::frag, PropUtil::ID_ROLE_FRAG, 5};
    if (draw <= 80) return {Kind::shield, PropUtil::ID_SHIELD, 2};
    if (draw <= 95) return {Kind::heart, PropUtil::ID_FUHUO, 4};
    return {Kind::superheart, PropUtil::ID_SUPER_HEART, 1};
}

LevelRewardDataModule::Gift LevelRewardDataModule::GiftOfCount(int taken) {
    if (taken == 1) return {Kind::heart, PropUtil::ID_FUHUO, 4};
    if (taken == 2) return {Kind::shield, PropUtil::ID_SHIELD, 2};
    // Catches 3, and also zero or a negative count, because 1 and 2 have already returned.
    if (taken < 4) return {Kind::superheart, PropUtil::ID_SUPER_HEART, 1};
    return GiftOfDraw(std::uniform_int_distribution<int>(1, 100)(random()));
}

LevelRewardDataModule::ERewardType LevelRewardDataModule::GetReward(int& num) {
    const std::string text =
        EncodeConfig::GetConfigUnecode(EncodeConfig::Key::KEY_RECOMMEND_LEVEL_REWARD_NUM, "0");
    auto taken = engine::text::ParseInt(text);
    if (!taken) Debuger::LogError("LevelRewardDataModule: the gift count is not a number: " + text);
    // Text that does not parse counts as 0, so a gift is still granted after the error is logged.
    const Gift gift = GiftOfCount(taken.value_or(0));
    num = gift.count;
    PropUtil::addProp(gift.item, gift.count);
    return gift.kind;
}

}  // namespace game
