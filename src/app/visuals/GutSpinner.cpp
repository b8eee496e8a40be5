/*
 * Sets a random turn once at start, then adds to it by frame time, so the turning speed does not
 * depend on the frame rate.
 */
#include "app/visuals/GutSpinner.h"

#include "app/visuals/CosmeticRandom.h"
#include "platform/Fields.h"
#include "platform/Time.h"
#include "platform/Transform.h"

void GutSpinner::Describe(engine::Fields& f) { f.number("turnSpeed", turnSpeed, {-3600, 3600}); }

void GutSpinner::Start() { transform().localRotation = CosmeticRandom::Range(0.0f, MAX_START_TURN); }

// At a turnSpeed of 1 a frame of 0.02 seconds adds 0.02°; a negative speed turns the other way.
void GutSpinner::Update() { transform().localRotation += turnSpeed * engine::Time::deltaTime(); }
