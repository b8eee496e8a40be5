#pragma once
// The main theme: one object kept across scenes, playing on the scenes of THEME_SCENES and
// silent on every other. A second theme made while one lives removes itself at once, so a
// scene that makes one on each visit never restarts the music.
#include <string>
#include <string_view>

#include "platform/Component.h"

namespace engine {
class AudioSourceComponent;
class World;
}  // namespace engine

class MainMusicTheme : public engine::ComponentOf<MainMusicTheme> {
public:
    static constexpr const char* CLIP = "MainThemeMusic";
    static constexpr const char* OBJECT_NAME = "MainMusicTheme";
    static MainMusicTheme* instance;

    static bool PlaysIn(std::string_view scene);
    // Makes the theme unless one lives.
    static void Ensure(engine::World& world);
    static bool IsPlaying();

    engine::AudioSourceComponent* audioSource = nullptr;

    void Describe(engine::Fields& f) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Follow(std::string_view scene);

    std::string sceneSeen;
};
