/*
 * Holds one process-wide flag; nested Scopes must end in reverse order to restore it.
 */
#include "app/core/DevMode.h"

namespace {
bool devModeOn = false;
}  // namespace

bool DevMode::IsOn() { return devModeOn; }

void DevMode::Set(bool on) { devModeOn = on; }

DevMode::Scope::Scope(bool on) : previous(devModeOn) { devModeOn = on; }

DevMode::Scope::~Scope() { devModeOn = previous; }
