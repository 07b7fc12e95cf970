#pragma once
// A beat list of the level-authoring recorder: the beat index of the track's
// end, the track's length in milliseconds and the beat indices. As text:
// "max:", "audiolength:" and "indexscount:" header lines with their number
// after the colon, then one beat index per line; lines end with a carriage
// return and a line feed, and empty lines are ignored on reading.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

struct AudioStageData {
    int m_maxIndex = 0;
    int m_audioLength = 0;
    int m_indexsCount = 0;
    std::vector<int> m_indexs;

    // The beat list of a text; none (with the reason logged) for a header
    // without its number, a beat index that is no number, fewer beat lines
    // than counted, a negative count or an end index of 0 or less, whose
    // due times could not be worked out.
    static std::optional<AudioStageData> ReadTxt(std::string_view info);
    static std::string WriteTxt(const AudioStageData& data);

    // Milliseconds after the run's start at which a beat index falls due.
    double DueMilliseconds(int beatIndex) const;
};

}  // namespace game
