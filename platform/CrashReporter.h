#pragma once
// The crash reporter of the phone's build, on the desktop: a crash log in the
// player's data folder. Once its exception handler is on, a fatal signal (a
// bad memory access, a bus error, an arithmetic fault, an illegal
// instruction, an abort, which an uncaught exception ends in) appends to
// <data folder>/crash.log the signal, the last log lines, the entries the
// automatic report level reported, and a backtrace of the thread that
// crashed. Then the signal is raised again under the default handler, so the
// process ends as it would have without the reporter (with a core dump where
// the system makes one).
//
// The handler writes only through calls that are safe inside a signal
// handler: the lines it writes were formatted and kept as they were logged,
// in fixed buffers, and the crash log's path when the handler was enabled.

#include <optional>
#include <string>

#include "engine/core/Log.h"

namespace platform::CrashReporter {

inline constexpr const char* CrashLogName = "crash.log";
// How many of the last log lines a crash log holds, how many reported
// entries, and the bytes kept of each (longer lines are cut).
inline constexpr int LastLineCount = 64;
inline constexpr int ReportedCount = 16;
inline constexpr int LineBytes = 512;

// Handles the fatal signals from now on and keeps the log lines written
// from now on; the crash log goes to the data folder as it is now. Enabling
// again only takes the data folder again.
void EnableExceptionHandler();
// Log entries of this severity or above are reported: kept apart from the
// last lines, so that the crash log holds them however long ago they were
// logged. None (the default) reports nothing.
void SetAutoReportLevel(std::optional<engine::LogSeverity> level);
// The crash log's path; empty before the handler is enabled.
std::string CrashLogPath();
// The signals' earlier handlers back, nothing kept, no report level (tests).
void ResetForTests();

}  // namespace platform::CrashReporter
