/*
 * Sets the body's drag from the shared sword rule, given runningDrag.
 */
#include "units/Minion.h"

#include "units/SwordDrag.h"

void Minion::UpdateDrag() { SetBodyDrag(SwordDrag::For(*this, runningDrag)); }
