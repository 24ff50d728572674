#pragma once

#include <pthread.h>
#include <time.h>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// A thread that does one errand at a time for its owner, who goes on with other work and later waits for it. The
/// errand is always the same; what it may touch, the owner leaves alone until it has waited. `farewell` runs on the
/// thread as it ends.
class HandOverThread {
public:
    HandOverThread(std::function<void()> errand, std::function<void()> farewell)
        : errand_(std::move(errand)), farewell_(std::move(farewell)) {}
    HandOverThread(const HandOverThread&) = delete;
    HandOverThread& operator=(const HandOverThread&) = delete;
    ~HandOverThread() { wait(); }

    /// Sends it off. The errand before must have been waited for.
    void start() {
        const std::scoped_lock lock(mutex_);
        busy_ = true;
        changed_.notify_all();
    }

    /// Returns once the errand sent off last is done, at once if there is none.
    void wait() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !busy_; });
    }

    /// The CPU time that the thread has spent on errands, in seconds.
    double seconds() {
        const std::scoped_lock lock(mutex_);
        return seconds_;
    }

private:
    void run(const std::stop_token& stop) {
        pthread_setname_np(pthread_self(), "hand-over");
        std::unique_lock lock(mutex_);
        while (changed_.wait(lock, stop, [this] { return busy_; })) {
            lock.unlock();
            const double begun = threadSeconds();
            errand_();
            const double spent = threadSeconds() - begun;
            lock.lock();
            seconds_ += spent;
            busy_ = false;
            changed_.notify_all();
        }
        lock.unlock();
        farewell_();
    }

    static double threadSeconds() {
        timespec time{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + 1e-9 * static_cast<double>(time.tv_nsec);
    }

    std::function<void()> errand_;
    std::function<void()> farewell_;
    std::mutex mutex_;
    std::condition_variable_any changed_;
    bool busy_ = false;
    double seconds_ = 0;
    std::jthread thread_{[this](const std::stop_token& stop) { run(stop); }};
};

}  // namespace engine
