#pragma once
// Makes the small visual components (app/visuals/) nameable as a "class" in battle content
// (content/formats/units.md), so a designer can put a spinner, a depth follower or a timed
// hide on any object of an effect, a unit or a statue. Call it before battle content is read;
// calling it again changes nothing.
#include <string>
#include <vector>

class VisualKinds {
public:
    static void Register();
    // The names Register makes known, for tests and docs.
    static std::vector<std::string> Names();
};
