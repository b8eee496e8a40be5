/*
 * Nothing is hidden until StartTimer is called; the wait itself is borrowed from
 * SetInActiveAfterTime and run as a routine of this component.
 */
#include "app/visuals/SetInActiveAfterTimeOnDemand.h"

#include "app/visuals/SetInActiveAfterTime.h"
#include "platform/Fields.h"

void SetInActiveAfterTimeOnDemand::Describe(engine::Fields& f) {
    f.number("secondsToWait", secondsToWait, {0, 3600});
}

void SetInActiveAfterTimeOnDemand::StartTimer() {
    StartRoutine(SetInActiveAfterTime::HideAfter(gameObject(), secondsToWait));
}
