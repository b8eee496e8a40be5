#include "battle/AnimationNames.h"

#include "battle/RuleHelpers.h"
#include "platform/skeleton/Animation.h"

bool AnimationNames::Holds(const engine::Animation& animation) const {
    if (animation.NameKey() != askedKey) {
        askedKey = animation.NameKey();
        answer = Contains(names, animation.Name());
    }
    return answer;
}
