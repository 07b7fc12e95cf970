#pragma once
// A scripted random source for the Randomizer: it answers the values a test
// gives (0.5 once they run out) and records seeds and the number of draws.

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>
#include <vector>

#include "numeric/Randomizer.h"

namespace numeric_test {

class ScriptedSource : public game::Randomizer::Source {
public:
    std::deque<float> script;
    std::vector<int> seeds;
    int draws = 0;

    void Seed(int seed) override { seeds.push_back(seed); }
    float Value() override {
        ++draws;
        if (script.empty()) return 0.5f;
        float r = script.front();
        script.pop_front();
        return r;
    }
};

class ScriptedRandomTest : public ::testing::Test {
protected:
    void SetUp() override {
        game::Randomizer::ResetForTests();
        game::Randomizer::SetSource(&source);
        game::Randomizer::SeedRandom(0);
        source.seeds.clear();
    }
    void TearDown() override {
        game::Randomizer::SetSource(nullptr);
        game::Randomizer::ResetForTests();
    }
    void Script(std::initializer_list<float> values) { source.script.assign(values); }

    ScriptedSource source;
};

}  // namespace numeric_test
