/*
 * Turns a content record into a skin and answers questions about its slots and name. ReadContent
 * drives the reading: it fills the plain fields, hands the attachments to ReadAttachments and the
 * whole record to ReadPerks. SlotNames is the one list of slots, and GetAllSlotMappings and
 * AttachmentsOf pair it by index with the attachment members, so the three orders must agree. An
 * unknown slot or perk throws and leaves the skin partly filled.
 */
#include "economy/core/Skin.h"

#include <cctype>
#include <sstream>

#include "platform/ContentReader.h"
#include "platform/render/VectorShapeReader.h"

namespace Kelvora {

namespace {

// Used in both directions: ReadContent turns the text into the value, FamilyName the value into
// the text. A new family needs a row here and a larger array size.
constexpr engine::ContentReader::EnumArray<Skin::SkinableUnit, 8> FAMILIES = {
    {"MINER", Skin::SkinableUnit::MINER},     {"VORLASH", Skin::SkinableUnit::VORLASH},
    {"ARCHER", Skin::SkinableUnit::ARCHER},   {"QUENRIK", Skin::SkinableUnit::QUENRIK},
    {"CASTLE_ARCHER", Skin::SkinableUnit::CASTLE_ARCHER}, {"GIANT", Skin::SkinableUnit::GIANT},
    {"ZENDRITH", Skin::SkinableUnit::ZENDRITH}, {"STATUE", Skin::SkinableUnit::STATUE},
};

// The slot names in the order GetAllSlotMappings gives them.
const std::vector<std::string>& SlotNames() {
    // The position of a name is its meaning: index 2 is the helmet in both functions that use this
    // list.
    static const std::vector<std::string> names = {Skin::SLOT_WEAPON, Skin::SLOT_BAG, Skin::SLOT_HELMET,
                                                   Skin::SLOT_QUIVER, Skin::SLOT_ARROW};
    return names;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

std::string_view Skin::FamilyName(SkinableUnit unit) {
    for (const auto& [name, family] : FAMILIES)
        if (family == unit) return name;
    // A value without a row gives an empty view, not an error.
    return {};
}

std::vector<std::string> Skin::DescriptionLines() const {
    std::vector<std::string> lines;
    std::istringstream in(description);
    // Undoes the joining in ReadContent: "a\nb" gives two lines, and an empty description gives
    // none.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<Skin::SlotMapping> Skin::GetAllSlotMappings() const {
    const std::vector<std::string>& names = SlotNames();
    // The lists are copied, so the result stays valid when the skin changes. The order is that of
    // SlotNames; the members are declared with the quiver before the helmet.
    return {{names[0], weaponAttachments}, {names[1], bagAttachments}, {names[2], helmetAttachments},
            {names[3], quiverAttachments}, {names[4], arrowAttachments}};
}

std::string Skin::GetType() const {
    for (size_t i = 0; i < name.size(); ++i) {
        // The cast matters because isupper is undefined for negative char values, which non-ASCII
        // bytes can be.
        if (!std::isupper(static_cast<unsigned char>(name[i]))) continue;
        std::string word = name.substr(i);
        // Only this one letter changes: "archerDarkElf" gives "darkElf".
        word[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(word[0])));
        return word;
    }
    return name;
}

// Gives a pointer into this skin, through which ReadAttachments fills the list, or null for a name
// that is no slot. The comparison is case-sensitive.
std::vector<std::string>* Skin::AttachmentsOf(const std::string& slotName) {
    const std::vector<std::string>& names = SlotNames();
    std::vector<std::string>* lists[] = {&weaponAttachments, &bagAttachments, &helmetAttachments,
                                         &quiverAttachments, &arrowAttachments};
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == slotName) return lists[i];
    return nullptr;
}

void Skin::ReadContent(const engine::ContentReader& reader) {
    // Names each key read below, so a new field needs its key added here too.
    reader.AllowOnly({"unit", "cost", "title", "description", "attachments", "perks", "icon"});
    unit = reader.RequireEnum("unit", FAMILIES);
    cost = reader.Int("cost", cost, 0, 1000000);
    title = reader.String("title", title);
    // Cleared first because the loop appends, and an empty text is also how it knows to leave out
    // the newline.
    description.clear();
    for (const engine::ContentReader& line : reader.Array("description"))
        description += (description.empty() ? "" : "\n") + line.AsString();
    ReadAttachments(reader.Child("attachments"));
    ReadPerks(reader);
    // Without this, reading a record with no icon into a used skin would keep the old picture.
    icon.reset();
    if (reader.Has("icon")) icon = std::make_shared<const engine::VectorShape>(engine::VectorShapeReader::Read(reader, "icon"));
}

void Skin::ReadAttachments(const engine::ContentReader& reader) {
    for (const std::string& slot : reader.Keys()) {
        std::vector<std::string>* list = AttachmentsOf(slot);
        if (!list) {
            throw reader.Error(slot, "unknown slot \"" + slot + "\" (equipment slots: " + Joined(SlotNames()) + ")");
        }
        // A slot the record names is replaced, not extended; a slot it leaves out keeps its list.
        list->clear();
        for (const engine::ContentReader& entry : reader.Array(slot)) {
            list->push_back(entry.AsString());
            // The position in the list is the upgrade level, and SkinData::GetAttachment returns
            // "" for a slot with no list, so an empty entry could not be told from that.
            if (list->back().empty()) throw entry.Error("an attachment name may not be empty");
        }
    }
}

void Skin::ReadPerks(const engine::ContentReader& reader) {
    // Pairs each perk name with the address of this skin's own flag. A new perk needs a member and
    // a row here.
    const std::pair<const char*, bool*> perks[] = {
        {"hasLifeSteal", &hasLifeSteal},
        {"hasDamageReflect", &hasDamageReflect},
        {"hasIncreasedBuildSpeed", &hasIncreasedBuildSpeed},
        {"hasDoubleIncreasedBuildSpeed", &hasDoubleIncreasedBuildSpeed},
        {"hasBuildCostDecrease", &hasBuildCostDecrease},
        {"hasDoubleBuildCostDecrease", &hasDoubleBuildCostDecrease},
        {"hasStunReduction", &hasStunReduction},
        {"hasSlowWhenDamageEnemy", &hasSlowWhenDamageEnemy},
        {"hasBonusToZombie", &hasBonusToZombie},
        {"isResistantToPoison", &isResistantToPoison},
        {"hasUserControlledBurn", &hasUserControlledBurn},
        {"hasUserControlledFreeze", &hasUserControlledFreeze},
        {"hasUserControlledSplash", &hasUserControlledSplash},
        {"hasUserControlledExtraSpeed", &hasUserControlledExtraSpeed},
        {"hasUserControlledSpeedAndAttackSpeed", &hasUserControlledSpeedAndAttackSpeed},
        {"hasExtraHealth", &hasExtraHealth},
    };
    // Flags are only ever switched on here: a perk listed twice does no harm, and one not listed
    // keeps its value.
    for (const engine::ContentReader& entry : reader.Array("perks")) {
        const std::string perk = entry.AsString();
        bool* flag = nullptr;
        for (const auto& [known, field] : perks)
            if (perk == known) flag = field;
        if (!flag) throw entry.Error("unknown perk \"" + perk + "\"");
        *flag = true;
    }
}

}  // namespace Kelvora
