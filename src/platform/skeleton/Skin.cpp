/*
 * Stores owned attachments in a table indexed by slot and then key, which grows as entries are
 * added and holds null in the gaps.
 */
#include "platform/skeleton/Skin.h"

namespace engine {

Skin::Skin(std::string name_) : name(std::move(name_)) {}

void Skin::Add(int slot, int key, std::unique_ptr<Attachment> attachment) {
    if (slot < 0 || key < 0) return;
    // Adding slot 3 to an empty skin makes four rows, the first three empty.
    if (static_cast<size_t>(slot) >= bySlot.size()) bySlot.resize(slot + 1);
    auto& keys = bySlot[slot];
    if (static_cast<size_t>(key) >= keys.size()) keys.resize(key + 1);
    keys[key] = std::move(attachment);
}

const Attachment* Skin::Find(int slot, int key) const {
    if (slot < 0 || key < 0 || static_cast<size_t>(slot) >= bySlot.size()) return nullptr;
    const auto& keys = bySlot[slot];
    return static_cast<size_t>(key) < keys.size() ? keys[key].get() : nullptr;
}

}  // namespace engine
