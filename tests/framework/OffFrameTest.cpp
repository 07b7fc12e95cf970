/*
 * Tests work that runs off the main thread and is awaited by a routine. Reader starts the work,
 * waits for it while frames go on and then takes the result; an atomic flag lets the test decide
 * when the work may end. An exception thrown by the work is kept until the result is taken.
 */
#include "framework/OffFrame.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/assets/TreeBuilder.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace {

class Reader : public engine::Behaviour {
public:
    engine::Routine Read(std::atomic<bool>* release) {
        // The capture stores the id of the thread that builds this object, and the work compares
        // it with its own to answer "main" or "worker".
        game::OffFrame<std::string> reading([release, main = std::this_thread::get_id()] {
            while (!release->load()) std::this_thread::yield();
            return std::string(std::this_thread::get_id() == main ? "main" : "worker");
        });
        co_await reading;
        threadOfResult = std::this_thread::get_id();
        result = reading.take();
    }
    std::string result;
    std::thread::id threadOfResult;
};

TEST(OffFrameTest, TheWorkRunsOnAWorkerAndItsResultComesBackOnTheMainThreadInALaterFrame) {
    engine::test::TreeBuilder tree;
    auto reader = engine::GameObject::Create("reader")->AddComponent<Reader>();
    std::atomic<bool> release{false};
    reader->StartRoutine(reader->Read(&release));
    tree.Frames(3);
    EXPECT_TRUE(reader->result.empty()) << "frames go on while the work runs";
    release = true;
    // Bounded at 1000 tries with a sleep of 1 ms each, so a lost result fails the test instead of
    // hanging it.
    for (int i = 0; i < 1000 && reader->result.empty(); ++i) {
        tree.Frame();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(reader->result, "worker");
    EXPECT_EQ(reader->threadOfResult, std::this_thread::get_id());

    // A stopped routine never takes the result.
    release = false;
    reader->result.clear();
    reader->StartRoutine(reader->Read(&release));
    tree.Frame();
    // Released from another thread, so the work can end even if StopAllRoutines blocks this one
    // until it does.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        release = true;
    });
    reader->StopAllRoutines();
    releaser.join();
    tree.Frames(3);
    EXPECT_TRUE(reader->result.empty());
}

TEST(OffFrameTest, AnErrorOfTheWorkIsRaisedWhenTheResultIsTaken) {
    game::OffFrame<int> failing([]() -> int { throw std::runtime_error("unreadable"); });
    while (!failing.isDone()) std::this_thread::yield();
    EXPECT_THROW(failing.take(), std::runtime_error);
}

}  // namespace
