#pragma once
// A music player's object: a looping source on the engine's one music track and the player
// component T, which wakes up with its source in place.
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/scene/AudioSourceComponent.h"

class MusicObject {
public:
    template <class T>
    static T& Make(engine::World& world, const char* name, const char* clip) {
        engine::GameObject& object = world.Create(name);
        object.SetActive(false);
        auto& source = object.AddComponent<engine::AudioSourceComponent>();
        source.clipName = clip;
        source.loop = true;
        source.music = true;
        T& player = object.AddComponent<T>();
        player.audioSource = &source;
        object.SetActive(true);
        return player;
    }
};
