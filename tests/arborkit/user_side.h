// The events a control raises while its user acts, for the tests of the
// user's side: each event written as "type" or "type(field,field,...)".
#ifndef ARBORKIT_TESTS_USER_SIDE_H
#define ARBORKIT_TESTS_USER_SIDE_H

#include "small_tree.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace arborkit_test {

// One event as "type" or "type(field,field,...)".
std::string ev(int type, std::initializer_list<std::int32_t> fields = {});
// An event as it arrives, in the same form.
std::string describe(ArborkitLib::TreeEventType type, const ArborkitLib::EventArgs* data);

// What the handler sees, and what it may do while an event is raised.
struct Recorder {
    std::vector<std::string> events;
    std::function<void(ArborkitLib::TreeEventType)> reaction;

    static void Handle(void* target, ArborkitLib::IntPtr, ArborkitLib::TreeEventType type,
                       const std::shared_ptr<ArborkitLib::EventArgs>& data);
};

// The small tree, with a recorder subscribed to its events.
class UserInput : public SmallTree {
protected:
    UserInput();

    // The events the action raised.
    template <class Action> std::vector<std::string> eventsOf(Action&& action) {
        recorder->events.clear();
        action();
        return recorder->events;
    }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    HWND window;
};

} // namespace arborkit_test

#endif // ARBORKIT_TESTS_USER_SIDE_H
