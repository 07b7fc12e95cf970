#pragma once
// The gift-box pictures of the level reward screen and the recommended
// level's gift: the first three gifts are fixed, every later one is drawn.

#include <random>
#include <string>

#include "screen_registry/DataModule.h"

namespace game {

class LevelRewardDataModule : public DataModule {
public:
    enum class ERewardType { ball = 0, frag = 1, shield = 2, heart = 3, superheart = 4 };

    const std::string greenClosePath = "Icon/green_box_close";
    const std::string greenOpenPath = "Icon/green_box_open";
    const std::string blueClosePath = "Icon/blue_box_close";
    const std::string blueOpenPath = "Icon/blue_box_open";
    const std::string redClosePath = "Icon/red_box_close";
    const std::string redOpenPath = "Icon/red_box_open";

    // The gift draws' own source, seeded from the clock once for the class:
    // never the run's seeded source, whose count of draws the track needs.
    static std::mt19937& random();

    std::string GetName() override;
    void SubscribeEvents(EventSystem&) override {}
    void HandleEvent(const EventObject&) override {}

    // Draws the recommended level's gift by the gifts taken so far
    // (KEY_RECOMMEND_LEVEL_REWARD_NUM, this one included), grants it and
    // returns its kind with its count in num.
    static ERewardType GetReward(int& num);
    // The gift of a draw from 1 to 100: its kind, item and count.
    struct Gift {
        ERewardType kind;
        int item, count;
    };
    static Gift GiftOfDraw(int draw);
    // The gift for a number of gifts taken (below 4 fixed; from 4 drawn).
    static Gift GiftOfCount(int taken);
};

}  // namespace game
