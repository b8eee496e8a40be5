#pragma once
// Builds a screen's element tree from its JSON description (content/formats/ui.md): one
// object per element, with its RectTransform and the components the element lists. The tree
// stays inactive while it is built, so every component wakes up fully set up and with its
// references to other elements in place. Errors are ContentErrors naming the file and field.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/ContentReader.h"

namespace engine {

class GameObject;
class World;
class Selectable;
class ScrollRect;
class RectTransform;

class UiLayout {
public:
    // Under `parent` (a live object or a template part).
    static GameObject& Build(const ContentReader& element, GameObject& parent);
    // As a root object of the world.
    static GameObject& Build(const ContentReader& element, World& world);
    // The same for a resource ("UI/PauseMenu").
    static GameObject& Load(std::string_view resourcePath, GameObject& parent);
    static GameObject& Load(std::string_view resourcePath, World& world);

private:
    UiLayout() = default;
    GameObject& BuildTree(const ContentReader& element, GameObject* parent, World* world);
    GameObject& BuildElement(const ContentReader& element, GameObject* parent, World* world);
    void AddComponents(const ContentReader& element, GameObject& object);
    static void ReadRect(const ContentReader& element, GameObject& object);
    static void AddCanvas(const ContentReader& reader, GameObject& object);
    static void AddCanvasGroup(const ContentReader& reader, GameObject& object);
    static void AddImage(const ContentReader& reader, GameObject& object);
    static void AddText(const ContentReader& reader, GameObject& object);
    void AddButton(const ContentReader& reader, GameObject& object);
    void AddToggle(const ContentReader& reader, GameObject& object);
    void AddSlider(const ContentReader& reader, GameObject& object);
    void ReadSelectable(const ContentReader& reader, GameObject& object, Selectable& control);
    void ReadScrollRect(const ContentReader& reader, GameObject& object, ScrollRect& scroll);
    static void AddAnimator(const ContentReader& reader, GameObject& object);

    // Points a component field at a component of another element once the tree is complete.
    template <class T>
    void Refer(const ContentReader& reader, std::string_view field, GameObject& from, const char* kind,
               std::function<void(T*)> set);
    GameObject* Resolve(std::string_view path, GameObject& from) const;

    GameObject* root = nullptr;
    std::vector<std::function<void()>> references;
};

}  // namespace engine
