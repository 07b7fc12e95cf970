// The stack texts and device facts of QvVelkanTools.

#include <arpa/inet.h>
#include <execinfo.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if_arp.h>
#include <netdb.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "engine/core/Log.h"
#include "framework/QvLog.h"
#include "framework/QvVelkanTools.h"
#include "framework/StringBuffer.h"
#include "framework/TypeName.h"

namespace game {

namespace {

std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', start)) {
        lines.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    lines.push_back(text.substr(start));
    return lines;
}

bool ContainsAny(std::string_view line, const std::vector<std::string>& parts) {
    for (const auto& part : parts)
        if (line.find(part) != std::string_view::npos) return true;
    return false;
}

// The calling frames, innermost first, without the capture itself and
// without `skip` more, in the one line format of the header.
std::string CaptureStack(int skip, bool withFiles) {
    constexpr int kMaxFrames = 64;
    void* frames[kMaxFrames];
    const int count = backtrace(frames, kMaxFrames);
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames, count), &std::free);
    std::string text;
    if (!symbols) return text;
    // Frame 0 is this function, frame 1 the tools member that asked.
    for (int i = 2 + std::max(skip, 0); i < count; ++i) {
        // glibc writes "module(symbol+0xoffset) [0xaddress]".
        const std::string_view entry(symbols.get()[i]);
        const size_t open = entry.find('('), plus = entry.find('+', open), close = entry.find(')', open);
        std::string function = "??";
        std::string offset = "0x0";
        if (open != std::string_view::npos && close != std::string_view::npos) {
            const size_t nameEnd = plus != std::string_view::npos && plus < close ? plus : close;
            const std::string mangled(entry.substr(open + 1, nameEnd - open - 1));
            if (!mangled.empty()) function = detail::Demangle(mangled.c_str());
            if (nameEnd == plus) offset = std::string(entry.substr(plus + 1, close - plus - 1));
        }
        text += "   at " + function;
        if (withFiles) text += " [" + offset + "] in " + std::string(entry.substr(0, open));
        text += "\r\n";
    }
    return text;
}

void LogTrace(const char* title, std::string_view text) {
    if (QvLog::LOG_ERROR_TRACE) engine::Log::Error(std::string(title) + std::string(text));
}

}  // namespace

std::string QvVelkanTools::ShortCallerText(std::string_view stackWithoutFiles) {
    std::string text = RelepseAll(stackWithoutFiles, replaceOldValue, replaceNewValue);
    // Characters, not bytes: a UTF-8 sequence is never cut in two.
    size_t end = 0;
    for (int characters = 0; end < text.size() && characters < maxStrLen; ++characters) {
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    }
    return replaceNewValue + text.substr(0, end);
}

std::string QvVelkanTools::FullCallerText(std::string_view stack) {
    LogTrace("过滤前的堆栈信息：", stack);
    auto lines = SplitLines(stack);
    engine::Log::Error("堆栈" + std::to_string(lines.size()));
    std::vector<std::string_view> kept;
    for (auto it = lines.rbegin(); it != lines.rend(); ++it)
        if (!ContainsAny(*it, _filterdName)) kept.insert(kept.begin(), *it);
    StringBuffer sb;
    for (std::string_view line : kept) sb.append(line.substr(0, line.find('(')));
    LogTrace("最终的堆栈信息：", sb.getMessage());
    return sb.getMessage();
}

std::string QvVelkanTools::FilteredModelStack(std::string_view stack) {
    LogTrace("过滤前的堆栈信息：", stack);
    static const std::vector<std::string> dropped = {"GetStackTraceModelName", "setShowADOfUI",
                                                     "TKEventOfClientStackTrace"};
    auto lines = SplitLines(stack);
    std::vector<std::string> kept;
    bool scriptingSeen = false;
    // From the outermost frame in: the first scripting frame met stands for
    // all of them as "at Lua".
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (ContainsAny(*it, dropped)) continue;
        if (ContainsAny(*it, _filterdLuaName)) {
            if (!scriptingSeen) kept.insert(kept.begin(), "at Lua");
            scriptingSeen = true;
            continue;
        }
        kept.insert(kept.begin(), std::string(*it));
    }
    StringBuffer sb;
    for (const auto& line : kept) sb.append(line + "\n");
    LogTrace("最终的堆栈信息：", sb.getMessage());
    return sb.getMessage();
}

std::string QvVelkanTools::getCurClassFunName(int skipFrames, bool showAllInfo) {
    if (!showAllInfo) return ShortCallerText(CaptureStack(skipFrames, false));
    return FullCallerText(CaptureStack(0, true));
}

std::string QvVelkanTools::GetStackTraceModelName() {
    return FilteredModelStack(CaptureStack(0, true));
}

std::string QvVelkanTools::GetShortErrorStack(std::string_view str) {
    StringBuffer sb;
    for (std::string_view view : SplitLines(str)) {
        std::string line(view);
        const size_t in = line.find(" in "), address = line.find(" [0x");
        const long start =
            in == std::string::npos || address == std::string::npos ? -1 : long(std::min(in, address));
        // Folders end after "Assets/" or at the last separator of either kind
        // (a missing "Assets" counts from -1, as positions of absent texts do).
        const size_t assets = line.rfind("Assets"), backslash = line.rfind('\\'), slash = line.rfind('/');
        long end = (assets == std::string::npos ? -1L : long(assets)) + 7;
        end = std::max(end, backslash == std::string::npos ? 0L : long(backslash) + 1);
        end = std::max(end, slash == std::string::npos ? 0L : long(slash) + 1);
        if (start >= 1 && end > start) line.erase(size_t(start), size_t(end - start));
        sb.append(line);
    }
    return sb.getMessage();
}

bool QvVelkanTools::hasWWW() {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const std::string port = std::to_string(probePort);
    if (int error = getaddrinfo(probeHost.c_str(), port.c_str(), &hints, &found); error != 0) {
        engine::Log::Info(std::string("网络连接信号异常") + gai_strerror(error));
        return false;
    }
    std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);
    const int fd =
        socket(found->ai_family, found->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, found->ai_protocol);
    if (fd < 0) {
        engine::Log::Info(std::string("网络连接信号异常") + std::strerror(errno));
        return false;
    }
    bool connected = connect(fd, found->ai_addr, found->ai_addrlen) == 0;
    if (!connected && errno == EINPROGRESS) {
        pollfd waiting{fd, POLLOUT, 0};
        if (poll(&waiting, 1, 3000) == 1) {
            int error = 0;
            socklen_t size = sizeof error;
            connected = getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
        }
    }
    close(fd);
    engine::Log::Info(connected ? "网络连接信号正常" : "网络连接无信号");
    return connected;
}

std::string QvVelkanTools::IP_MAC_MSG() {
    StringBuffer sb;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return sb.getMessage();
    std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owned(list, &freeifaddrs);
    // One entry per interface: the link-layer one carries the hardware address.
    for (ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_PACKET) continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        std::string mac;
        for (int i = 0; i < link->sll_halen; ++i) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02X", link->sll_addr[i]);
            mac += hex;
        }
        const char* kind = link->sll_hatype == ARPHRD_ETHER      ? "Ethernet"
                           : link->sll_hatype == ARPHRD_LOOPBACK ? "Loopback"
                                                                 : "Unknown";
        // Linux keeps no description apart from the name.
        sb.append(std::string("Name ") + entry->ifa_name);
        sb.append(std::string("Des ") + entry->ifa_name);
        sb.append(std::string("Type ") + kind);
        sb.append("Mac" + mac);
    }
    return sb.getMessage();
}

}  // namespace game
