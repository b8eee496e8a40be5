#pragma once
// The one way to change scenes. Until the loading screen itself is built this starts the
// engine's scene load straight away, without a screen and without the minimum showing time,
// and ends with the time scale at 1 as every scene load does.
#include <string>

#include "platform/Routine.h"

class LoadingScreen {
public:
    static engine::Routine LoadLevel(std::string levelName, bool shouldShowLoadingImage,
                                     float minimumLoadingTime);
};
