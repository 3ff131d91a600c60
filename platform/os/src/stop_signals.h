// The signals that carry stop requests, listed by each platform's file.
// Used by the stop-request implementations only.
#ifndef OS_STOP_SIGNALS_H
#define OS_STOP_SIGNALS_H

#include "os/stop_requests.h"

#include <cstddef>

namespace os::detail {

struct StopSignal {
    int number;
    StopRequest request;
};

// The request that `number` carries in `signals`; None for another signal.
template <std::size_t N> StopRequest requestOf(const StopSignal (&signals)[N], int number) {
    for (const StopSignal& signal : signals)
        if (signal.number == number) return signal.request;
    return StopRequest::None;
}

} // namespace os::detail

#endif // OS_STOP_SIGNALS_H
