/*
 * Samples a slot's tint and blends it in by weight; unlike bone values, the keyed colours are
 * absolute and replace the setup colour.
 */
#include "platform/skeleton/ColorTimeline.h"

#include "platform/skeleton/Skeleton.h"

namespace engine {

ColorTimeline::ColorTimeline(int slot_, std::vector<Key> keys_) : slot(slot_), keys(std::move(keys_)) {}

Color ColorTimeline::ValueAt(float time) const {
    int index = KeyIndexAt(keys, time);
    if (index < 0) return keys.front().color;
    float t = SegmentFraction(keys, index, time);
    // Both stepped keys and the last key give t = 0, so keys[index + 1] is read just when it
    // exists.
    return t <= 0 ? keys[index].color : Color::Lerp(keys[index].color, keys[index + 1].color, t);
}

void ColorTimeline::Apply(Skeleton& skeleton, float time, float alpha, MixFrom from) const {
    if (alpha <= 0) return;
    Slot& target = skeleton.Slots()[slot];
    Color keyed = ValueAt(time);
    // Mixing from SETUP ignores the slot's present colour, so what earlier timelines wrote to it
    // is dropped.
    Color base = from == MixFrom::SETUP ? target.Data().color : target.GetColor();
    target.SetColor(alpha >= 1 ? keyed : Color::Lerp(base, keyed, alpha));
}

void ColorTimeline::ResetToSetup(Skeleton& skeleton) const {
    Slot& target = skeleton.Slots()[slot];
    target.SetColor(target.Data().color);
}

}  // namespace engine
