#pragma once

#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>

namespace engine {

/// A background thread that runs tasks in the order they were posted. Destroying it drops those not yet begun.
class Worker {
public:
    /// Throws whatever an earlier task threw, so that a fault in the background is as loud as any other.
    void post(std::function<void()> task) {
        const std::scoped_lock lock(mutex_);
        if (fault_) std::rethrow_exception(std::exchange(fault_, nullptr));
        tasks_.push_back(std::move(task));
        posted_.notify_one();
    }

private:
    void work(const std::stop_token& stop) {
        while (const std::function<void()> task = nextTask(stop)) {
            try {
                task();
            } catch (...) {
                const std::scoped_lock lock(mutex_);
                fault_ = std::current_exception();
            }
        }
    }

    std::function<void()> nextTask(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        posted_.wait(lock, stop, [this] { return !tasks_.empty(); });
        if (stop.stop_requested()) return {};
        std::function<void()> task = std::move(tasks_.front());
        tasks_.pop_front();
        return task;
    }

    std::mutex mutex_;
    std::condition_variable_any posted_;
    std::deque<std::function<void()>> tasks_;
    std::exception_ptr fault_;
    std::jthread thread_{[this](const std::stop_token& stop) { work(stop); }};
};

}  // namespace engine
