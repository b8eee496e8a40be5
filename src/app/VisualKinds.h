#pragma once
// Makes the small visual components (app/visuals/) nameable as a "class" in battle content
// (content/formats/units.md) and in a screen element's "components" (content/formats/ui.md),
// so a designer can put a spinner, a depth follower, drifting clouds or a timed hide on any
// object of an effect, a unit, a statue or a screen. Call it before content is read; calling
// it again changes nothing.
#include <string>
#include <vector>

class VisualKinds {
public:
    static void Register();
    // The names Register makes known, for tests and docs.
    static std::vector<std::string> Names();
};
