// Resumable routines: C++20 coroutines that wait for time, the end of the frame or a condition.
//
//   Routine Sortear(double delay) {
//       co_await WaitSeconds{delay};
//       ...
//   }
//   StartRoutine("Sortear", Sortear(0.3));
#pragma once

#include <coroutine>
#include <functional>
#include <utility>

namespace varenda {

/// Resumes in the first frame whose time since start has reached the wait's end.
struct WaitSeconds {
    double seconds = 0;
};
/// Resumes after this frame has been drawn (where screen capture happens).
struct WaitEndOfFrame {};
/// Resumes in the first frame in which `done` answers true (checked once per frame).
struct WaitUntil {
    std::function<bool()> done;
};

class Routine {
public:
    enum class WaitKind { None, Seconds, EndOfFrame, Until };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        double waitSeconds = 0;
        std::function<bool()> until;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        std::suspend_always await_transform(WaitSeconds w) {
            wait = WaitKind::Seconds;
            waitSeconds = w.seconds;
            return {};
        }
        std::suspend_always await_transform(WaitEndOfFrame) {
            wait = WaitKind::EndOfFrame;
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            wait = WaitKind::Until;
            until = std::move(w.done);
            return {};
        }
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }
    promise_type& Promise() const { return handle_.promise(); }
    void Resume() { handle_.resume(); }

private:
    explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    std::coroutine_handle<promise_type> handle_;
};

}  // namespace varenda
