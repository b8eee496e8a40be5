// Reads a skeleton file and plays each of its animations for a few updates, as a unit's figure
// does. An optional first line "# TIME_SCALE SECONDS" sets the entries' time scale (a unit's
// runModifier) and the seconds of one update; without it, 1 and one frame at 60 Hz.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/ContentError.h"
#include "platform/skeleton/AnimationState.h"
#include "platform/skeleton/Skeleton.h"
#include "platform/skeleton/SkeletonJson.h"

namespace {

constexpr int UPDATES_PER_ANIMATION = 4;
constexpr size_t ANIMATIONS_PLAYED = 8;

struct Play {
    float timeScale = 1;
    float seconds = 1.0f / 60;
};

// Takes the header line off the text, if there is one.
Play ReadPlay(std::string_view& text) {
    Play play;
    if (!text.starts_with('#')) return play;
    const size_t lineEnd = text.find('\n');
    std::string_view line = text.substr(1, lineEnd == std::string_view::npos ? text.size() : lineEnd - 1);
    text.remove_prefix(lineEnd == std::string_view::npos ? text.size() : lineEnd + 1);
    for (float* value : {&play.timeScale, &play.seconds}) {
        while (line.starts_with(' ')) line.remove_prefix(1);
        auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), *value);
        if (error != std::errc()) break;
        line.remove_prefix(static_cast<size_t>(end - line.data()));
    }
    return play;
}

void PlayAnimations(const std::shared_ptr<engine::SkeletonData>& data, Play play) {
    engine::Skeleton skeleton(data);
    engine::AnimationState state(data);
    size_t played = 0;
    for (const engine::Animation& animation : data->Animations()) {
        if (played++ == ANIMATIONS_PLAYED) break;
        if (engine::TrackEntry* entry = state.SetAnimation(0, animation, true)) entry->SetTimeScale(play.timeScale);
        state.AddAnimation(1, animation, false, 0);
        for (int update = 0; update < UPDATES_PER_ANIMATION; ++update) {
            state.Update(play.seconds);
            state.Apply(skeleton);
            for (const engine::Bone& bone : skeleton.Bones()) (void)bone.World();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const Play play = ReadPlay(text);
    try {
        PlayAnimations(engine::SkeletonJson::ReadText(text, "Fuzz.json"), play);
    } catch (const engine::ContentError&) {
        // A clear error naming the field is what bad content should give.
    }
    return 0;
}
