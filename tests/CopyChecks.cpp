// Linked into every test program: each copy a test makes is checked for pointers left into its
// template, which catches a reference a component's Describe does not list.
#include "platform/World.h"

namespace {
const bool copiesChecked = (engine::World::CheckCopies(true), true);
}  // namespace
