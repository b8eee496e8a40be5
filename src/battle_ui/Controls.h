#pragma once
// The control panel of the unit the player steers directly.
#include "platform/Component.h"

class Controls : public engine::ComponentOf<Controls> {};
