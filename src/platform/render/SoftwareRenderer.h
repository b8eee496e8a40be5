#pragma once
// Renders into memory only: for tests, screenshots and headless runs. Needs no display.
#include <string>

#include "platform/render/Renderer.h"

namespace engine {

class SoftwareRenderer : public Renderer {
public:
    explicit SoftwareRenderer(const RenderSettings& settings = {}) : Renderer(settings) {}

    // The frame stays in Frame() for reading.
    void Present() override {}
    bool WritePng(const std::string& path) const { return Frame().WritePng(path); }
};

}  // namespace engine
