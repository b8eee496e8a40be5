#pragma once
// The audio engine scene objects play through. The application installs one for the length of
// a run; without one, sound requests are dropped (tests and tools that need no sound).
namespace engine {

class AudioEngine;

class AudioService {
public:
    static AudioEngine* Current();

    // Installs an engine while it lives, putting back the previous one after.
    class Scope {
    public:
        explicit Scope(AudioEngine& audio);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        AudioEngine* previous;
    };
};

}  // namespace engine
