/*
 * Turns a skeleton's JSON into a SkeletonData, checking fields and resolving names to indexes as
 * it goes. The public entry points all end in ReadJson, which runs one short-lived reader whose
 * data member the sections fill in turn. The order is fixed: slots look up bones, skins look up
 * slots, and animations look up bones, slots, attachment names and events. Bone keys take a quick
 * path that answers with true or false, backed by a slower one that reports errors. Each animation
 * passes one running lastKey through its timeline readers to settle its length.
 */
#include "platform/skeleton/SkeletonJson.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/render/VectorShapeReader.h"

namespace engine {

namespace {

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

Curve ReadCurve(const ContentReader& key) {
    // A key without a curve is linear. The match is exact, so "Linear" throws.
    std::string curve = key.String("curve", "linear");
    if (curve == "linear") return Curve::LINEAR;
    if (curve == "stepped") return Curve::STEPPED;
    throw key.Error("curve", "expected \"linear\" or \"stepped\", got " + Quoted(curve));
}

// A key's time within an animation's length.
float ReadTime(const ContentReader& key) {
    float time = key.Float("time", 0);
    if (time < 0) throw key.Error("time", "must not be negative");
    if (time > SkeletonJson::MAX_SECONDS) throw key.Error("time", ContentReader::RangeProblem(0.0f, SkeletonJson::MAX_SECONDS));
    return time;
}

// Reads a key's time and checks that the keys of one timeline come in time order.
float ReadKeyTime(const ContentReader& key, float previous, float& lastKey) {
    float time = ReadTime(key);
    // Equal times pass, so two keys may share a moment: 0.5 after 0.5 is accepted, 0.2 after 0.5
    // throws.
    if (time < previous) throw key.Error("time", "keys must be in time order");
    lastKey = std::max(lastKey, time);
    return time;
}

std::vector<ContentReader> RequireKeys(const ContentReader& node, std::string_view field) {
    auto keys = node.RequireArray(field);
    if (keys.empty()) throw node.Error(field, "needs at least one key");
    return keys;
}

// These are also the field names ReadBoneTimelines allows under a bone, so a new property has to
// be added here, in that list and in the loop there.
const char* BoneKeysField(BoneTimeline::Property property) {
    return property == BoneTimeline::Property::ROTATE ? "rotate"
           : property == BoneTimeline::Property::TRANSLATE ? "translate" : "scale";
}

// Bone keys are most of a skeleton file, and a reader with its own path for each key costs more
// than the key. Well-formed keys are read straight from the JSON; at the first thing that is not
// plainly right, the caller reads the keys again through ContentReader, which names the fault.
bool ReadPlainFloat(const nlohmann::json& value, float& out) {
    // Integers count as numbers here, so "angle": 90 is read as 90.0.
    if (!value.is_number()) return false;
    // As ContentReader converts: through double, so both readers give the same float.
    double number = value.get<double>();
    // Has to come before the cast, because converting a double outside float's range is undefined;
    // 1e39 is refused here.
    if (std::fabs(number) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(number);
    return true;
}

bool ReadPlainCurve(const nlohmann::json& value, Curve& out) {
    if (!value.is_string()) return false;
    const std::string& curve = value.get_ref<const std::string&>();
    if (curve != "linear" && curve != "stepped") return false;
    out = curve == "linear" ? Curve::LINEAR : Curve::STEPPED;
    return true;
}

// One pass over the key's fields, each one known to the property.
bool ReadPlainBoneKey(const nlohmann::json& key, BoneTimeline::Property property, float previous,
                      BoneTimeline::Key& out) {
    if (!key.is_object()) return false;
    const bool rotate = property == BoneTimeline::Property::ROTATE;
    const float neutral = property == BoneTimeline::Property::SCALE ? 1 : 0;
    // Fields the key lacks keep these values, which match the defaults of ReadCheckedBoneKeys. A
    // scale key with only "x": 2 gives (2, 1), a translate key gives (2, 0).
    out.value = rotate ? Vec2{0, 0} : Vec2{neutral, neutral};
    for (const auto& [name, value] : key.get_ref<const nlohmann::json::object_t&>()) {
        // The property decides which names count: "angle" in a translate key falls through to
        // false, as does a misspelt name, and the slower reader then meets the same field in its
        // AllowOnly check.
        bool read = name == "time"                ? ReadPlainFloat(value, out.time)
                    : name == "curve"             ? ReadPlainCurve(value, out.curve)
                    : rotate && name == "angle"   ? ReadPlainFloat(value, out.value.x)
                    : !rotate && name == "x"      ? ReadPlainFloat(value, out.value.x)
                    : !rotate && name == "y"      ? ReadPlainFloat(value, out.value.y)
                                                  : false;
        if (!read) return false;
    }
    // The limits of ReadTime and ReadKeyTime, answered with false instead of an exception. They
    // must stay alike, or a key could be taken here that the slower reader rejects.
    return out.time >= 0 && out.time <= SkeletonJson::MAX_SECONDS && out.time >= previous;
}

// Returns false without throwing for a missing, empty or malformed list. keys may then hold the
// ones before the bad key, and lastKey may have been raised by them, so after false the caller
// must not use keys.
bool ReadPlainBoneKeys(const nlohmann::json& node, BoneTimeline::Property property,
                       std::vector<BoneTimeline::Key>& keys, float& lastKey) {
    if (!node.is_object()) return false;
    auto found = node.find(BoneKeysField(property));
    if (found == node.end() || !found->is_array() || found->empty()) return false;
    keys.reserve(found->size());
    for (const nlohmann::json& key : *found) {
        BoneTimeline::Key read;
        if (!ReadPlainBoneKey(key, property, keys.empty() ? 0 : keys.back().time, read)) return false;
        lastKey = std::max(lastKey, read.time);
        keys.push_back(read);
    }
    return true;
}

// Reads the same keys as ReadPlainBoneKeys but throws at the first fault. A change to the allowed
// fields, defaults or limits has to be made in both, or the result would depend on which path read
// the key.
std::vector<BoneTimeline::Key> ReadCheckedBoneKeys(const ContentReader& node, BoneTimeline::Property property,
                                                   float& lastKey) {
    std::vector<BoneTimeline::Key> keys;
    const char* field = BoneKeysField(property);
    float neutral = property == BoneTimeline::Property::SCALE ? 1 : 0;
    for (const ContentReader& key : RequireKeys(node, field)) {
        BoneTimeline::Key read;
        if (property == BoneTimeline::Property::ROTATE) {
            key.AllowOnly({"time", "angle", "curve"});
            // A rotation is one number, kept in x with y left at 0; the quick path stores it the
            // same way.
            read.value = {key.Float("angle", 0), 0};
        } else {
            key.AllowOnly({"time", "x", "y", "curve"});
            read.value = {key.Float("x", neutral), key.Float("y", neutral)};
        }
        read.time = ReadKeyTime(key, keys.empty() ? 0 : keys.back().time, lastKey);
        read.curve = ReadCurve(key);
        keys.push_back(read);
    }
    return keys;
}

std::vector<BoneTimeline::Key> ReadBoneKeys(const ContentReader& node, BoneTimeline::Property property,
                                            float& lastKey) {
    std::vector<BoneTimeline::Key> keys;
    // A failed first try is thrown away whole: the second reader fills its own list from the first
    // key. lastKey needs no rollback, since it can only have been raised by times that the second
    // reader meets again.
    if (ReadPlainBoneKeys(node.Json(), property, keys, lastKey)) return keys;
    return ReadCheckedBoneKeys(node, property, lastKey);
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonJson::ReadFile(const std::string& path) {
    return ReadJson(ContentReader::ReadFile(path, path), path);
}

std::shared_ptr<SkeletonData> SkeletonJson::ReadText(std::string_view text, const std::string& file) {
    return ReadJson(ContentReader::Parse(std::string(text), file), file);
}

// Each call builds its own reader, so nothing carries over between files. If a section throws, the
// half-filled data goes with the reader and the caller gets no partial skeleton.
std::shared_ptr<SkeletonData> SkeletonJson::ReadJson(const nlohmann::json& json, const std::string& file) {
    SkeletonJson reader;
    reader.Read(ContentReader(json, file));
    return std::move(reader.data);
}

void SkeletonJson::Read(const ContentReader& root) {
    root.AllowOnly({"bones", "slots", "skins", "events", "animations"});
    ReadBones(root);
    ReadSlots(root);
    ReadSkins(root);
    // Slots name attachments that the skins define, so those names can be looked up only now.
    ResolveSetupAttachments();
    ReadEvents(root);
    ReadAnimations(root);
}

void SkeletonJson::ReadBones(const ContentReader& root) {
    auto bones = root.RequireArray("bones");
    if (bones.empty()) throw root.Error("bones", "needs at least one bone");
    for (const ContentReader& node : bones) {
        node.AllowOnly({"name", "parent", "length", "x", "y", "rotation", "scaleX", "scaleY"});
        BoneData bone;
        bone.name = node.RequireString("name");
        if (bone.name.empty()) throw node.Error("name", "must not be empty");
        if (data->FindBone(bone.name) >= 0) throw node.Error("name", "another bone is named " + Quoted(bone.name));
        if (node.Has("parent")) {
            std::string parent = node.RequireString("parent");
            // Looked up before this bone is added, so a bone can find neither itself nor a later
            // one, and parent links cannot form a loop.
            bone.parent = data->FindBone(parent);
            if (bone.parent < 0) {
                throw node.Error("parent", "no earlier bone is named " + Quoted(parent) +
                                               " (parents come before their children)");
            }
        }
        bone.length = node.Float("length", 0);
        if (bone.length < 0) throw node.Error("length", "must not be negative");
        bone.setup.position = {node.Float("x", 0), node.Float("y", 0)};
        bone.setup.rotation = node.Float("rotation", 0);
        bone.setup.scale = {node.Float("scaleX", 1), node.Float("scaleY", 1)};
        data->AddBone(std::move(bone));
    }
}

void SkeletonJson::ReadSlots(const ContentReader& root) {
    for (const ContentReader& node : root.Array("slots")) {
        node.AllowOnly({"name", "bone", "color", "attachment"});
        SlotData slot;
        slot.name = node.RequireString("name");
        if (slot.name.empty()) throw node.Error("name", "must not be empty");
        if (data->FindSlot(slot.name) >= 0) throw node.Error("name", "another slot is named " + Quoted(slot.name));
        std::string bone = node.RequireString("bone");
        slot.bone = data->FindBone(bone);
        if (slot.bone < 0) throw node.Error("bone", "unknown bone " + Quoted(bone));
        slot.color = node.Color("color", Color{});
        std::string attachment = node.String("attachment", "");
        int index = data->AddSlot(std::move(slot));
        // The node is kept with the name so that a failed lookup in ResolveSetupAttachments can
        // still point at this slot's "attachment" field.
        if (!attachment.empty()) setupAttachments.push_back({index, attachment, node});
    }
}

void SkeletonJson::ReadSkins(const ContentReader& root) {
    const ContentReader skins = root.Child("skins");
    for (const std::string& skinName : skins.Keys()) {
        Skin& skin = data->AddSkin(skinName);
        const ContentReader skinNode = skins.Child(skinName);
        for (const std::string& slotName : skinNode.Keys()) {
            int slot = data->FindSlot(slotName);
            if (slot < 0) throw skinNode.Error(slotName, "unknown slot " + Quoted(slotName));
            const ContentReader slotNode = skinNode.Child(slotName);
            for (const std::string& name : slotNode.Keys()) {
                // The key belongs to the slot, not to the skin, so a timeline can store one number
                // and have it looked up in whichever skin is current.
                int key = data->AddAttachmentName(slot, name);
                skin.Add(slot, key, ReadAttachment(name, slotNode.Child(name)));
            }
        }
    }
}

// A name counts if some skin defines it for this slot, so it may still be absent from a particular
// skin.
void SkeletonJson::ResolveSetupAttachments() {
    for (const SetupAttachment& setup : setupAttachments) {
        int key = data->FindAttachmentKey(setup.slot, setup.name);
        if (key < 0) {
            throw setup.node.Error("attachment", "no skin has an attachment " + Quoted(setup.name) +
                                                     " for this slot");
        }
        data->SetSetupAttachment(setup.slot, key);
    }
}

// The pose fields and the shapes share one node, so AllowOnly has to list "shapes" too. Missing
// pose fields leave the attachment unmoved, unturned and unscaled.
std::unique_ptr<Attachment> SkeletonJson::ReadAttachment(const std::string& name, const ContentReader& node) const {
    node.AllowOnly({"x", "y", "rotation", "scaleX", "scaleY", "shapes"});
    BonePose offset;
    offset.position = {node.Float("x", 0), node.Float("y", 0)};
    offset.rotation = node.Float("rotation", 0);
    offset.scale = {node.Float("scaleX", 1), node.Float("scaleY", 1)};
    return std::make_unique<Attachment>(name, offset, VectorShapeReader::Read(node, "shapes"));
}

// The values declared here are defaults: ReadEventKeys falls back on them for each field a key
// leaves out.
void SkeletonJson::ReadEvents(const ContentReader& root) {
    const ContentReader events = root.Child("events");
    for (const std::string& name : events.Keys()) {
        const ContentReader node = events.Child(name);
        node.AllowOnly({"int", "float", "string"});
        data->AddEvent({name, node.Int("int", 0), node.Float("float", 0), node.String("string", "")});
    }
}

void SkeletonJson::ReadAnimations(const ContentReader& root) {
    const ContentReader animations = root.Child("animations");
    for (const std::string& name : animations.Keys())
        data->AddAnimation(ReadAnimation(name, animations.Child(name)));
}

Animation SkeletonJson::ReadAnimation(const std::string& name, const ContentReader& node) const {
    node.AllowOnly({"duration", "bones", "slots", "events"});
    // Raised by the three readers below, so all of them must run before the duration is read. With
    // a last rotate key at 1.2, a colour key at 0.8 and an event at 1.5 it ends as 1.5.
    float lastKey = 0;
    std::vector<BoneTimeline> bones;
    ReadBoneTimelines(node, bones, lastKey);
    std::vector<AttachmentTimeline> attachments;
    std::vector<ColorTimeline> colors;
    ReadSlotTimelines(node, attachments, colors, lastKey);
    EventTimeline events = ReadEventKeys(node, lastKey);
    // Without a duration the animation ends at its last key, and with no keys it is 0, a pose. The
    // default goes through the same checks: a single key at 0.0005 gives a length under
    // MIN_DURATION and throws.
    float duration = node.Float("duration", lastKey);
    // Also catches a negative duration, since lastKey is at least 0. With lastKey at 1.5, a
    // duration of 1.4 throws and 2 leaves half a second after the last key.
    if (duration < lastKey) {
        throw node.Error("duration", "ends before the last key at " + std::to_string(lastKey) + " s");
    }
    // A loop far shorter than a frame would repeat many times a frame; a pose has no length.
    if (duration > 0 && (duration < MIN_DURATION || duration > MAX_SECONDS))
        throw node.Error("duration", "is 0 for a pose, else " + ContentReader::RangeProblem(MIN_DURATION, MAX_SECONDS));
    return Animation(name, duration, std::move(bones), std::move(attachments), std::move(colors), std::move(events));
}

void SkeletonJson::ReadBoneTimelines(const ContentReader& node, std::vector<BoneTimeline>& out,
                                     float& lastKey) const {
    using Property = BoneTimeline::Property;
    const ContentReader bones = node.Child("bones");
    for (const std::string& boneName : bones.Keys()) {
        int bone = data->FindBone(boneName);
        if (bone < 0) throw bones.Error(boneName, "unknown bone " + Quoted(boneName));
        const ContentReader timelines = bones.Child(boneName);
        timelines.AllowOnly({"rotate", "translate", "scale"});
        for (Property property : {Property::ROTATE, Property::TRANSLATE, Property::SCALE}) {
            if (timelines.Has(BoneKeysField(property))) out.emplace_back(property, bone, ReadBoneKeys(timelines, property, lastKey));
        }
    }
}

void SkeletonJson::ReadSlotTimelines(const ContentReader& node, std::vector<AttachmentTimeline>& attachments,
                                     std::vector<ColorTimeline>& colors, float& lastKey) const {
    const ContentReader slots = node.Child("slots");
    for (const std::string& slotName : slots.Keys()) {
        int slot = data->FindSlot(slotName);
        if (slot < 0) throw slots.Error(slotName, "unknown slot " + Quoted(slotName));
        const ContentReader timelines = slots.Child(slotName);
        timelines.AllowOnly({"attachment", "color"});
        if (timelines.Has("attachment")) {
            std::vector<AttachmentTimeline::Key> keys;
            for (const ContentReader& key : RequireKeys(timelines, "attachment")) {
                key.AllowOnly({"time", "name"});
                AttachmentTimeline::Key read;
                read.time = ReadKeyTime(key, keys.empty() ? 0 : keys.back().time, lastKey);
                if (!key.Has("name")) throw key.Error("name", "is required (an attachment name, or null)");
                // Null is a valid value that names no attachment, and read.attachment then keeps
                // its initial value. Leaving the field out is an error, so a forgotten name is not
                // mistaken for null.
                if (!key.Json().at("name").is_null()) {
                    std::string name = key.RequireString("name");
                    read.attachment = data->FindAttachmentKey(slot, name);
                    if (read.attachment < 0) {
                        throw key.Error("name", "no skin has an attachment " + Quoted(name) + " for slot " +
                                                    Quoted(slotName));
                    }
                }
                keys.push_back(read);
            }
            attachments.emplace_back(slot, std::move(keys));
        }
        if (timelines.Has("color")) {
            std::vector<ColorTimeline::Key> keys;
            for (const ContentReader& key : RequireKeys(timelines, "color")) {
                key.AllowOnly({"time", "color", "curve"});
                ColorTimeline::Key read;
                read.time = ReadKeyTime(key, keys.empty() ? 0 : keys.back().time, lastKey);
                read.color = key.RequireColor("color");
                read.curve = ReadCurve(key);
                keys.push_back(read);
            }
            colors.emplace_back(slot, std::move(keys));
        }
    }
}

// Event keys are checked for range but not for order, unlike the keys of the other timelines, and
// several may share a time.
EventTimeline SkeletonJson::ReadEventKeys(const ContentReader& node, float& lastKey) const {
    std::vector<Event> events;
    for (const ContentReader& key : node.Array("events")) {
        key.AllowOnly({"time", "name", "int", "float", "string"});
        std::string name = key.RequireString("name");
        const EventData* declared = data->FindEvent(name);
        if (!declared) throw key.Error("name", "unknown event " + Quoted(name) + " (declare it under \"events\")");
        float time = ReadTime(key);
        lastKey = std::max(lastKey, time);
        // An event declared with "int": 3 gives 3 unless the key has its own "int"; the float and
        // string fields fall back separately.
        events.push_back({declared, time, key.Int("int", declared->intValue), key.Float("float", declared->floatValue),
                          key.String("string", declared->stringValue)});
    }
    return EventTimeline(std::move(events));
}

}  // namespace engine
