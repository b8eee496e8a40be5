#pragma once
// Reads a template component's field list (platform/Fields.h) from its content object: a
// number outside its range, a value of the wrong type or a child path that names no child is
// a ContentError naming the file and the field; an absent field keeps the code's default.
#include "platform/ContentReader.h"
#include "platform/Fields.h"

namespace engine {

class Component;

class ContentFields : public Fields {
public:
    static void Read(Component& component, const ContentReader& reader);

    void number(std::string_view name, float& value, Range range) override;
    void number(std::string_view name, int32_t& value, IntRange range) override;
    void flag(std::string_view name, bool& value) override;
    void text(std::string_view name, std::string& value) override;
    void texts(std::string_view name, std::vector<std::string>& values) override;
    void color(std::string_view name, Color& value) override;
    void child(std::string_view name, GameObject*& object) override;

private:
    ContentFields(const ContentReader& reader_, GameObject& object_) : reader(reader_), object(object_) {}

    const ContentReader& reader;
    GameObject& object;
};

}  // namespace engine
