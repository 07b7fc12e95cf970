#pragma once
// Opens the Debuger gate and records the log while it lives, so a test can
// count the messages of the code it calls.

#include "engine/Log.h"
#include "framework/Debuger.h"

namespace numeric_test {

class OpenLog : public engine::test::LogCapture {
public:
    OpenLog() { game::Debuger::EnableLog = true; }
    ~OpenLog() { game::Debuger::EnableLog = m_saved; }

private:
    bool m_saved = game::Debuger::EnableLog;
};

}  // namespace numeric_test
