/*
 * Keeps the pointer to the scorch mark that started last.
 */
#include "app/visuals/ExplosionScorch.h"

ExplosionScorch* ExplosionScorch::instance = nullptr;

void ExplosionScorch::OnDestroy() {
    // A mark started later may have taken over the pointer; it must stay reachable.
    if (instance == this) instance = nullptr;
}
