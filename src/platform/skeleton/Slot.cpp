/*
 * Sets a slot's shown attachment together with its key, finding the key by name when the caller
 * gives none.
 */
#include "platform/skeleton/Slot.h"

namespace engine {

Slot::Slot(const SlotData& data_, Bone& bone_) : data(&data_), bone(&bone_), color(data_.color) {}

void Slot::SetAttachment(const Attachment* value) {
    // Stays -1 for null or a name outside the slot's list.
    int key = -1;
    if (value) {
        const auto& names = data->attachmentNames;
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == value->Name()) key = static_cast<int>(i);
        }
    }
    SetAttachment(value, key);
}

void Slot::SetAttachment(const Attachment* value, int key) {
    attachment = value;
    attachmentKey = key;
}

}  // namespace engine
