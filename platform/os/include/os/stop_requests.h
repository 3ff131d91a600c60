// Requests to stop a command-line program: Ctrl-C, SIGTERM and SIGHUP off
// Windows; Ctrl-C, Ctrl-Break and closing the console on Windows.
//
// A program that catches them stops its work cleanly at the first request
// and lets a second one end it at once. Before it ends, the files that must
// not outlive the work (an incomplete output) are removed; their names are
// prepared in advance, so that removing them at that moment needs nothing
// but one system call each.
#ifndef OS_STOP_REQUESTS_H
#define OS_STOP_REQUESTS_H

#include <memory>
#include <string>
#include <vector>

namespace os {

enum class StopRequest {
    None,
    Interrupt, // Ctrl-C
    Terminate, // SIGTERM
    HangUp,    // SIGHUP: the terminal went away
    Break,     // Ctrl-Break
    Close,     // the console was closed
};

// How the user would name the request: "Ctrl-C", "SIGTERM", "SIGHUP",
// "Ctrl-Break", "the console's closing"; "" for None.
const char* stopRequestName(StopRequest request);

// While an object exists, the process catches the stop requests. The first
// one is only recorded (first()). Any later one, of any kind, removes the
// files named at construction and then ends the process the way that
// request ends it when nobody catches it. Closing the console ends the
// process in any case: at the first such request the files are removed
// once the object is gone, or after a short wait at most.
//
// A request that the process ignored when the object was made (a program
// started in the background ignores Ctrl-C) stays ignored. The object puts
// the handling back as it found it when it goes. Only one exists at a time.
class StopRequestCatch {
public:
    explicit StopRequestCatch(const std::vector<std::string>& filesToRemoveOnForcedStop = {});
    ~StopRequestCatch();

    StopRequestCatch(const StopRequestCatch&) = delete;
    StopRequestCatch& operator=(const StopRequestCatch&) = delete;

    // The first request since construction; None until one came.
    StopRequest first() const;

private:
    struct Prepared;
    std::unique_ptr<Prepared> m_prepared;
};

} // namespace os

#endif // OS_STOP_REQUESTS_H
