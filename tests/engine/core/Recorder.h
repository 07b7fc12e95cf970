#pragma once
// A behaviour that writes every life-cycle call it gets, with the frame, into
// a shared journal: "A.Awake@0".

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace engine::test {

struct Journal {
    std::vector<std::string> lines;
    void Write(const std::string& line) { lines.push_back(line); }
    // Lines that contain the fragment, in order.
    std::vector<std::string> With(const std::string& fragment) const {
        std::vector<std::string> out;
        for (const auto& l : lines)
            if (l.find(fragment) != std::string::npos) out.push_back(l);
        return out;
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }
};

inline Journal& journal() {
    static Journal j;
    return j;
}

class Recorder : public Behaviour {
public:
    std::string label;  // defaults to the object's name
    bool recordUpdates = true;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        if (recordUpdates) Note("Update");
    }
    void LateUpdate() override {
        if (recordUpdates) Note("LateUpdate");
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) {
        std::string who = label.empty() ? gameObjectName() : label;
        journal().Write(who + "." + what + "@" + std::to_string(Time::frame()));
    }
};

}  // namespace engine::test
