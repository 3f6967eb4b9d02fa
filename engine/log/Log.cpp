/*
 * Writes log lines: the three shorthand calls end in one function, which tests the on/off switch
 * first and then, under one mutex, writes to stderr and to the sink. The two switches are atomics
 * read without that mutex, while the sink itself is touched only under it.
 */
#include "engine/log/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace eng {
namespace {
std::atomic<bool> g_enabled{true};
std::atomic<bool> g_toStderr{true};
std::mutex g_mutex;  // the HTTP worker and the SDK's client threads log too
LogSink g_sink;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Warning:
            return "warning: ";
        case LogLevel::Error:
            return "error: ";
        default:
            return "";
    }
}
}  // namespace

void SetLogEnabled(bool enabled) { g_enabled = enabled; }
bool IsLogEnabled() { return g_enabled; }
void SetLogToStderr(bool on) { g_toStderr = on; }

LogSink SetLogSink(LogSink sink) {
    std::lock_guard lock(g_mutex);
    LogSink previous = std::move(g_sink);
    g_sink = std::move(sink);
    return previous;
}

void LogAt(LogLevel level, std::string_view line) {
    if (!g_enabled) return;
    std::lock_guard lock(g_mutex);
    // The length goes in through %.*s because a string_view need not end in a null character.
    if (g_toStderr)
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(line.size()), line.data());
    // Runs with the mutex still held, so a sink must neither log nor replace the sink.
    if (g_sink) g_sink(level, line);
}

void Log(std::string_view line) { LogAt(LogLevel::Info, line); }
void LogWarning(std::string_view line) { LogAt(LogLevel::Warning, line); }
void LogError(std::string_view line) { LogAt(LogLevel::Error, line); }

}  // namespace eng
