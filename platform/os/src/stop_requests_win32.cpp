// Stop requests on Windows: Ctrl-C and Ctrl-Break through the C runtime's
// signals (which the runtime raises from the console's control events, and
// which raise() raises too), and the console's closing through a console
// control handler of our own.
#include "os/stop_requests.h"

#include "stop_signals.h"

#include "windows_path.h"

#include <atomic>
#include <csignal>
#include <string>
#include <vector>
#include <windows.h>

namespace os {

namespace {

using detail::StopSignal;

constexpr StopSignal kSignals[] = {
    {SIGINT, StopRequest::Interrupt},
    {SIGBREAK, StopRequest::Break},
    {SIGTERM, StopRequest::Terminate},
};
constexpr std::size_t kSignalCount = std::size(kSignals);

// How long the console's closing waits for the work to stop before the
// system ends the process (which it does after five seconds at the latest).
constexpr DWORD kCloseWaitMilliseconds = 4000;

std::atomic<int> gFirst{static_cast<int>(StopRequest::None)};

// The files of the latest catch. They outlive it: the console's closing,
// which waits for the catch to end, removes them after that.
std::vector<std::wstring>& files() {
    static std::vector<std::wstring> prepared;
    return prepared;
}

// Set while no catch exists. Never closed: a closing console may wait on it
// at any time.
HANDLE workOver() {
    static const HANDLE event = CreateEventW(nullptr, TRUE, TRUE, nullptr);
    return event;
}

bool recordFirst(StopRequest request) {
    int none = static_cast<int>(StopRequest::None);
    return gFirst.compare_exchange_strong(none, static_cast<int>(request));
}

void removeFiles() {
    for (const std::wstring& file : files())
        DeleteFileW(file.c_str());
}

// The runtime puts the default handling back before it calls a handler.
extern "C" void onStopSignal(int number) {
    if (recordFirst(detail::requestOf(kSignals, number))) {
        std::signal(number, onStopSignal);
        return;
    }
    removeFiles();
    std::raise(number); // the default handling: the process ends
}

BOOL WINAPI onConsoleEvent(DWORD event) {
    if (event != CTRL_CLOSE_EVENT) return FALSE; // the runtime's signals take the rest
    if (recordFirst(StopRequest::Close)) WaitForSingleObject(workOver(), kCloseWaitMilliseconds);
    removeFiles();
    return FALSE; // the system ends the process
}

} // namespace

struct StopRequestCatch::Prepared {
    void (*previous[kSignalCount])(int) = {};
    bool installed[kSignalCount] = {};
};

StopRequestCatch::StopRequestCatch(const std::vector<std::string>& filesToRemoveOnForcedStop)
    : m_prepared(std::make_unique<Prepared>()) {
    files().clear();
    for (const std::string& file : filesToRemoveOnForcedStop)
        files().push_back(windows::longPath(file));
    gFirst = static_cast<int>(StopRequest::None);
    ResetEvent(workOver());

    for (std::size_t i = 0; i < kSignalCount; ++i) {
        void (*const previous)(int) = std::signal(kSignals[i].number, onStopSignal);
        if (previous == SIG_ERR) continue;
        m_prepared->previous[i] = previous;
        m_prepared->installed[i] = true;
        // Started ignoring it: go on ignoring it.
        if (previous == SIG_IGN) std::signal(kSignals[i].number, SIG_IGN);
    }
    SetConsoleCtrlHandler(onConsoleEvent, TRUE);
}

StopRequestCatch::~StopRequestCatch() {
    for (std::size_t i = 0; i < kSignalCount; ++i)
        if (m_prepared->installed[i]) std::signal(kSignals[i].number, m_prepared->previous[i]);
    SetConsoleCtrlHandler(onConsoleEvent, FALSE);
    // A closing console that waits for the work may now remove its files.
    SetEvent(workOver());
}

StopRequest StopRequestCatch::first() const { return static_cast<StopRequest>(gFirst.load()); }

} // namespace os
