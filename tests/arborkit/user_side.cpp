/*
 * Events become strings so tests can compare them as lists: ev writes an expected event, and
 * describe writes an arriving one from its argument type. Recorder::Handle appends each
 * description and then runs the test's reaction. UserInput subscribes one recorder to the tree
 * when it is built.
 */
#include "user_side.h"

namespace arborkit_test {

using namespace ArborkitLib;

// ev(7, {1, 2}) gives "7(1,2)"; ev(6) gives "6".
std::string ev(int type, std::initializer_list<std::int32_t> fields) {
    std::string out = std::to_string(type);
    if (fields.size() == 0) return out;
    char separator = '(';
    for (std::int32_t field : fields) {
        out += separator;
        out += std::to_string(field);
        separator = ',';
    }
    out += ')';
    return out;
}

std::string describe(TreeEventType type, const EventArgs* data) {
    const int t = static_cast<int>(type);
    // The first argument type that matches decides which fields are written, in this order of
    // checks.
    if (auto* a = dynamic_cast<const CellRightClickArgs*>(data)) {
        return ev(t, {a->x, a->y, static_cast<std::int32_t>(a->button), a->nodeId, a->columnIndex});
    }
    if (auto* b = dynamic_cast<const CellLeftDoubleClickArgs*>(data)) {
        return ev(t, {b->x, b->y, b->nodeId, b->columnIndex});
    }
    if (auto* m = dynamic_cast<const MousePositionArgs*>(data)) return ev(t, {m->x, m->y});
    if (auto* c = dynamic_cast<const CellPositionArgs*>(data)) return ev(t, {c->row, c->column});
    if (auto* e = dynamic_cast<const ExpandCollapseArgs*>(data)) return ev(t, {e->nodeId});
    // An unrecognised argument type gives "(?)", so it matches no expected event.
    return data == nullptr ? ev(t) : ev(t) + "(?)";
}

void Recorder::Handle(void* target, IntPtr, TreeEventType type,
                      const std::shared_ptr<EventArgs>& data) {
    auto* self = static_cast<Recorder*>(target);
    self->events.push_back(describe(type, data.get()));
    // The reaction runs after the event is recorded, so an event that disposes the control or
    // throws still appears.
    if (self->reaction) self->reaction(type);
}

UserInput::UserInput() : window(windowOf(tree)) {
    tree.Events().Add(TreeEventHandler(recorder, &Recorder::Handle));
}

} // namespace arborkit_test
