#pragma once
// Every persistence test starts from an empty key-value store (the test run's
// own temporary one) with the game's logging gate open, so the tests can see
// both the stored entries and the logged texts.

#include <gtest/gtest.h>

#include "engine/io/PlayerPrefs.h"
#include "persistence/PlayerPrefences.h"
#include "tests/support/LogGate.h"

namespace test {

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override {
        game::PlayerPrefences::m_Is_Enable = true;
        engine::PlayerPrefs::DeleteAll();
    }
    void TearDown() override {
        game::PlayerPrefences::m_Is_Enable = true;
        engine::PlayerPrefs::DeleteAll();
    }

    LogGate logGate;
};

}  // namespace test
