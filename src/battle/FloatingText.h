#pragma once
// The drawing of a floating text (a damage number, a gold income): an element of the battle's
// floating-text canvas holding dark copies of the message a little off to every side and the
// message itself in front, so it reads on sky, grass and figures alike. The owning component
// keeps what the copies say and their colours; Draw hands that to the canvas each frame.
#include <string>
#include <vector>

#include "platform/ContentReader.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace engine {
class Fields;
class RectTransform;
class Text;
}  // namespace engine

class FloatingText {
public:
    // One copy of the message.
    struct Label {
        std::string text;
        engine::Color color;
    };

    // Sizes are world units: the canvas is laid over the battlefield one to one.
    struct Style {
        float fontSize = 0.4f;
        bool bold = true;
        int shadowCount = 4;
        float shadowOffset = 0.035f;
        engine::Color shadowColor{0, 0, 0, 1};

        void Describe(engine::Fields& f);
    };

    // "fontSize", "bold", "shadowCount", "shadowOffset", "shadowColor", each over `defaults`.
    static Style ReadStyle(const engine::ContentReader& reader, const Style& defaults);

    // Makes `object` a canvas element with the shadow copies and then the text as children.
    void Build(engine::GameObject& object, const Style& style);
    // The drawing's references, for its component's field list.
    void Describe(engine::Fields& f);
    // Shows the labels as they are now, the element where its object stands on the canvas.
    void Draw(const std::string& message, engine::Color color, const std::vector<Label>& shadows);

private:
    engine::RectTransform* element = nullptr;
    engine::Text* text = nullptr;
    std::vector<engine::Text*> shadowTexts;
};
