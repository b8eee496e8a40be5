// Box2D times every step, island and solver phase with b2Timer for its b2Profile, which the
// game never reads; Debian's build reads the clock for each (gettimeofday), about a seventh of a
// headless battle's time. These definitions take the place of the library's own: its calls
// reach b2Timer through the dynamic symbol table, and the program's definitions come first
// there, so every profile time reads 0 and nothing else in Box2D changes. This keeps Debian's
// package as it is, where a build of our own would have scripts/setup.sh fetch, patch and
// compile the Box2D source on every new machine. CMake links this file into each program
// itself (an archive member nobody names would be left out); linking Box2D statically would
// make the definitions clash at once instead of silently losing them.
#include <box2d/b2_timer.h>

b2Timer::b2Timer() = default;

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const { return 0; }
