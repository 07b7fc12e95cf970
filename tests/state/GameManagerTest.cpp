#include <gtest/gtest.h>

#include "state/GameManager.h"

namespace game {
namespace {

TEST(GameManagerTest, IntToCharNamesLettersAndBothEnds) {
    struct Case {
        int integer;
        const char* text;
    } cases[] = {{-1, "MIN"}, {0, "A"}, {2, "C"}, {25, "Z"}, {26, "MAX"}, {94, "MAX"}};
    for (const Case& c : cases) EXPECT_EQ(shared::GameManager::IntToChar(c.integer), c.text) << c.integer;
}

TEST(GameManagerTest, WorldIndexFollowsTheWorldNumberAndTheNextWorldWraps) {
    shared::GameManager::WorldNum = 12;
    EXPECT_EQ(shared::GameManager::WorldIndex(), 11);
    EXPECT_EQ(shared::GameManager::GetNextWorldIndex(), 12);
    shared::GameManager::WorldNum = 95;
    EXPECT_EQ(shared::GameManager::GetNextWorldIndex(), 0);
    shared::GameManager::WorldNum = 1;
}

}  // namespace
}  // namespace game
