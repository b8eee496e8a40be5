/*
 * Sorts the engine's clips into a table from sound name to recordings and plays requests through a
 * fixed pool of sources. PlayRandomSound gets the service from Current, which rebuilds it when the
 * installed audio engine is not the one it was made for. Play then finds the sound, picks a
 * recording, applies the cap on copies per frame and chooses a source. An active Recording notes
 * the request whether or not it sounded, even when there is no service.
 */
#include "app/core/SoundManager.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioEngine.h"
#include "platform/scene/AudioService.h"
#include "platform/scene/CameraComponent.h"

namespace {

// Sets the recording choices off on a sequence of their own, away from the game's.
constexpr uint64_t VARIANT_SALT = 0x50A4D5EEDULL;

// Held by pointer so that Current can replace the whole service and hasLoaded can look at it
// without making one.
std::unique_ptr<SoundManager>& Instance() {
    static std::unique_ptr<SoundManager> instance;
    return instance;
}

SoundManager::Recording*& ActiveRecording() {
    static SoundManager::Recording* active = nullptr;
    return active;
}

// The game's generator state stays as it was: this reads it and puts it back.
uint64_t VariantSeed() {
    const uint64_t game = engine::Random::State();
    // The seed is derived from the game's state, so the recording choices follow from it without
    // using up the game's own draws.
    engine::Random::InitState(game ^ VARIANT_SALT);
    const uint64_t own = engine::Random::State();
    engine::Random::SetState(game);
    return own;
}

int DrawVariant(uint64_t& state, int count) {
    // This needs a name: a temporary would be destroyed before Range makes its draw.
    const engine::Random::SideStream variants(state);
    return engine::Random::Range(0, count);
}

bool IsInView(const engine::CameraComponent* camera, float x) {
    // Without a camera nothing counts as in view. Only x is tested, edges included: a view centred
    // on 10 and 6 wide accepts 7 to 13.
    if (!camera) return false;
    const engine::Rect view = camera->ViewBounds();
    const float center = view.Center().x;
    return center - view.width / 2 <= x && x <= center + view.width / 2;
}

}  // namespace

// ---- recording ----

SoundManager::Recording::Recording() : previous(ActiveRecording()) { ActiveRecording() = this; }

// Recordings nest like a stack: only the innermost collects requests, and it must be destroyed
// before the one it covers, or the wrong one becomes active.
SoundManager::Recording::~Recording() { ActiveRecording() = previous; }

std::vector<std::string> SoundManager::Recording::Names() const {
    std::vector<std::string> names;
    for (const Request& request : requests) names.push_back(request.sound);
    return names;
}

bool SoundManager::Recording::Contains(std::string_view sound) const {
    return std::any_of(requests.begin(), requests.end(), [sound](const Request& r) { return r.sound == sound; });
}

// ---- the service ----

SoundManager::SoundManager(engine::AudioEngine& audio_) : audio(&audio_), variantState(VariantSeed()) {
    // Clips whose names differ only after the last underscore share a list: hit_1 and hit_2 become
    // two recordings of hit.
    for (const std::string& clipName : audio->ClipNames())
        sounds[SoundNameOf(clipName)].push_back(audio->Clip(clipName));
    // Reserving the full size keeps emplace_back from moving sources that are already built.
    audioSources.reserve(NUM_AUDIO_SOURCES);
    for (int s = 0; s < NUM_AUDIO_SOURCES; ++s) audioSources.emplace_back(*audio);
}

// An engine made where a gone one was has other clips: the table holds the old ones, so
// they cannot share an address with the new engine's.
bool SoundManager::Serves(const engine::AudioEngine* installed) const {
    // An empty table has no clip to probe, so it never counts as serving. A null engine fails the
    // first test, which lets hasLoaded pass one in.
    if (installed != audio || sounds.empty()) return false;
    const std::shared_ptr<const engine::AudioClip>& probe = sounds.begin()->second.front();
    return installed->Clip(probe->name()) == probe;
}

SoundManager* SoundManager::Current() {
    engine::AudioEngine* installed = engine::AudioService::Current();
    std::unique_ptr<SoundManager>& instance = Instance();
    // With no engine installed the old service is kept but not handed out; it is checked again
    // once there is an engine.
    if (!installed) return nullptr;
    if (!instance || !instance->Serves(installed)) instance.reset(new SoundManager(*installed));
    return instance.get();
}

void SoundManager::Init() { Current(); }

bool SoundManager::hasLoaded() {
    const std::unique_ptr<SoundManager>& instance = Instance();
    return instance && instance->Serves(engine::AudioService::Current());
}

std::string SoundManager::SoundNameOf(std::string_view clipName) {
    // Only the last underscore cuts: big_hit_2 gives big_hit, and a name without one stays whole.
    const std::size_t underscore = clipName.rfind('_');
    return std::string(underscore == std::string_view::npos ? clipName : clipName.substr(0, underscore));
}

engine::MixerGroup SoundManager::GetMixerGroup(MIXER_GROUP mixerGroup) {
    switch (mixerGroup) {
        case MIXER_GROUP::UI: return engine::MixerGroup::UI;
        case MIXER_GROUP::DEFAULT: return engine::MixerGroup::DEFAULT;
        case MIXER_GROUP::DUCK1: return engine::MixerGroup::DUCK1;
        case MIXER_GROUP::DUCK2: return engine::MixerGroup::DUCK2;
        case MIXER_GROUP::DUCK3: return engine::MixerGroup::DUCK3;
    }
    return engine::MixerGroup::NONE;
}

const SoundManager::Clips* SoundManager::Find(std::string_view sound) const {
    auto found = sounds.find(sound);
    return found == sounds.end() ? nullptr : &found->second;
}

const std::shared_ptr<const engine::AudioClip>& SoundManager::Pick(const Clips& clips) {
    // A sound with a single recording makes no draw, so it does not shift the choices made for
    // other sounds.
    if (clips.size() == 1) return clips.front();
    return clips[static_cast<std::size_t>(DrawVariant(variantState, static_cast<int>(clips.size())))];
}

// Picking here advances the same variant sequence that Play uses, so a call can change which
// recording is heard next.
std::shared_ptr<const engine::AudioClip> SoundManager::GetClip(std::string_view sound) {
    SoundManager* service = Current();
    const Clips* clips = service ? service->Find(sound) : nullptr;
    return clips ? service->Pick(*clips) : nullptr;
}

std::vector<std::string> SoundManager::ClipsOf(std::string_view sound) {
    std::vector<std::string> names;
    SoundManager* service = Current();
    if (const Clips* clips = service ? service->Find(sound) : nullptr)
        for (const auto& clip : *clips) names.push_back(clip->name());
    return names;
}

// A quiet source first; else the first that holds a less important sound.
engine::AudioSource* SoundManager::ChooseSource(int priority) {
    for (engine::AudioSource& source : audioSources)
        if (!source.isPlaying()) return &source;
    // A larger number means less important: a request of priority 1 can take a source holding 5,
    // but not one holding 1.
    for (engine::AudioSource& source : audioSources)
        if (source.priority > priority) return &source;
    return nullptr;
}

int& SoundManager::CopiesThisFrame(const Clips& sound) {
    // Without a current engine there is no frame to ask for, so such requests all count as frame
    // 0.
    const long frame = engine::Engine::HasCurrent() ? engine::Time::frameCount() : 0;
    if (frame != copiesFrame) {
        copiesFrame = frame;
        copiesThisFrame.clear();
    }
    // Sounds are told apart by the address of their list in the table. The returned reference
    // points into the vector, so it must not be kept past the next call, which may clear or grow
    // it.
    for (FrameCopies& entry : copiesThisFrame)
        if (entry.sound == &sound) return entry.copies;
    return copiesThisFrame.emplace_back(FrameCopies{&sound, 0}).copies;
}

// The recording is drawn before a drop for a busy pool or for the copy cap, so such a drop
// leaves the recordings of later requests as they were.
std::string SoundManager::Play(std::string_view sound, engine::Vec3 position, float volumeModifier,
                               bool onlyIfOnScreen, int priority, MIXER_GROUP mixerGroup) {
    const Clips* clips = Find(sound);
    if (!clips) return "";
    const engine::CameraComponent* camera = engine::CameraComponent::Main();
    // Unknown and off-screen requests leave before Pick, so unlike the later drops they use no
    // draw.
    if (onlyIfOnScreen && !IsInView(camera, position.x)) return "";
    const std::shared_ptr<const engine::AudioClip>& clip = Pick(*clips);
    int& copies = CopiesThisFrame(*clips);
    if (copies >= MAX_COPIES_PER_FRAME) return "";
    engine::AudioSource* source = ChooseSource(priority);
    if (!source) return "";
    // The source takes the camera's depth; the request's own z matters only when there is no
    // camera.
    source->position = {position.x, position.y, camera ? camera->transform().position().z : position.z};
    source->group = GetMixerGroup(mixerGroup);
    source->priority = priority;
    source->volume = volumeModifier;
    source->clip = clip;
    source->Play();
    // A source that did not start yields an empty name and does not count towards the cap.
    if (!source->isPlaying()) return "";
    ++copies;
    return clip->name();
}

void SoundManager::PlayRandomSound(std::string_view sound, engine::Vec3 position, float volumeModifier,
                                   bool onlyIfOnScreen, int priority, MIXER_GROUP mixerGroup) {
    SoundManager* service = Current();
    std::string played = service ? service->Play(sound, position, volumeModifier, onlyIfOnScreen, priority, mixerGroup) : "";
    // Noted after the attempt, so the entry can hold the name of the clip that played, or an empty
    // one if the request was dropped.
    if (Recording* recording = ActiveRecording())
        recording->requests.push_back(
            {std::string(sound), position, volumeModifier, onlyIfOnScreen, priority, mixerGroup, std::move(played)});
}

void SoundManager::StopAllSounds() {
    SoundManager* service = Current();
    if (!service) return;
    // This reaches only the service's own pool; music objects have sources of their own and play
    // on.
    for (engine::AudioSource& source : service->audioSources) source.Stop();
}

void SoundManager::PlayButtonSound() {
    const engine::CameraComponent* camera = engine::CameraComponent::Main();
    // Without a camera the click is not requested at all, so an active Recording does not see it
    // either.
    if (!camera) return;
    PlayRandomSound(buttons, camera->transform().position(), buttonsVolume, false, 1, MIXER_GROUP::UI);
}
