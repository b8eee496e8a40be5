#pragma once
// Turns a battle object file (a unit, a statue, a wall, an effect; content/formats/units.md)
// into a template object: transform, tag, physics body, colliders, skeleton, children, and
// the game component its "class" names, whose field list (Describe) is read from the same
// object, with ranges, before its own ReadContent reads what a list cannot say.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ContentFields.h"
#include "platform/ContentReader.h"
#include "platform/GameObject.h"

class TemplateReader {
public:
    // Adds the class's component to the object and lets it read its fields.
    using ClassReader = std::function<void(engine::GameObject&, const engine::ContentReader&)>;

    // Makes a component class nameable in content; unit kinds register theirs here.
    static void RegisterClass(const std::string& name, ClassReader reader);
    // The template of a resource, read once per content root and then shared.
    static std::shared_ptr<const engine::GameObject> Load(std::string_view resourcePath);
    static std::unique_ptr<engine::GameObject> Read(const engine::ContentReader& reader, const std::string& fallbackName);
    // The usual class reader: adds the component, reads its field list, then lets its own
    // ReadContent (if it has one) read what the list cannot express.
    template <class T>
    static T& AddAndRead(engine::GameObject& object, const engine::ContentReader& reader) {
        T& component = object.AddComponent<T>();
        engine::ContentFields::Read(component, reader);
        if constexpr (requires { component.ReadContent(reader); }) component.ReadContent(reader);
        return component;
    }
    template <class T>
    static void RegisterUnitClass(const std::string& name) {
        RegisterClass(name, &AddAndRead<T>);
    }

private:
    // objects counts the template's objects read so far.
    static void ReadInto(engine::GameObject& object, const engine::ContentReader& reader, int& objects);
    static void ReadBody(engine::GameObject& object, const engine::ContentReader& reader);
    static void ReadColliders(engine::GameObject& object, const engine::ContentReader& reader);
    static void ReadSkeleton(engine::GameObject& object, const engine::ContentReader& reader);
    static void ReadSprite(engine::GameObject& object, const engine::ContentReader& reader);
};
