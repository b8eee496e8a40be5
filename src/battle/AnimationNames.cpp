/*
 * A miss in Holds searches the names here and keeps key and answer together.
 */
#include "battle/AnimationNames.h"

#include "battle/RuleHelpers.h"

bool AnimationNames::Ask(const engine::Animation& animation) const {
    askedKey = animation.NameKey();
    answer = Contains(names, animation.Name());
    return answer;
}
