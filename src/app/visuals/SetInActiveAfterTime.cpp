/*
 * Each enable starts a routine that waits and then deactivates the object; the wait is static and
 * takes all it needs as arguments, so other components can share it.
 */
#include "app/visuals/SetInActiveAfterTime.h"

#include "platform/Fields.h"
#include "platform/GameObject.h"

void SetInActiveAfterTime::Describe(engine::Fields& f) { f.number("secondsToWait", secondsToWait, {0, 3600}); }

void SetInActiveAfterTime::OnEnable() { StartRoutine(HideAfter(gameObject(), secondsToWait)); }

engine::Routine SetInActiveAfterTime::HideAfter(engine::GameObject& object, float seconds) {
    co_await engine::WaitForSeconds(seconds);
    object.SetActive(false);
}
