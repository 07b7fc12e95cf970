#include <gtest/gtest.h>

#include <memory>

#include "framework/RegisterAble.h"

using namespace game;

TEST(RegisterAbleTest, ReplacesRemovesAndKeysAreALiveView) {
    RegisterAble<std::string, std::shared_ptr<int>> registry;
    auto keys = registry.GetAllKeys();
    EXPECT_TRUE(keys.empty());

    registry.Register("a", std::make_shared<int>(1));
    registry.Register("b", std::make_shared<int>(2));
    registry.Register("a", std::make_shared<int>(3));
    EXPECT_EQ(*registry.GetByKey("a"), 3);
    EXPECT_EQ(registry.GetByKey("missing"), nullptr);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()), (std::vector<std::string>{"a", "b"}));

    registry.UnRegister("missing");
    registry.UnRegister("a");
    EXPECT_EQ(registry.GetByKey("a"), nullptr);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.end()), (std::vector<std::string>{"b"}));
}
