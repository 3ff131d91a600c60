// Stop requests as POSIX signals: SIGINT (Ctrl-C), SIGTERM and SIGHUP.
#include "os/stop_requests.h"

#include "stop_signals.h"

#include <atomic>
#include <csignal>
#include <signal.h>
#include <unistd.h>

namespace os {

namespace {

using detail::StopSignal;

constexpr StopSignal kSignals[] = {
    {SIGINT, StopRequest::Interrupt},
    {SIGTERM, StopRequest::Terminate},
    {SIGHUP, StopRequest::HangUp},
};
constexpr std::size_t kSignalCount = std::size(kSignals);

// What the handler reads. It is set before the handler is installed and
// cleared after it is gone, so the handler never sees it change.
std::atomic<int> gFirst{static_cast<int>(StopRequest::None)};
static_assert(std::atomic<int>::is_always_lock_free, "the handler needs a lock-free flag");
const char* const* gFiles = nullptr;
std::size_t gFileCount = 0;

// Async-signal-safe throughout: atomics, unlink, sigaction, raise and
// sigprocmask only.
extern "C" void onStopRequest(int number) {
    int none = static_cast<int>(StopRequest::None);
    if (gFirst.compare_exchange_strong(none, static_cast<int>(detail::requestOf(kSignals, number))))
        return;

    for (std::size_t i = 0; i < gFileCount; ++i)
        ::unlink(gFiles[i]);
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    ::sigaction(number, &standard, nullptr);
    // The signal is blocked while its handler runs: raised now, it ends the
    // process as soon as it is let through, with the way it ends it when
    // nobody catches it.
    ::raise(number);
    sigset_t own;
    sigemptyset(&own);
    sigaddset(&own, number);
    ::sigprocmask(SIG_UNBLOCK, &own, nullptr);
}

} // namespace

struct StopRequestCatch::Prepared {
    std::vector<std::string> files;
    std::vector<const char*> names;
    struct sigaction previous[kSignalCount];
    bool installed[kSignalCount] = {};
};

StopRequestCatch::StopRequestCatch(const std::vector<std::string>& filesToRemoveOnForcedStop)
    : m_prepared(std::make_unique<Prepared>()) {
    m_prepared->files = filesToRemoveOnForcedStop;
    for (const std::string& file : m_prepared->files)
        m_prepared->names.push_back(file.c_str());
    gFiles = m_prepared->names.data();
    gFileCount = m_prepared->names.size();
    gFirst = static_cast<int>(StopRequest::None);

    struct sigaction handler {};
    handler.sa_handler = onStopRequest;
    sigemptyset(&handler.sa_mask);
    // Whatever the work waits for goes on waiting: it learns of the request
    // when it next reports its progress.
    handler.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kSignalCount; ++i) {
        struct sigaction& previous = m_prepared->previous[i];
        if (::sigaction(kSignals[i].number, nullptr, &previous) != 0) continue;
        if (previous.sa_handler == SIG_IGN) continue; // started ignoring it: go on ignoring it
        m_prepared->installed[i] = ::sigaction(kSignals[i].number, &handler, nullptr) == 0;
    }
}

StopRequestCatch::~StopRequestCatch() {
    for (std::size_t i = 0; i < kSignalCount; ++i)
        if (m_prepared->installed[i])
            ::sigaction(kSignals[i].number, &m_prepared->previous[i], nullptr);
    gFiles = nullptr;
    gFileCount = 0;
}

StopRequest StopRequestCatch::first() const { return static_cast<StopRequest>(gFirst.load()); }

} // namespace os
