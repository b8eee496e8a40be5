/*
 * Builds bones and slots from shared data and keeps what they show in step with skin, setup pose
 * and placement. Names are resolved to indices through the data, and attachment changes made here
 * end in SetAttachmentKey. Placement changes go through Moved, which makes the bones' cached world
 * transforms stale.
 */
#include "platform/skeleton/Skeleton.h"

namespace engine {

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data_) : data(std::move(data_)), skin(&data->DefaultSkin()) {
    Moved();
    // Bones take pointers to earlier elements and slots refer to bones, so the vector must not
    // reallocate while it fills.
    bones.reserve(data->Bones().size());
    for (const BoneData& bone : data->Bones()) {
        bones.emplace_back(bone, bone.parent >= 0 ? &bones[bone.parent] : nullptr, *pose);
    }
    slots.reserve(data->Slots().size());
    for (const SlotData& slot : data->Slots()) slots.emplace_back(slot, bones[slot.bone]);
    // Needs the slots in place and the skin already chosen, since setup attachments are looked up
    // in it.
    SetSlotsToSetupPose();
}

Skeleton::Skeleton(Skeleton&& other) noexcept
    : data((other.Settle(), std::move(other.data))), pose(std::move(other.pose)), bones(std::move(other.bones)),
      slots(std::move(other.slots)), skin(other.skin), position(other.position), scale(other.scale),
      flipX(other.flipX) {}

Skeleton& Skeleton::operator=(Skeleton&& other) noexcept {
    // The old PoseVersion is destroyed below, so its debt is paid now; a moved-from target has
    // none to pay.
    if (pose) Settle();
    other.Settle();
    data = std::move(other.data);
    pose = std::move(other.pose);
    bones = std::move(other.bones);
    slots = std::move(other.slots);
    skin = other.skin;
    position = other.position;
    scale = other.scale;
    flipX = other.flipX;
    return *this;
}

// A moved-from skeleton has no pose version left.
Skeleton::~Skeleton() {
    // Forget, not Settle: the bones are going away, and the state must not lay a pose on them
    // later.
    if (pose && pose->owed) pose->owed->Forget();
}

Bone* Skeleton::FindBone(std::string_view name) {
    int index = data->FindBone(name);
    return index < 0 ? nullptr : &bones[index];
}

const Bone* Skeleton::FindBone(std::string_view name) const {
    int index = data->FindBone(name);
    return index < 0 ? nullptr : &bones[index];
}

Slot* Skeleton::FindSlot(std::string_view name) {
    int index = data->FindSlot(name);
    return index < 0 ? nullptr : &slots[index];
}

const Slot* Skeleton::FindSlot(std::string_view name) const {
    int index = data->FindSlot(name);
    return index < 0 ? nullptr : &slots[index];
}

void Skeleton::SetToSetupPose() {
    SetBonesToSetupPose();
    SetSlotsToSetupPose();
}

void Skeleton::SetBonesToSetupPose() {
    // This also drops rotation overrides set by hand.
    for (Bone& bone : bones) bone.SetToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (Slot& slot : slots) {
        slot.SetColor(slot.Data().color);
        SetAttachmentKey(slot.Data().index, slot.Data().setupAttachment);
    }
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* found = data->FindSkin(name);
    // An unknown name still changes the skin, to the default one, and the slots below are
    // refreshed either way.
    skin = found ? found : &data->DefaultSkin();
    for (Slot& slot : slots) {
        // The key is an index into the slot's names, not a skin's, so it stays valid across skins.
        if (slot.AttachmentKey() >= 0) SetAttachmentKey(slot.Data().index, slot.AttachmentKey());
    }
    return found != nullptr;
}

const Attachment* Skeleton::GetAttachment(int slot, int key) const {
    if (const Attachment* attachment = skin->Find(slot, key)) return attachment;
    return data->DefaultSkin().Find(slot, key);
}

const Attachment* Skeleton::GetAttachment(std::string_view slot, std::string_view name) const {
    int slotIndex = data->FindSlot(slot);
    // Unknown names arrive as -1, so the result then rests on how Skin::Find answers negative
    // indices.
    return GetAttachment(slotIndex, data->FindAttachmentKey(slotIndex, name));
}

bool Skeleton::SetAttachment(std::string_view slot, std::string_view name) {
    int slotIndex = data->FindSlot(slot);
    if (slotIndex < 0) return false;
    if (name.empty()) {
        SetAttachmentKey(slotIndex, -1);
        return true;
    }
    int key = data->FindAttachmentKey(slotIndex, name);
    // Checked before anything is written, so a failed call leaves the slot as it was.
    if (!GetAttachment(slotIndex, key)) return false;
    SetAttachmentKey(slotIndex, key);
    return true;
}

void Skeleton::SetAttachmentKey(int slot, int key) {
    // The slot index is not range-checked; callers must pass a valid one. The key is handed on
    // even when the lookup finds nothing.
    slots[slot].SetAttachment(key < 0 ? nullptr : GetAttachment(slot, key), key);
}

void Skeleton::SetPosition(Vec2 value) {
    position = value;
    Moved();
}

void Skeleton::SetScale(Vec2 value) {
    scale = value;
    Moved();
}

void Skeleton::SetFlipX(bool value) {
    flipX = value;
    Moved();
}

// Both steps belong together: without the new count, bones would go on returning world transforms
// made from the old root. An owed pose can stay owed, as it doesn't touch the root.
void Skeleton::Moved() {
    pose->root = RootTransform();
    ++pose->count;
}

WorldTransform Skeleton::RootTransform() const {
    // Unturned: a cosine of 1 and a sine of 0 spare the trigonometry.
    return WorldTransform::FromPose(position, 1.0f, 0.0f, {flipX ? -scale.x : scale.x, scale.y});
}

}  // namespace engine
