#pragma once
// The engine's debug log: one process-wide switch turns every line on or off.
// Lines go to stderr and, when set, to a sink (tests capture lines through it).

#include <functional>
#include <string>
#include <string_view>

namespace eng {

enum class LogLevel { Info, Warning, Error };

/// Turns the whole log on or off (the "LogEnable" switch of the app configuration). On at start.
void SetLogEnabled(bool enabled);
bool IsLogEnabled();

/// Writes one line (no trailing newline needed). Does nothing while the log is off.
void Log(std::string_view line);
void LogWarning(std::string_view line);
void LogError(std::string_view line);
void LogAt(LogLevel level, std::string_view line);

/// Replaces the sink that receives every enabled line; an empty function restores stderr only.
/// Returns the previous sink so a scope can restore it.
using LogSink = std::function<void(LogLevel, std::string_view)>;
LogSink SetLogSink(LogSink sink);

/// Whether lines still go to stderr as well as to the sink (on by default; the headless runner keeps it).
void SetLogToStderr(bool on);

}  // namespace eng
