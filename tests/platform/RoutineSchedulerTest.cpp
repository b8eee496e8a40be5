/*
 * Exercises the coroutines and timers that the engine's scheduler runs. A routine runs at once up
 * to its first wait, then goes on while the engine is advanced with RunSeconds or RunFrames.
 * Routines and timers write to a shared journal, so a test checks what happened, and in which
 * order, by comparing strings. The tests also cover what ends a routine early: a stop, an
 * exception, or an owner that is deactivated or destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Log.h"

using namespace engine;

namespace {

struct Script : ComponentOf<Script> {
    // Must be set before a routine writes its note, because the routines use it unchecked.
    std::vector<std::string>* journal = nullptr;
    explicit Script(std::vector<std::string>* j = nullptr) : journal(j) {}

    // The note is taken by value because the coroutine outlives the call. Callers pass literals,
    // and a reference would point to a temporary string that is gone by the time the wait ends.
    Routine WaitThenNote(float seconds, std::string note) {
        co_await WaitForSeconds(seconds);
        journal->push_back(note);
    }
    Routine RealTimeNote(float seconds) {
        co_await WaitForSecondsRealtime(seconds);
        journal->push_back("real");
    }
    Routine Outer() {
        journal->push_back("outer begins");
        co_await WaitThenNote(0.1f, "inner done");
        journal->push_back("outer ends");
    }
    Routine EveryFrame(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Noted before the wait, so the first entry appears as soon as the routine starts.
            journal->push_back("frame " + std::to_string(i));
            co_await NextFrame{};
        }
    }
    Routine Throws() {
        // Waiting first makes the exception rise while the scheduler resumes the routine, not
        // inside StartRoutine.
        co_await NextFrame{};
        throw std::runtime_error("rule failed");
    }
};

class RoutineSchedulerTest : public ::testing::Test {
protected:
    // Declared before the engine and so destroyed after it, which keeps the pointer held by the
    // script valid while the engine shuts down. The script comes last because its initialiser
    // needs the engine.
    std::vector<std::string> journal;
    Engine engine;
    Script& script = engine.world().Create("s").AddComponent<Script>(&journal);
};

TEST_F(RoutineSchedulerTest, GameTimeWaitEndsAfterItsSeconds) {
    script.StartRoutine(script.WaitThenNote(0.5f, "done"));
    // Stops just short of the 0.5 seconds. The next run brings the total to 0.55.
    engine.RunSeconds(0.45f);
    EXPECT_TRUE(journal.empty());
    engine.RunSeconds(0.1f);
    EXPECT_EQ(journal, (std::vector<std::string>{"done"}));
}

TEST_F(RoutineSchedulerTest, TimeScaleZeroHoldsGameTimeWaitsButNotRealTimeOnes) {
    script.StartRoutine(script.WaitThenNote(0.2f, "game"));
    script.StartRoutine(script.RealTimeNote(0.2f));
    // The time scale is static, not part of this engine, so the test sets it back to 1 further
    // down.
    Time::SetTimeScale(0);
    engine.RunSeconds(1.0f);
    EXPECT_EQ(journal, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    // The second spent at scale 0 counted for nothing, so the game wait still needs its full 0.2
    // seconds.
    engine.RunSeconds(0.25f);
    EXPECT_EQ(journal.back(), "game");
}

TEST_F(RoutineSchedulerTest, AwaitedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    script.StartRoutine(script.Outer());
    EXPECT_EQ(journal, (std::vector<std::string>{"outer begins"})) << "runs at once until its first wait";
    // The inner wait of 0.1 seconds ends within this run, and the caller goes on without a further
    // wait of its own.
    engine.RunSeconds(0.2f);
    EXPECT_EQ(journal, (std::vector<std::string>{"outer begins", "inner done", "outer ends"}));
}

TEST_F(RoutineSchedulerTest, NextFrameResumesOncePerFrame) {
    script.StartRoutine(script.EveryFrame(3));
    engine.RunFrames(1);
    // "frame 0" was noted at the start and "frame 1" after the single frame.
    EXPECT_EQ(journal.size(), 2u);
    engine.RunFrames(5);
    EXPECT_EQ(journal.size(), 3u);
    // The third wait comes after the last note, so the routine needs one more frame to leave its
    // loop and finish.
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineSchedulerTest, StoppedRoutineNeverResumes) {
    RoutineHandle handle = script.StartRoutine(script.WaitThenNote(0.1f, "late"));
    EXPECT_TRUE(engine.routines().IsRunning(handle));
    script.StopRoutine(handle);
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(journal.empty());
}

TEST_F(RoutineSchedulerTest, ACopyCannotStopItsOriginalsRoutineWithTheHandleItCarries) {
    std::unique_ptr<GameObject> model = GameObject::CreateTemplate("model");
    model->AddComponent<Script>(&journal);
    Script& original = *engine.world().Instantiate(*model).GetComponent<Script>();
    const RoutineHandle handle = original.StartRoutine(original.WaitThenNote(0.1f, "original's"));
    // Copied while the original's routine is waiting. The copy is a different owner, so passing
    // the handle to its StopRoutine must leave that routine running.
    Script& copy = *engine.world().Instantiate(original.gameObject()).GetComponent<Script>();
    copy.StopRoutine(handle);
    engine.RunSeconds(0.3f);
    EXPECT_EQ(journal, (std::vector<std::string>{"original's"}));
}

TEST_F(RoutineSchedulerTest, DeactivatingOrDestroyingTheOwnerEndsItsRoutines) {
    script.StartRoutine(script.WaitThenNote(0.1f, "after deactivation"));
    script.gameObject().SetActive(false);
    engine.RunSeconds(0.3f);
    // Switching the object on again doesn't revive the routine. Deactivation ended it rather than
    // pausing it.
    script.gameObject().SetActive(true);
    engine.RunSeconds(0.3f);
    EXPECT_TRUE(journal.empty());

    script.StartRoutine(script.WaitThenNote(0.1f, "after destruction"));
    // The script reference is dead from here on, so the checks below use only the journal and the
    // engine.
    engine.world().Destroy(script.gameObject());
    engine.RunSeconds(0.3f);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineSchedulerTest, DisablingTheComponentAloneKeepsItsRoutines) {
    script.StartRoutine(script.WaitThenNote(0.1f, "kept"));
    // Disables the component while its object stays active. Only deactivating the object ends
    // routines.
    script.SetEnabled(false);
    engine.RunSeconds(0.2f);
    EXPECT_EQ(journal, (std::vector<std::string>{"kept"}));
}

TEST_F(RoutineSchedulerTest, AFailingRoutineIsLoggedAndEnds) {
    // Has to exist before the routine fails, or the message would be missed.
    LogCapture log;
    script.StartRoutine(script.Throws());
    engine.RunFrames(3);
    EXPECT_TRUE(log.Contains("[ERROR][Routine] rule failed"));
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(RoutineSchedulerTest, TimersFireInDueOrderOnTheirClockAndCanBeCancelled) {
    RoutineScheduler& s = engine.routines();
    // Added in the reverse of their due order, so the expected "a" before "b" can't come from the
    // order of adding.
    s.After(0.3f, [&] { journal.push_back("b"); });
    s.After(0.1f, [&] { journal.push_back("a"); });
    TimerHandle cancelled = s.After(0.2f, [&] { journal.push_back("never"); });
    s.After(0.2f, [&] { journal.push_back("real"); }, Clock::REAL);
    s.Cancel(cancelled);
    EXPECT_FALSE(s.IsPending(cancelled));
    Time::SetTimeScale(0);
    // At scale 0 only the real-time timer comes due, although 0.5 seconds would cover all of them.
    engine.RunSeconds(0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    // Game time goes on from where it stood, so the timers due at 0.1 and 0.3 now both fire, while
    // the cancelled one stays silent.
    engine.RunSeconds(0.5f);
    EXPECT_EQ(journal, (std::vector<std::string>{"real", "a", "b"}));
}

TEST_F(RoutineSchedulerTest, ATimerThatRearmsItselfWaitsForTheNextFrame) {
    int fired = 0;
    // The lambda refers to the variable it is stored in, so rearm has to outlive the frames below.
    std::function<void()> rearm = [&] {
        ++fired;
        engine.routines().After(0, rearm);
    };
    engine.routines().After(0, rearm);
    engine.RunFrames(3);
    // One call per frame. If a timer added during firing could run in the same pass, a delay of 0
    // would never let the frame end.
    EXPECT_EQ(fired, 3);
}

TEST_F(RoutineSchedulerTest, OwnedTimerIsCancelledWithItsOwner) {
    // The last argument makes the script the timer's owner, so that destroying its object takes
    // the timer along.
    engine.routines().After(0.1f, [&] { journal.push_back("owned"); }, Clock::GAME, &script);
    engine.world().Destroy(script.gameObject());
    engine.RunSeconds(0.3f);
    EXPECT_TRUE(journal.empty());
}

}  // namespace
