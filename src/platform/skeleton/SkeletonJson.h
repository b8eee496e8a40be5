#pragma once
// Reads a skeleton file (content/skeletons/*.json; the format is content/formats/skeleton.md).
// Every fault (bad JSON, a wrong type, an unknown bone, slot, attachment or event, a misspelt
// field) throws a ContentError naming the file and the field.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render/VectorShape.h"
#include "platform/skeleton/SkeletonData.h"
#include "platform/skeleton/SkeletonJsonNode.h"

namespace engine {

class SkeletonJson {
public:
    static std::shared_ptr<SkeletonData> ReadFile(const std::string& path);
    // `file` names the text in errors.
    static std::shared_ptr<SkeletonData> ReadText(std::string_view text, const std::string& file);

private:
    struct SetupAttachment {
        int slot;
        std::string name;
        SkeletonJsonNode node;
    };

    SkeletonJson() = default;

    std::shared_ptr<SkeletonData> data = std::make_shared<SkeletonData>();
    std::vector<SetupAttachment> setupAttachments;

    void Read(const SkeletonJsonNode& root);
    void ReadBones(const SkeletonJsonNode& root);
    void ReadSlots(const SkeletonJsonNode& root);
    void ReadSkins(const SkeletonJsonNode& root);
    void ResolveSetupAttachments();
    std::unique_ptr<Attachment> ReadAttachment(const std::string& name, const SkeletonJsonNode& node) const;
    VectorPrimitive ReadShape(const SkeletonJsonNode& node) const;
    void ReadEvents(const SkeletonJsonNode& root);
    void ReadAnimations(const SkeletonJsonNode& root);
    Animation ReadAnimation(const std::string& name, const SkeletonJsonNode& node) const;
    void ReadBoneTimelines(const SkeletonJsonNode& node, std::vector<BoneTimeline>& out, float& lastKey) const;
    void ReadSlotTimelines(const SkeletonJsonNode& node, std::vector<AttachmentTimeline>& attachments,
                           std::vector<ColorTimeline>& colors, float& lastKey) const;
    EventTimeline ReadEventKeys(const SkeletonJsonNode& node, float& lastKey) const;
};

}  // namespace engine
