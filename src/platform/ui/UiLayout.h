#pragma once
// Builds a screen's element tree from its JSON description (content/formats/ui.md): one
// object per element, with its RectTransform and the components the element lists. The tree
// stays inactive while it is built, so every component wakes up fully set up and with its
// references to other elements in place. Errors are ContentErrors naming the file and field.
// Names of colours, drawings, control looks and behaviours are looked up in the given style;
// the game components an element lists by class ("components") in the classes the game
// registered.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ContentError.h"
#include "platform/ContentFields.h"
#include "platform/ContentReader.h"
#include "platform/GameObject.h"
#include "platform/ui/UiStyle.h"

namespace engine {

class World;
class Selectable;
class ScrollRect;
class RectTransform;

class UiLayout {
public:
    // Under `parent` (a live object or a template part).
    static GameObject& Build(const ContentReader& element, GameObject& parent, const UiStyle& style = UiStyle::Plain());
    // As a root object of the world.
    static GameObject& Build(const ContentReader& element, World& world, const UiStyle& style = UiStyle::Plain());
    // The same for a resource ("UI/PauseMenu").
    static GameObject& Load(std::string_view resourcePath, GameObject& parent, const UiStyle& style = UiStyle::Plain());
    static GameObject& Load(std::string_view resourcePath, World& world, const UiStyle& style = UiStyle::Plain());

    // A game component class that elements may list under "components": `read` adds it to the
    // element's object and reads its fields from the entry. The game registers its classes
    // before it builds a screen; the engine names none.
    using ComponentReader = std::function<void(GameObject&, const ContentReader&)>;
    static constexpr size_t MAX_COMPONENTS = 16;
    static void RegisterComponent(const std::string& name, ComponentReader read);
    // The usual ComponentReader: adds T and reads its field list (then its own ReadContent, if it
    // has one); the entry holds nothing but its "class" and those fields, so a misspelt field is
    // an error.
    template <class T>
    static void ReadComponent(GameObject& object, const ContentReader& entry) {
        T& component = object.AddComponent<T>();
        ContentFields::Read(component, entry);
        if constexpr (requires { component.ReadContent(entry); }) component.ReadContent(entry);
        ContentFields::RefuseUnlisted(component, entry, {"class"});
    }

    // A part of a screen built from the resource that the screen's code works with: the
    // component T of the element at `path` below `screen`. A layout without it is a content
    // error naming the file and the path.
    template <class T>
    static T& Part(GameObject& screen, std::string_view path, std::string_view resourcePath) {
        GameObject* part = screen.FindChild(path);
        T* component = part ? part->GetComponent<T>() : nullptr;
        if (!component) throw MissingPart(resourcePath, path, part != nullptr);
        return *component;
    }

private:
    static ContentError MissingPart(std::string_view resourcePath, std::string_view path, bool found);
    explicit UiLayout(const UiStyle& style) : style(&style) {}
    GameObject& BuildTree(const ContentReader& element, GameObject* parent, World* world);
    GameObject& BuildElement(const ContentReader& element, GameObject* parent, World* world);
    void AddComponents(const ContentReader& element, GameObject& object);
    static void ReadRect(const ContentReader& element, GameObject& object);
    static void AddCanvas(const ContentReader& reader, GameObject& object);
    static void AddCanvasGroup(const ContentReader& reader, GameObject& object);
    void AddImage(const ContentReader& reader, GameObject& object);
    void AddText(const ContentReader& reader, GameObject& object);
    void AddFigure(const ContentReader& reader, GameObject& object);
    void AddButton(const ContentReader& reader, GameObject& object);
    void AddToggle(const ContentReader& reader, GameObject& object);
    void AddSlider(const ContentReader& reader, GameObject& object);
    void ReadSelectable(const ContentReader& reader, GameObject& object, Selectable& control);
    void ReadScrollRect(const ContentReader& reader, GameObject& object, ScrollRect& scroll);
    static void AddAnimator(const ContentReader& reader, GameObject& object);
    void AddBehaviours(const ContentReader& element, GameObject& object);
    // After the element's children, so the components can name them.
    static void AddGameComponents(const ContentReader& element, GameObject& object);
    // A colour written out ("#rrggbb") or named by the style.
    Color ReadColor(const ContentReader& reader, std::string_view field, Color fallback) const;
    // The component's field list (its Describe, with the ranges it gives), colours by name too.
    void ReadFields(Component& component, const ContentReader& reader) const;

    // Points a component field at a component of another element once the tree is complete.
    template <class T>
    void Refer(const ContentReader& reader, std::string_view field, GameObject& from, const char* kind,
               std::function<void(T*)> set);
    GameObject* Resolve(std::string_view path, GameObject& from) const;

    const UiStyle* style;
    GameObject* root = nullptr;
    std::vector<std::function<void()>> references;
};

}  // namespace engine
