#pragma once
// The animated "loading" text: the prefix followed by "", ".", ".." and "..." in turn, the
// dots changing every 31st frame.
#include <string>

#include "platform/Component.h"

namespace engine {
class Text;
}

class Loading : public engine::ComponentOf<Loading> {
public:
    static constexpr int FRAMES_PER_STEP = 30;
    static constexpr const char* FRAMES[] = {"", ".", "..", "..."};

    // The prefix; set by the layout's text when empty.
    std::string Text;
    int frameIndex = 0;
    int tillNextFrame = FRAMES_PER_STEP;

    void Start() override;
    void Update() override;

private:
    engine::Text* label = nullptr;
};
