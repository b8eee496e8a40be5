#pragma once
// Small helpers every battle rule reads the same way.
#include <algorithm>
#include <string>
#include <vector>

#include "platform/Time.h"

// Game time as the rules store and compare it: seconds of the scaled clock.
inline float Now() { return static_cast<float>(engine::Time::time()); }

// Whether a template's list of names (animations, attachments) holds this one.
inline bool Contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}
