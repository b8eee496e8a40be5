#pragma once
// A fuzz target's own check: an accepted input that breaks a promise the game relies on is a
// find, so it ends the run as a crash would, saying which promise it broke.
#include <cstdio>
#include <cstdlib>

[[noreturn]] inline void Broken(const char* promise) {
    std::fprintf(stderr, "fuzz target: broken promise: %s\n", promise);
    std::abort();
}
