#pragma once
// Motion for screens: a value goes from one end to the other over `duration` seconds along an
// easing curve, applied every frame, on game time (stops while the game is paused) or real
// time, after an optional delay. The tween is a routine of its owner component: it ends with
// the owner's object (deactivated or destroyed) and can be cancelled by its handle. The first
// value is applied at once when there is no delay; the last one exactly, before onComplete.
//
//     Tween::To(panel, Vec2{0, -400}, Vec2{0, 0}, {.duration = 0.3f, .ease = Ease::OUT_BACK},
//               [&panel](Vec2 p) { panel.anchoredPosition = p; });
#include <functional>

#include "platform/Math.h"
#include "platform/RoutineScheduler.h"
#include "platform/ui/Easing.h"

namespace engine {

class CanvasGroup;
class Component;
class Graphic;
class RectTransform;

struct TweenSettings {
    float duration = 0.25f;
    Ease ease = Ease::OUT_QUAD;
    Clock clock = Clock::GAME;
    float delay = 0;
    std::function<void()> onComplete;
};

class Tween {
public:
    static RoutineHandle To(Component& owner, float from, float to, TweenSettings settings,
                            std::function<void(float)> apply);
    static RoutineHandle To(Component& owner, Vec2 from, Vec2 to, TweenSettings settings,
                            std::function<void(Vec2)> apply);
    static RoutineHandle To(Component& owner, Color from, Color to, TweenSettings settings,
                            std::function<void(Color)> apply);
    // Stops a running tween where it is; onComplete is not called.
    static void Cancel(Component& owner, RoutineHandle tween);

    // Common motions, from the current value, owned by the moved component.
    static RoutineHandle AnchoredPosition(RectTransform& target, Vec2 to, TweenSettings settings);
    static RoutineHandle Scale(RectTransform& target, Vec2 to, TweenSettings settings);
    static RoutineHandle Alpha(CanvasGroup& target, float to, TweenSettings settings);
    static RoutineHandle GraphicColor(Graphic& target, Color to, TweenSettings settings);

private:
    static RoutineHandle Run(Component& owner, TweenSettings settings, std::function<void(float)> step);
};

}  // namespace engine
