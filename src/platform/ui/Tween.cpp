/*
 * Runs timed value changes as routines. The public calls reduce to Run, which starts Play on the
 * owner component; Play turns the time elapsed on the chosen clock into an eased fraction and
 * hands it to a step function once a frame. The overloads of To wrap the caller's apply in such a
 * step, and the ready-made motions call To with the target's current value as the start.
 */
#include "platform/ui/Tween.h"

#include "platform/Component.h"
#include "platform/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {

double Now(Clock clock) { return clock == Clock::REAL ? Time::unscaledTime() : Time::time(); }

// Unclamped, so an easing curve that overshoots 1 carries the colour past its end too.
Color LerpColor(Color a, Color b, float t) {
    return {mathf::LerpUnclamped(a.r, b.r, t), mathf::LerpUnclamped(a.g, b.g, t), mathf::LerpUnclamped(a.b, b.b, t),
            mathf::LerpUnclamped(a.a, b.a, t)};
}

// `step` receives the eased fraction.
Routine Play(TweenSettings settings, std::function<void(float)> step) {
    // Settings and step are taken by value because the coroutine outlives the call that starts it;
    // references could dangle after the first wait.
    const double start = Now(settings.clock);
    for (;;) {
        // Negative during the delay, when no step is made. With delay 0.5 and duration 0.25, 0.6
        // seconds after the start gives 0.1, a fraction of 0.4.
        const double elapsed = Now(settings.clock) - start - settings.delay;
        // Leaving here also keeps a duration of 0 from reaching the division below.
        if (elapsed >= settings.duration) break;
        if (elapsed >= 0) step(Easing::Evaluate(settings.ease, static_cast<float>(elapsed / settings.duration)));
        co_await NextFrame{};
    }
    // Passes 1 itself and not an eased value, so the end does not depend on the curve or on frame
    // timing.
    step(1);
    if (settings.onComplete) settings.onComplete();
}

}  // namespace

RoutineHandle Tween::Run(Component& owner, TweenSettings settings, std::function<void(float)> step) {
    return owner.StartRoutine(Play(std::move(settings), std::move(step)));
}

RoutineHandle Tween::To(Component& owner, float from, float to, TweenSettings settings,
                        std::function<void(float)> apply) {
    return Run(owner, std::move(settings),
               [from, to, apply = std::move(apply)](float e) { apply(mathf::LerpUnclamped(from, to, e)); });
}

RoutineHandle Tween::To(Component& owner, Vec2 from, Vec2 to, TweenSettings settings, std::function<void(Vec2)> apply) {
    return Run(owner, std::move(settings), [from, to, apply = std::move(apply)](float e) { apply(from + (to - from) * e); });
}

RoutineHandle Tween::To(Component& owner, Color from, Color to, TweenSettings settings,
                        std::function<void(Color)> apply) {
    return Run(owner, std::move(settings),
               [from, to, apply = std::move(apply)](float e) { apply(LerpColor(from, to, e)); });
}

void Tween::Cancel(Component& owner, RoutineHandle tween) { owner.StopRoutine(tween); }

RoutineHandle Tween::AnchoredPosition(RectTransform& target, Vec2 to, TweenSettings settings) {
    return To(target, target.anchoredPosition, to, std::move(settings),
              [&target](Vec2 p) { target.anchoredPosition = p; });
}

RoutineHandle Tween::Scale(RectTransform& target, Vec2 to, TweenSettings settings) {
    const Vec3 scale = target.transform().localScale;
    // Reads z afresh at each step, so a change made to it during the tween is kept.
    return To(target, scale.xy(), to, std::move(settings), [&target](Vec2 s) {
        target.transform().localScale = {s.x, s.y, target.transform().localScale.z};
    });
}

RoutineHandle Tween::Alpha(CanvasGroup& target, float to, TweenSettings settings) {
    return To(target, target.alpha, to, std::move(settings), [&target](float a) { target.alpha = a; });
}

RoutineHandle Tween::GraphicColor(Graphic& target, Color to, TweenSettings settings) {
    return To(target, target.color, to, std::move(settings), [&target](Color c) { target.color = c; });
}

}  // namespace engine
