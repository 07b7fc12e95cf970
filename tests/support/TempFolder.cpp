/*
 * Makes a uniquely named folder and deletes it again.
 */
#include "TempFolder.h"

#include <atomic>
#include <random>

#include <unistd.h>

namespace test {

TempFolder::TempFolder() {
    static std::atomic<int> counter{0};
    std::random_device device;
    // Process id, counter and random number keep parallel and leftover runs apart.
    auto name = "rollingbeat-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
                std::to_string(device());
    m_path = std::filesystem::temp_directory_path() / name;
    std::filesystem::create_directories(m_path);
}

TempFolder::~TempFolder() {
    // With an error code, remove_all reports failure without throwing from the destructor.
    std::error_code ec;
    std::filesystem::remove_all(m_path, ec);
}

}  // namespace test
