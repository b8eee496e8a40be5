#pragma once
// A template's list of animation names for one purpose (runs, stands, attacks, blocks...). Rules
// ask it many times a frame whether a track plays one of them, nearly always about the same
// animation as the time before, so the last answer is kept under the animation's name key
// (engine::Animation::NameKey): it holds for that very name, and changing the list forgets it.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/skeleton/Animation.h"

class AnimationNames {
public:
    AnimationNames() = default;
    AnimationNames(std::initializer_list<std::string> names_) : names(names_) {}
    explicit AnimationNames(std::vector<std::string> names_) : names(std::move(names_)) {}

    bool Holds(const engine::Animation& animation) const {
        return animation.NameKey() == askedKey ? answer : Ask(animation);
    }

    const std::vector<std::string>& Names() const { return names; }
    // For reading the list from content; the kept answer is forgotten.
    std::vector<std::string>& Edit() {
        askedKey = NONE;
        return names;
    }

    bool empty() const { return names.empty(); }
    size_t size() const { return names.size(); }
    const std::string& front() const { return names.front(); }
    const std::string& operator[](size_t index) const { return names[index]; }
    std::vector<std::string>::const_iterator begin() const { return names.begin(); }
    std::vector<std::string>::const_iterator end() const { return names.end(); }

private:
    static constexpr uint32_t NONE = 0;  // no animation has this key

    bool Ask(const engine::Animation& animation) const;

    std::vector<std::string> names;
    mutable uint32_t askedKey = NONE;
    mutable bool answer = false;
};
