#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

// A waiting routine: a coroutine owned by a component. It runs at once up to its first wait and
// then resumes on the main thread when what it waits for has come:
//   co_await nextFrame();      after the frame callbacks of the next frame
//   co_await endOfFrame();     at the end of the current frame
//   co_await until(condition); in the first frame, after the frame callbacks, that the condition holds
// Anything with `bool ready() const` can be awaited too (an HTTP request, for one); it is polled
// once per frame like `until`. A routine stops when its component or scene object is destroyed or
// deactivated; its local variables are destroyed then.
class Routine {
public:
    enum class Wait { None, NextFrame, EndOfFrame, Until };

    struct promise_type {
        Wait wait = Wait::None;
        std::function<bool()> condition;
        // When the current wait began: a frame wait never ends in the frame it began in, and an
        // end-of-frame wait ends at the first end-of-frame phase after it began.
        std::int64_t sinceFrame = 0;
        std::uint64_t sinceEndOfFrame = 0;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { destroy(); }

    bool finished() const { return !handle_ || handle_.done(); }
    Wait waiting() const { return finished() ? Wait::None : handle_.promise().wait; }
    bool conditionHolds() const { return handle_.promise().condition && handle_.promise().condition(); }
    bool readyInFrame(std::int64_t frame) const;
    bool readyAtEndOfFrame(std::uint64_t endOfFramePhase) const;

    // Runs the routine up to its next wait, which is stamped with the given frame and phase;
    // rethrows what the routine threw.
    void resume(std::int64_t frame, std::uint64_t endOfFramePhase);

private:
    void destroy() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// The awaitables. Each records what the routine waits for in its promise and suspends.
class WaitFor {
public:
    explicit WaitFor(Routine::Wait wait, std::function<bool()> condition = {})
        : wait_(wait), condition_(std::move(condition)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) {
        handle.promise().wait = wait_;
        handle.promise().condition = std::move(condition_);
    }
    void await_resume() const noexcept {}

private:
    Routine::Wait wait_;
    std::function<bool()> condition_;
};

inline WaitFor nextFrame() { return WaitFor(Routine::Wait::NextFrame); }
inline WaitFor endOfFrame() { return WaitFor(Routine::Wait::EndOfFrame); }
inline WaitFor until(std::function<bool()> condition) { return WaitFor(Routine::Wait::Until, std::move(condition)); }

// Lets a routine `co_await` any operation that can say whether it has completed.
template <class Operation>
    requires requires(const Operation& operation) {
        { operation.ready() } -> std::convertible_to<bool>;
    }
WaitFor operator co_await(Operation& operation) {
    return WaitFor(Routine::Wait::Until, [&operation] { return operation.ready(); });
}

}  // namespace engine
