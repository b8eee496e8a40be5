#pragma once
// Turns the launch options into a run: sets up the engine's services, registers the scenes,
// then runs in a window, headless or for a screenshot.
#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "app/CommandLine.h"

namespace engine {
class AudioEngine;
class Engine;
class Renderer;
class Window;
}  // namespace engine

class Application {
public:
    // The scene a bare headless run uses: a few objects on the loop, nothing of the game.
    static constexpr const char* EMPTY_SCENE = "Empty";
    // The scene the game's window opens on without --scene.
    static constexpr const char* WINDOW_SCENE = "MainMenu";
    // The scene screenshots show without --scene.
    static constexpr const char* DEFAULT_SCENE = "Sandbox";
    static constexpr double DEFAULT_HEADLESS_SECONDS = 10.0;
    // Long enough for a screen that opens on a paused battle to finish coming in.
    static constexpr float PAUSED_SCREEN_SECONDS = 1.0f;
    static constexpr int EXIT_BAD_USAGE = 2;    // bad flags, unknown scene
    // No display, bad content, unwritable screenshot, a data folder in use, any other failure.
    static constexpr int EXIT_ERROR = 1;

    explicit Application(LaunchOptions options);
    // Returns the process exit status; whatever stops the run is one line on stderr.
    int Run();

private:
    int RunInDataFolder(const std::filesystem::path& folder);
    static int PrintSaves(const std::filesystem::path& folder);
    // With --autopilot the friendly side then plays (and casts) by itself.
    void StartWaitingBattle() const;
    // Puts the battle's first own unit of `kind` under direct control; false when none is.
    static bool TakeControl(const std::string& kind);
    // --control, when given; false (with a message) when it names no unit of the battle.
    bool ControlRequestedUnit() const;
    // Presses the --press button, then the --key key.
    bool PressRequestedButton(engine::Engine& engine) const;
    void PressRequestedKey(engine::Engine& engine) const;
    int RunHeadless();
    int RunHeadlessBattle();
    int RunWindow();
    int RunScreenshot();
    // Registers the scenes and asks for `scene`; false (with a message) when there is none.
    bool StartScene(engine::Engine& engine, const std::string& scene) const;
    // Runs the virtual clock until the scene has played `gameSeconds` (or is paused).
    static void RunGameSeconds(engine::Engine& engine, double gameSeconds);
    // The same with the autopilot's hands on the battle's script.
    static void RunAutopilotSeconds(engine::Engine& engine, double gameSeconds);
    static std::unique_ptr<engine::AudioEngine> OpenAudio(bool silent);
    static void FollowCamera(engine::AudioEngine& audio);
    static void FollowWindowShape(const engine::Window& window, engine::Renderer& renderer, engine::Engine& engine);
    std::string SceneOr(const char* fallback) const;
    nlohmann::json Summary(double wallSeconds) const;

    LaunchOptions options;
    std::uint64_t seed;
};
