#pragma once
// Named animation events ("Hit", "Mine", "Sound") and the keys that raise them.
#include <string>

namespace engine {

// An event a skeleton declares, with the payload its keys take unless they give their own.
struct EventData {
    std::string name;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// One key of an animation's event timeline.
struct Event {
    const EventData* data = nullptr;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;

    const std::string& Name() const { return data->name; }
};

}  // namespace engine
