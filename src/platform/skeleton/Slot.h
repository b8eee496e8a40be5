#pragma once
// A slot of one skeleton: what it shows now and in which colour.
#include <string>

#include "platform/Math.h"
#include "platform/skeleton/Attachment.h"
#include "platform/skeleton/Bone.h"
#include "platform/skeleton/SlotData.h"

namespace engine {

class Slot {
public:
    Slot(const SlotData& data, Bone& bone);

    const SlotData& Data() const { return *data; }
    const std::string& Name() const { return data->name; }
    Bone& GetBone() const { return *bone; }

    const Color& GetColor() const {
        bone->SettlePose();
        return color;
    }
    void SetColor(Color value) {
        bone->SettlePose();
        color = value;
    }

    // Null when the slot shows nothing, or when the current skin lacks its attachment.
    const Attachment* GetAttachment() const { return attachment; }
    // The shown attachment's key in the slot's attachment names; -1 for nothing.
    int AttachmentKey() const { return attachmentKey; }
    // Shows an attachment taken from this slot earlier (a weapon put back in the hand), or
    // nothing for null.
    void SetAttachment(const Attachment* value);
    void SetAttachment(const Attachment* value, int key);

private:
    const SlotData* data;
    Bone* bone;
    Color color;
    const Attachment* attachment = nullptr;
    int attachmentKey = -1;
};

}  // namespace engine
