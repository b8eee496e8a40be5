#pragma once
// The drawing of a floating text (a damage number, a gold income): an element of the battle's
// floating-text canvas holding dark copies of the message a little off to every side and the
// message itself in front, so it reads on sky, grass and figures alike. A text may also have a
// halo: a second ring of copies further out, in a colour that says something about the text
// (whose unit a damage number is about), hidden unless given a colour. The owning component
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

    // The halo ring lies this many outline widths out.
    static constexpr float HALO_REACH = 2;

    // "fontSize", "bold", "shadowCount", "shadowOffset", "shadowColor", each over `defaults`.
    static Style ReadStyle(const engine::ContentReader& reader, const Style& defaults);

    // Makes `object` a canvas element with the halo copies (when asked for), the shadow copies
    // and then the text as children, so each is drawn over the one before.
    void Build(engine::GameObject& object, const Style& style, bool withHalo = false);
    // The drawing's references, for its component's field list.
    void Describe(engine::Fields& f);
    // Shows the labels as they are now, the element where its object stands on the canvas.
    void Draw(const std::string& message, engine::Color color, const std::vector<Label>& shadows);
    // Draws the text at once, as it starts, and lifts it clear of the other texts shown.
    void Start(const std::string& message, engine::Color color, const std::vector<Label>& shadows);
    // The halo's colour at full opacity (it fades with the message); alpha 0 hides it.
    void SetHalo(engine::Color color) { haloColor = color; }
    size_t HaloCount() const { return haloTexts.size(); }
    // Room its box keeps above the message, for a mark drawn over it, world units.
    void KeepRoomAbove(float height) { roomAbove = height; }

    bool IsShown() const;
    // World rectangle (y up) the message covers with its outline, where it is drawn now.
    engine::Rect Box() const;
    // Moves the text up by `height`, its object and its element alike.
    void Raise(float height);

private:
    engine::RectTransform* element = nullptr;
    engine::Text* text = nullptr;
    std::vector<engine::Text*> shadowTexts;
    std::vector<engine::Text*> haloTexts;
    engine::Color haloColor{0, 0, 0, 0};
    float fontSize = 0;
    float shadowReach = 0;
    float roomAbove = 0;
};
