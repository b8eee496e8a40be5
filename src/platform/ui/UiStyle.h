#pragma once
// The names a screen layout may use for what the game defines in code: its palette
// ("color": "gold"), its drawings ("image": {"drawing": "Resume"}), the looks of its controls
// ("button": {"style": "hud"}: the state tints, and what every such control gets besides, such
// as a shrink under the finger) and the behaviours any element may take ("behaviours":
// ["popIn"]). So a screen's file and the code-built screens share one palette and one set of
// pictures. The game fills one style at start and passes it to UiLayout; a name the style does
// not have is a content error naming the field and the names it has.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/ContentReader.h"
#include "platform/Math.h"
#include "platform/render/VectorShape.h"
#include "platform/ui/Selectable.h"

namespace engine {

class GameObject;

class UiStyle {
public:
    using Behaviour = std::function<void(GameObject&)>;
    struct Control {
        ColorBlock colors;
        Behaviour extra;  // may be empty
    };

    void SetColor(const std::string& name, Color color);
    void SetDrawing(const std::string& name, std::shared_ptr<const VectorShape> drawing);
    void SetControl(const std::string& name, Control control);
    void SetBehaviour(const std::string& name, Behaviour add);

    // The entries named by the string `field` of `reader` (or, without a field, by the string
    // `reader` stands on).
    Color RequireColor(const ContentReader& reader, std::string_view field) const;
    std::shared_ptr<const VectorShape> RequireDrawing(const ContentReader& reader, std::string_view field) const;
    const Control& RequireControl(const ContentReader& reader, std::string_view field) const;
    const Behaviour& RequireBehaviour(const ContentReader& entry) const;

    // The style with no names, for screens that spell everything out.
    static const UiStyle& Plain();

private:
    template <class T>
    using Table = std::map<std::string, T, std::less<>>;
    template <class T>
    static const T& Require(const Table<T>& table, const ContentReader& reader, std::string_view field,
                            const std::string& name, const char* kind);

    Table<Color> colors;
    Table<std::shared_ptr<const VectorShape>> drawings;
    Table<Control> controls;
    Table<Behaviour> behaviours;
};

}  // namespace engine
