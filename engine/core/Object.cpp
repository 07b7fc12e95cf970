#include "engine/core/Object.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

namespace {
struct SlotState {
    std::vector<ObjectSlots::Slot> slots;
    std::vector<uint32_t> free;
};

// Never destroyed: objects still alive at exit (a test that kept them) are
// released by static destructors that run in no fixed order, and each of
// them still frees its slot.
SlotState& ObjectGlobals() {
    static auto* state = new SlotState;
    return *state;
}
}  // namespace

Object::Object() {
    auto& state = ObjectGlobals();
    if (!state.free.empty()) {
        m_slot = state.free.back();
        state.free.pop_back();
    } else {
        m_slot = static_cast<uint32_t>(state.slots.size());
        state.slots.push_back({});
        ObjectSlots::s_table = state.slots.data();
        ObjectSlots::s_size = static_cast<uint32_t>(state.slots.size());
    }
    state.slots[m_slot].target = this;
}

Object::~Object() {
    auto& state = ObjectGlobals();
    auto& slot = state.slots[m_slot];
    slot.target = nullptr;
    // A new generation for the next owner of the slot; 0 stays "empty".
    if (++slot.generation == 0) slot.generation = 1;
    state.free.push_back(m_slot);
}

void ObjectSlots::MarkDead(Object& object) {
    ObjectGlobals().slots[object.m_slot].target = nullptr;
}

void ObjectSlots::ThrowNull(const char* typeName) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(typeName, nullptr, nullptr, &status),
                                                    std::free);
    std::string name = status == 0 && readable ? readable.get() : typeName;
    std::string message = "NullRef: the " + name + " is destroyed or was never set";
    Log::Error(message);
    throw NullRef(message);
}

}  // namespace engine
