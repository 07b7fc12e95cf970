#pragma once
// Keeps the standard output for the benchmarks' report while it lives: what
// the game prints through stdio (the headless players' lines) goes to the
// standard error instead, so that a report in any format stands alone.

#include <unistd.h>

#include <cstdio>
#include <ext/stdio_filebuf.h>
#include <iostream>

namespace bench {

class ReportAlone {
public:
    ReportAlone() : m_report((std::fflush(stdout), dup(STDOUT_FILENO)), std::ios::out) {
        m_console = std::cout.rdbuf(&m_report);
        dup2(STDERR_FILENO, STDOUT_FILENO);
    }
    ~ReportAlone() {
        std::cout.flush();
        std::cout.rdbuf(m_console);
    }
    ReportAlone(const ReportAlone&) = delete;
    ReportAlone& operator=(const ReportAlone&) = delete;

private:
    __gnu_cxx::stdio_filebuf<char> m_report;
    std::streambuf* m_console = nullptr;
};

}  // namespace bench
