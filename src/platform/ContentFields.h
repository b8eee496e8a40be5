#pragma once
// Reads a template component's field list (platform/Fields.h) from its content object: a
// number outside its range, a value of the wrong type, a child path that names no child or a
// list of records longer than its limit is a ContentError naming the file and the field; an
// absent field keeps the code's default. A record of a list takes only the fields it lists.
#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/ContentReader.h"
#include "platform/Fields.h"

namespace engine {

class Component;

class ContentFields : public Fields {
public:
    // Reads a colour field in a way of the caller's (a layout's palette names); the fallback
    // is the value the code gave it.
    using ColorReader = std::function<Color(const ContentReader& reader, std::string_view field, Color fallback)>;

    // Reads a component's list; child paths are looked up below its object.
    static void Read(Component& component, const ContentReader& reader);
    // The same with colours read by `readColor`.
    static void Read(Component& component, const ContentReader& reader, ColorReader readColor);
    // Reads the list of a plain block that names no child objects (a text style).
    template <class Listed>
    static void ReadBlock(Listed& listed, const ContentReader& reader) {
        ContentFields fields(reader, nullptr);
        listed.Describe(fields);
    }

    // Fails on the first field of `reader` that the component's list does not name, besides
    // those in `besides` (the field naming the class).
    static void RefuseUnlisted(Component& component, const ContentReader& reader,
                               std::initializer_list<std::string_view> besides);

    void number(std::string_view name, float& value, Range range) override;
    void number(std::string_view name, int32_t& value, IntRange range) override;
    void flag(std::string_view name, bool& value) override;
    void text(std::string_view name, std::string& value) override;
    void texts(std::string_view name, std::vector<std::string>& values) override;
    void color(std::string_view name, Color& value) override;
    void child(std::string_view name, GameObject*& object) override;
    void children(std::string_view name, std::vector<GameObject*>& objects) override;

protected:
    void Records(std::string_view name, size_t maxCount, const RecordList& list) override;

private:
    static std::string NoChild(const std::string& path);

    ContentFields(const ContentReader& reader_, GameObject* object_, ColorReader readColor_ = {})
        : reader(reader_), object(object_), readColor(std::move(readColor_)) {}
    GameObject* FindChild(const std::string& path) const;

    const ContentReader& reader;
    GameObject* object;
    ColorReader readColor;
};

}  // namespace engine
