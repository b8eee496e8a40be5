#include "app/SoundManager.h"

void SoundManager::PlayRandomSound(std::string_view /*sound*/, engine::Vec3 /*position*/,
                                   float /*volumeModifier*/, bool /*onlyIfOnScreen*/, int /*priority*/,
                                   MIXER_GROUP /*mixerGroup*/) {}
