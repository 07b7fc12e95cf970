#pragma once
// Small steps the repository tests share.

#include <chrono>
#include <exception>
#include <functional>
#include <string>
#include <thread>

#include "engine/assets/TreeBuilder.h"

namespace test {

// The message of the error the call raises; empty when it raises none.
template <class Call>
std::string ErrorOf(Call&& call) {
    try {
        call();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

// Runs frames, giving requests time to arrive, until the condition holds
// (5 s at most); false when it never did.
inline bool PumpFrames(engine::test::TreeBuilder& tree, const std::function<bool()>& until) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!until()) {
        if (std::chrono::steady_clock::now() > end) return false;
        tree.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace test
