#pragma once
// One posable instance of a SkeletonData: bones, slots, the current skin, and where the
// skeleton stands (position, scale, horizontal mirror for facing).
#include <memory>
#include <string_view>
#include <vector>

#include "platform/skeleton/Bone.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/Slot.h"
#include "platform/skeleton/VisibleAttachment.h"

namespace engine {

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);
    // Bones and slots point at each other: a skeleton moves but is not copied. A move lays
    // what an animation state owes first, as the state owes the skeleton at its old place.
    Skeleton(const Skeleton&) = delete;
    Skeleton& operator=(const Skeleton&) = delete;
    Skeleton(Skeleton&& other) noexcept;
    Skeleton& operator=(Skeleton&& other) noexcept;
    ~Skeleton();

    // Lays the pose an animation state owes this skeleton, if any (reading or writing a bone's
    // pose or a slot's colour does it too).
    void Settle() { pose->Settle(); }
    // From now until settled, `debt` is laid before the skeleton is read; null forgets a debt.
    void Owe(OwedPose* debt) { pose->owed = debt; }

    const SkeletonData& Data() const { return *data; }
    const std::shared_ptr<const SkeletonData>& SharedData() const { return data; }

    std::vector<Bone>& Bones() { return bones; }
    const std::vector<Bone>& Bones() const { return bones; }
    // In draw order.
    std::vector<Slot>& Slots() { return slots; }
    const std::vector<Slot>& Slots() const { return slots; }
    Bone* FindBone(std::string_view name);
    const Bone* FindBone(std::string_view name) const;
    Slot* FindSlot(std::string_view name);
    const Slot* FindSlot(std::string_view name) const;

    void SetToSetupPose();
    void SetBonesToSetupPose();
    // Setup colours and setup attachments, looked up in the current skin.
    void SetSlotsToSetupPose();

    // An unknown name selects the default skin and returns false. Slots showing an attachment
    // switch to the new skin's attachment of the same name when it has one.
    bool SetSkin(std::string_view name);
    const Skin& GetSkin() const { return *skin; }
    // The current skin's attachment, else the default skin's; null when neither has one.
    const Attachment* GetAttachment(int slot, int key) const;
    const Attachment* GetAttachment(std::string_view slot, std::string_view name) const;
    // An empty name clears the slot. False, changing nothing, for an unknown slot or an
    // attachment neither skin has.
    bool SetAttachment(std::string_view slot, std::string_view name);
    void SetAttachmentKey(int slot, int key);

    Vec2 Position() const { return position; }
    void SetPosition(Vec2 value);
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 value);
    // Mirrors the skeleton around its position (a unit facing left).
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value);
    // The skeleton's own transform: position, scale and mirror.
    WorldTransform RootTransform() const;

    // Calls visit(const VisibleAttachment&) for each slot, in draw order, that shows an
    // attachment with a colour alpha above 0.
    template <typename Visit>
    void ForEachVisibleAttachment(Visit&& visit) const {
        for (const Slot& slot : slots) {
            const Attachment* attachment = slot.GetAttachment();
            if (!attachment || slot.GetColor().a <= 0) continue;
            visit(VisibleAttachment{attachment, &slot, slot.GetBone().World() * attachment->ToBone(),
                                    slot.GetColor()});
        }
    }

private:
    void Moved();

    std::shared_ptr<const SkeletonData> data;
    // On the heap, so the bones keep pointing at it when the skeleton moves.
    std::unique_ptr<PoseVersion> pose = std::make_unique<PoseVersion>();
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    const Skin* skin;
    Vec2 position;
    Vec2 scale{1, 1};
    bool flipX = false;
};

}  // namespace engine
