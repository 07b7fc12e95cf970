#pragma once
// The payload of event 75 (CC_OPEN_LEVEL_REWARD_VIEW): which gift the level
// reward screen hands out. Callers raise it, then open the screen.

namespace game {

class OpenLevelRewardMessage {
public:
    // A LevelRewardViewModule::EOpenType: 0 the recommended level's gift, 1
    // a tower floor's reward.
    int mType = 0;
    // The tower floor (1 to 6) for a tower reward; 0 otherwise.
    int mLevelIndex = 0;

    OpenLevelRewardMessage(int type, int levelIndex) : mType(type), mLevelIndex(levelIndex) {}
    explicit OpenLevelRewardMessage(int type) : mType(type) {}
};

}  // namespace game
