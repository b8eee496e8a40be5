# Box2D, compiled from the Debian package's source with the game (scripts/box2d-source.sh puts
# it in build-deps/): the physics step then runs without calls through the shared library, and
# link-time optimisation reaches into it. Without that source the installed library is used; its
# results are the same, bit for bit, as the flags differ only in what cannot change a float.
# b2_timer.cpp stays out either way: src/platform/physics/Box2DTimer.cpp replaces its timers.
set(STATUEFALL_BOX2D_SOURCE "${CMAKE_SOURCE_DIR}/build-deps/box2d-2.4.1" CACHE PATH
  "Box2D 2.4.1 source tree to compile with the game; the installed library when it is missing")

if(EXISTS "${STATUEFALL_BOX2D_SOURCE}/src/dynamics/b2_world.cpp")
  file(GLOB_RECURSE BOX2D_SOURCES CONFIGURE_DEPENDS "${STATUEFALL_BOX2D_SOURCE}/src/*.cpp")
  list(FILTER BOX2D_SOURCES EXCLUDE REGEX ".*/b2_timer\\.cpp$")
  add_library(box2d_source STATIC ${BOX2D_SOURCES})
  target_include_directories(box2d_source SYSTEM PUBLIC "${STATUEFALL_BOX2D_SOURCE}/include"
    PRIVATE "${STATUEFALL_BOX2D_SOURCE}/src")
  # Not our code: its warnings are not ours to fix.
  target_compile_options(box2d_source PRIVATE -w)
  add_library(box2d::box2d ALIAS box2d_source)
  message(STATUS "Box2D: compiled from ${STATUEFALL_BOX2D_SOURCE}")
else()
  find_package(box2d REQUIRED)
  message(STATUS "Box2D: the installed library (scripts/setup.sh fetches the source, which runs faster)")
endif()
