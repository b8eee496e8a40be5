// Box2D times every step, island and solver phase with b2Timer for its b2Profile, which the
// game never reads; Debian's build reads the clock for each (gettimeofday), about a seventh of a
// headless battle's time. These definitions take the place of the library's own: Box2D compiled
// from source leaves its b2_timer.cpp out (cmake/Box2D.cmake), and the installed library reaches
// b2Timer through the dynamic symbol table, where the program's definitions come first. Either
// way every profile time reads 0 and nothing else in Box2D changes. CMake links this file into
// each program itself (an archive member nobody names would be left out).
#include <box2d/b2_timer.h>

b2Timer::b2Timer() = default;

void b2Timer::Reset() {}

float b2Timer::GetMilliseconds() const { return 0; }
