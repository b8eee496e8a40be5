/*
 * Fills a component's fields from JSON by handing a visitor to its Describe: an overload looks its
 * name up in the reader and writes the field in place, so the value already there acts as the
 * default. RefuseUnlisted runs the same Describe with a visitor that only gathers names. Records
 * uses both visitors in turn on an entry of a list.
 */
#include "platform/ContentFields.h"

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace engine {

namespace {
// The content names a field list gives, in order.
class ListedNames : public Fields {
public:
    // Views, not copies: the names passed by Describe must stay alive until AllowOnly has compared
    // them.
    std::vector<std::string_view> names;

    void number(std::string_view name, float&, Range) override { names.push_back(name); }
    void number(std::string_view name, int32_t&, IntRange) override { names.push_back(name); }
    void flag(std::string_view name, bool&) override { names.push_back(name); }
    void text(std::string_view name, std::string&) override { names.push_back(name); }
    void texts(std::string_view name, std::vector<std::string>&) override { names.push_back(name); }
    void color(std::string_view name, Color&) override { names.push_back(name); }
    void child(std::string_view name, GameObject*&) override { names.push_back(name); }
    void children(std::string_view name, std::vector<GameObject*>&) override { names.push_back(name); }

protected:
    // Only the list's own name belongs to this level; the fields inside its entries are checked in
    // ContentFields::Records.
    void Records(std::string_view name, size_t, const RecordList&) override { names.push_back(name); }
};

}  // namespace

void ContentFields::Read(Component& component, const ContentReader& reader) {
    ContentFields fields(reader, &component.gameObject());
    component.Describe(fields);
}

void ContentFields::Read(Component& component, const ContentReader& reader, ColorReader readColor) {
    ContentFields fields(reader, &component.gameObject(), std::move(readColor));
    component.Describe(fields);
}

void ContentFields::RefuseUnlisted(Component& component, const ContentReader& reader,
                                   std::initializer_list<std::string_view> besides) {
    ListedNames listed;
    listed.names.assign(besides.begin(), besides.end());
    component.Describe(listed);
    reader.AllowOnly(listed.names);
}

void ContentFields::Records(std::string_view name, size_t maxCount, const RecordList& list) {
    if (!reader.Has(name)) return;
    const std::vector<ContentReader> entries = reader.RequireArray(name);
    if (entries.size() > maxCount) throw reader.Error(name, "at most " + std::to_string(maxCount) + " entries");
    // Resized before describe is called with an index, and only after the count has passed the
    // limit.
    list.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i) {
        const ContentReader& entry = entries[i];
        ListedNames listed;
        list.describe(i, listed);
        // Also refuses an entry that is not an object, naming its place.
        entry.AllowOnly(listed.names);
        // An entry inherits the object and colour reader, so a child path inside a record is still
        // looked up below the component's object.
        ContentFields fields(entry, object, readColor);
        list.describe(i, fields);
    }
}

void ContentFields::number(std::string_view name, float& value, Range range) {
    // The current value is the fallback and is not range-checked: a default of 3 with a range of 5
    // to 10 stays 3 when the field is absent.
    value = reader.Float(name, value, range.min, range.max);
}

void ContentFields::number(std::string_view name, int32_t& value, IntRange range) {
    value = reader.Int(name, value, range.min, range.max);
}

void ContentFields::flag(std::string_view name, bool& value) { value = reader.Bool(name, value); }

void ContentFields::text(std::string_view name, std::string& value) { value = reader.String(name, value); }

void ContentFields::texts(std::string_view name, std::vector<std::string>& values) {
    // An absent field keeps the default list, while an empty array in the content clears it.
    if (!reader.Has(name)) return;
    values.clear();
    for (const ContentReader& element : reader.RequireArray(name)) values.push_back(element.AsString());
}

void ContentFields::color(std::string_view name, Color& value) {
    // An empty readColor tests false, which leaves colours to the reader's own hex form.
    value = readColor ? readColor(reader, name, value) : reader.Color(name, value);
}

void ContentFields::child(std::string_view name, GameObject*& found) {
    if (!reader.Has(name)) return;
    const std::string path = reader.RequireString(name);
    found = FindChild(path);
    if (!found) throw reader.Error(name, NoChild(path));
}

void ContentFields::children(std::string_view name, std::vector<GameObject*>& found) {
    if (!reader.Has(name)) return;
    found.clear();
    for (const ContentReader& element : reader.RequireArray(name)) {
        const std::string path = element.AsString();
        found.push_back(FindChild(path));
        // Raised through the element's reader, so the message carries the index, as in "parts[2]".
        if (!found.back()) throw element.Error(NoChild(path));
    }
}

// Without an object, as in ReadBlock, no path is found and a child field that is present becomes
// an error.
GameObject* ContentFields::FindChild(const std::string& path) const { return object ? object->FindChild(path) : nullptr; }

std::string ContentFields::NoChild(const std::string& path) { return "no child object named \"" + path + "\""; }

}  // namespace engine
