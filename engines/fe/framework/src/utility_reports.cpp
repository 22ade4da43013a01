// The report lines of the string and array classes and the arrays' byte count. Reports are
// off unless a caller turns them on; the engines never do.
#include "feframework/cstrng.h"
#include "feframework/dynamic_array.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace feframework {

namespace {

std::atomic<bool> stringReports{false};
std::atomic<bool> arrayReports{false};
std::atomic<std::int64_t> arrayBytes{0};

// Appends " (kind) line N: message" and a line feed to the log; nothing when it cannot be
// opened. The message is cut to 1024 characters.
void AppendReport(const char *logName, const char *kind, int line, const char *format,
                  std::va_list arguments) {
    char message[1025];
    std::vsnprintf(message, sizeof message, format, arguments);
    if (std::FILE *log = std::fopen(logName, "a")) {
        std::fprintf(log, " (%s) line %d: %s\n", kind, line, message);
        std::fclose(log);
    }
}

} // namespace

void CStrngReportError(int line, const char *format, ...) {
    if (!stringReports.load(std::memory_order_relaxed))
        return;
    std::va_list arguments;
    va_start(arguments, format);
    AppendReport("str_err.log", "CStrng", line, format, arguments);
    va_end(arguments);
}

void SetCStrngReports(bool on) {
    stringReports.store(on);
}

void CDynamicArrayReportError(int line, const char *format, ...) {
    if (!arrayReports.load(std::memory_order_relaxed))
        return;
    std::va_list arguments;
    va_start(arguments, format);
    AppendReport("dyn_err.log", "CDynamicArray", line, format, arguments);
    va_end(arguments);
}

void SetCDynamicArrayReports(bool on) {
    arrayReports.store(on);
}

std::int32_t DynamicArrayBytes() {
    return static_cast<std::int32_t>(arrayBytes.load(std::memory_order_relaxed));
}

namespace detail {
void CountDynamicArrayBytes(std::int64_t delta) {
    arrayBytes.fetch_add(delta, std::memory_order_relaxed);
}
} // namespace detail

} // namespace feframework
