#pragma once
// A timing probe for slow methods, switched off: with m_Is_Enable false it
// neither records nor writes.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace game {

class StringUtils {
public:
    static inline bool m_Is_Enable = false;
    static inline bool m_IsProfiler_Enable = false;
    // Start time, in ticks of 100 ns, per method name.
    static inline std::map<std::string, int64_t, std::less<>> mTimeHash;

    static void StartRecordTime(std::string_view methonName);
    // Writes "tag = name > ms" when more than `time` ticks have passed since
    // the start; the start stays recorded.
    static void EndRecordTime(std::string_view methonName, int64_t time = 80000,
                              std::string_view tag = "methonName");
};

}  // namespace game
