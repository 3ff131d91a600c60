#include "os/stop_requests.h"

namespace os {

namespace {

// By StopRequest, in the order of its declaration.
constexpr const char* kNames[] = {
    "", "Ctrl-C", "SIGTERM", "SIGHUP", "Ctrl-Break", "the console's closing",
};

} // namespace

const char* stopRequestName(StopRequest request) {
    const auto index = static_cast<std::size_t>(request);
    return index < std::size(kNames) ? kNames[index] : "";
}

} // namespace os
