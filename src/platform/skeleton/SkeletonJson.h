#pragma once
// Reads a skeleton file (content/skeletons/*.json; the format is content/formats/skeleton.md).
// Every fault (bad JSON, a wrong type, an unknown bone, slot, attachment or event, a misspelt
// field) throws a ContentError naming the file and the field.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/ContentReader.h"
#include "platform/skeleton/SkeletonData.h"

namespace engine {

class SkeletonJson {
public:
    // An animation's length and its keys' times, in seconds.
    static constexpr float MAX_SECONDS = 3600;
    static constexpr float MIN_DURATION = 0.001f;

    static std::shared_ptr<SkeletonData> ReadFile(const std::string& path);
    // `file` names the text in errors.
    static std::shared_ptr<SkeletonData> ReadText(std::string_view text, const std::string& file);
    // From JSON already parsed (a cached resource), so the text is not parsed again.
    static std::shared_ptr<SkeletonData> ReadJson(const nlohmann::json& json, const std::string& file);

private:
    struct SetupAttachment {
        int slot;
        std::string name;
        ContentReader node;
    };

    SkeletonJson() = default;

    std::shared_ptr<SkeletonData> data = std::make_shared<SkeletonData>();
    std::vector<SetupAttachment> setupAttachments;

    void Read(const ContentReader& root);
    void ReadBones(const ContentReader& root);
    void ReadSlots(const ContentReader& root);
    void ReadSkins(const ContentReader& root);
    void ResolveSetupAttachments();
    std::unique_ptr<Attachment> ReadAttachment(const std::string& name, const ContentReader& node) const;
    void ReadEvents(const ContentReader& root);
    void ReadAnimations(const ContentReader& root);
    Animation ReadAnimation(const std::string& name, const ContentReader& node) const;
    void ReadBoneTimelines(const ContentReader& node, std::vector<BoneTimeline>& out, float& lastKey) const;
    void ReadSlotTimelines(const ContentReader& node, std::vector<AttachmentTimeline>& attachments,
                           std::vector<ColorTimeline>& colors, float& lastKey) const;
    EventTimeline ReadEventKeys(const ContentReader& node, float& lastKey) const;
};

}  // namespace engine
