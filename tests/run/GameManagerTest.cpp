#include <gtest/gtest.h>

#include "run/GameManager.h"

namespace game {
namespace {

TEST(GameManagerTest, IntToCharNamesLettersAndBothEnds) {
    struct Case {
        int integer;
        const char* text;
    } cases[] = {{-1, "MIN"}, {0, "A"}, {2, "C"}, {25, "Z"}, {26, "MAX"}, {94, "MAX"}};
    for (const Case& c : cases) EXPECT_EQ(GameManager::IntToChar(c.integer), c.text) << c.integer;
}

TEST(GameManagerTest, WorldIndexFollowsTheWorldNumberAndTheNextWorldWraps) {
    GameManager::WorldNum = 12;
    EXPECT_EQ(GameManager::WorldIndex(), 11);
    EXPECT_EQ(GameManager::GetNextWorldIndex(), 12);
    GameManager::WorldNum = 95;
    EXPECT_EQ(GameManager::GetNextWorldIndex(), 0);
    GameManager::WorldNum = 1;
}

}  // namespace
}  // namespace game
