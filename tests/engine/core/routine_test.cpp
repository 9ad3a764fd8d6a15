/*
 * Runs coroutines through whole engine frames and compares a journal of what happened in which
 * frame. A Waiter starts its routine in start(), the routine goes through the same kind of wait
 * three times, and update() writes to the same journal, so the entries show the order within a
 * frame too. Tests set the Waiter's fields between frames to choose the wait or let it end.
 */
#include "tests/engine/core/engine_fixture.h"

namespace {

using engine::Routine;
// Operations outside the engine namespace are awaited through the engine's generic operator.
using engine::operator co_await;

// Notes in the journal when a routine's locals are destroyed.
struct Unwind {
    std::vector<std::string>* journal;
    ~Unwind() { journal->push_back("unwound"); }
};

// Starts its routine from its start callback and notes each frame callback.
class Waiter : public engine::Component {
public:
    std::vector<std::string>* journal = nullptr;
    enum class Kind { NextFrame, EndOfFrame, Until, Operation } kind = Kind::NextFrame;
    bool condition = false;

    // It has no await members of its own, only ready(), which the engine's operator co_await
    // builds on.
    struct Operation {
        bool done = false;
        bool ready() const { return done; }
    } operation;

protected:
    void start() override { startRoutine(run()); }
    void update() override { note("frame"); }

private:
    void note(const std::string& what) { journal->push_back(what + "@" + std::to_string(engine().time().frameCount())); }

    Routine run() {
        // This local lives as long as the coroutine's state, so it notes the end both when the
        // routine finishes, after "finished", and when it is stopped halfway.
        const Unwind unwind{journal};
        for (int round = 0; round < 3; ++round) {
            note("resumed");
            switch (kind) {
                case Kind::NextFrame: co_await engine::nextFrame(); break;
                case Kind::EndOfFrame: co_await engine::endOfFrame(); break;
                case Kind::Until: co_await engine::until([this] { return condition; }); break;
                // A test sets done after this wait has begun, so the wait has to see the member
                // itself and not an earlier copy.
                case Kind::Operation: co_await operation; break;
            }
        }
        note("finished");
    }
};

class RoutineTest : public EngineTest {
protected:
    // The journal pointer is still null when add returns, and note() uses it unchecked, so it must
    // be set before the first frame runs start().
    Waiter& waiter(Waiter::Kind kind) {
        auto& added = engine.world().create("Waiter").add<Waiter>();
        added.journal = &journal;
        added.kind = kind;
        return added;
    }
};

TEST_F(RoutineTest, NextFrameResumesOncePerFrameAfterTheFrameCallbacksNeverInTheSameFrame) {
    waiter(Waiter::Kind::NextFrame);
    frames(5);
    EXPECT_EQ(journal, (std::vector<std::string>{"resumed@1", "frame@1", "frame@2", "resumed@2", "frame@3",
                                                 "resumed@3", "frame@4", "finished@4", "unwound", "frame@5"}));
}

TEST_F(RoutineTest, EndOfFrameResumesAtTheEndOfTheFrameItWasAwaitedIn) {
    waiter(Waiter::Kind::EndOfFrame);
    frames(3);
    // The wait begun in start() ends with frame 1, hence the second "resumed@1". The next wait
    // begins at that same point and lasts until the end of frame 2.
    EXPECT_EQ(journal, (std::vector<std::string>{"resumed@1", "frame@1", "resumed@1", "frame@2", "resumed@2",
                                                 "frame@3", "finished@3", "unwound"}));
}

TEST_F(RoutineTest, UntilAndOperationsResumeInTheFirstFrameTheyHold) {
    for (const auto kind : {Waiter::Kind::Until, Waiter::Kind::Operation}) {
        journal.clear();
        Waiter& added = waiter(kind);
        frames(2);
        // The frame count runs on from one kind to the next: the first kind starts in frame 1, the
        // second in frame 5.
        EXPECT_EQ(journal, (std::vector<std::string>{"resumed@" + std::to_string(engine.time().frameCount() - 1),
                                                     "frame@" + std::to_string(engine.time().frameCount() - 1),
                                                     "frame@" + std::to_string(engine.time().frameCount())}));
        added.condition = true;
        added.operation.done = true;
        journal.clear();
        frames(1);
        const std::string now = std::to_string(engine.time().frameCount());
        // It resumes once per frame at most, even though the condition holds straight away again.
        EXPECT_EQ(journal, (std::vector<std::string>{"frame@" + now, "resumed@" + now}));
        // Without this the first Waiter would go on noting its frames in the second kind's
        // journal.
        added.object().destroy();
        frames(1);
    }
}

TEST_F(RoutineTest, RoutinesStopWithTheirComponentOrWhenTheObjectIsDeactivated) {
    Waiter& deactivated = waiter(Waiter::Kind::NextFrame);
    frames(1);
    deactivated.object().setActive(false);
    // No frame has run since setActive(false), so the routine is destroyed within that call.
    EXPECT_EQ(journal.back(), "unwound");
    deactivated.object().setActive(true);
    journal.clear();
    frames(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"frame@2", "frame@3"}));  // started once: no new routine

    Waiter& destroyed = waiter(Waiter::Kind::NextFrame);
    frames(1);
    journal.clear();
    destroyed.destroy();
    frames(2);
    // The first Waiter is active again and still notes its frames, so entries are counted instead
    // of comparing the whole journal.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "unwound"), 1);
    EXPECT_EQ(std::count_if(journal.begin(), journal.end(),
                            [](const std::string& entry) { return entry.starts_with("resumed"); }),
              0);
}

TEST_F(RoutineTest, ARoutineCannotStartOnAnInactiveComponent) {
    class Idle : public engine::Component {};
    auto& idle = engine.world().create("Idle").add<Idle>();
    idle.object().setActive(false);
    // The lambda captures nothing, so the coroutine does not depend on the temporary closure,
    // which is gone after this statement.
    idle.startRoutine([]() -> Routine { co_return; }());
    EXPECT_FALSE(idle.hasRoutines());
    EXPECT_EQ(log.count("[engine] a waiting routine was not started: Idle on /Idle is inactive"), 1);
}

}  // namespace
