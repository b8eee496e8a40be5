#pragma once
// A named set of attachments per slot. A skeleton looks an attachment up in its current skin
// first and in the skeleton's "default" skin second, so a skin only lists what it changes.
#include <memory>
#include <string>
#include <vector>

#include "platform/skeleton/Attachment.h"

namespace engine {

class Skin {
public:
    explicit Skin(std::string name);

    const std::string& Name() const { return name; }
    // `key` is the attachment name's index in the slot's SlotData::attachmentNames. Replaces
    // what the skin had there.
    void Add(int slot, int key, std::unique_ptr<Attachment> attachment);
    // Null when the skin has nothing under that key.
    const Attachment* Find(int slot, int key) const;

private:
    std::string name;
    std::vector<std::vector<std::unique_ptr<Attachment>>> bySlot;
};

}  // namespace engine
