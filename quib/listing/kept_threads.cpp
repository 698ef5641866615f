#include "quib/listing/kept_threads.h"

#include <pthread.h>

#include <algorithm>
#include <memory>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
#include <vector>

namespace {

struct KeptTask {
    const std::function<void(int)>* task;
    int index;
    std::exception_ptr* failure;
    TaskBatch* batch;
};

class Workers;

// A kept thread: it waits for a task, runs it, and is idle again.
class Worker {
public:
    explicit Worker(Workers& workers) : workers_(workers), thread_([this] { Loop(); }) {}
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker() {
        {
            const std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        given_.notify_one();
        thread_.join();
    }

    void Give(const KeptTask& task) {
        {
            const std::lock_guard lock(mutex_);
            task_ = task;
        }
        given_.notify_one();
    }

private:
    void Loop();

    Workers& workers_;
    std::mutex mutex_;
    std::condition_variable given_;
    std::optional<KeptTask> task_;
    bool stopping_ = false;
    std::thread thread_;
};

// Every kept thread of the process, and those of them that wait for a task. A
// thread that goes back to waiting allocates nothing: the tasks may be running
// where allocations fail, and their threads must still be had again.
class Workers {
public:
    Workers() { pthread_atfork(&Workers::BeforeFork, &Workers::AfterForkInParent, &Workers::AfterForkInChild); }
    Workers(const Workers&) = delete;
    Workers& operator=(const Workers&) = delete;

    static Workers& Kept() {
        static Workers workers;
        return workers;
    }

    // An idle thread, or a new one; nullptr when no thread can be had.
    Worker* Take() {
        const std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            Worker* worker = idle_.back();
            idle_.pop_back();
            return worker;
        }
        try {
            all_.reserve(all_.size() + 1);
            idle_.reserve(all_.size() + 1);
            all_.push_back(std::make_unique<Worker>(*this));
            return all_.back().get();
        } catch (const std::system_error&) {
            return nullptr;
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }

    // Outside the lock, each joined as it goes.
    void EndIdle() {
        std::vector<std::unique_ptr<Worker>> ending;
        {
            const std::lock_guard lock(mutex_);
            for (Worker* idle : idle_) {
                const auto kept = std::find_if(all_.begin(), all_.end(), [idle](const auto& worker) { return worker.get() == idle; });
                ending.push_back(std::move(*kept));
                all_.erase(kept);
            }
            idle_.clear();
        }
    }

    // Room for it was reserved when it was made.
    void Idle(Worker* worker) {
        const std::lock_guard lock(mutex_);
        idle_.push_back(worker);
    }

private:
    // A forked child has none of the parent's threads but the one that forked: it
    // forgets them, leaving their memory alone, and makes its own when it needs any.
    static void BeforeFork() { Kept().mutex_.lock(); }
    static void AfterForkInParent() { Kept().mutex_.unlock(); }
    static void AfterForkInChild() {
        Workers& workers = Kept();
        for (std::unique_ptr<Worker>& worker : workers.all_) static_cast<void>(worker.release());
        workers.all_.clear();
        workers.idle_.clear();
        workers.mutex_.unlock();
    }

    std::mutex mutex_;
    std::vector<std::unique_ptr<Worker>> all_;
    std::vector<Worker*> idle_;
};

// Idle again before the batch hears the task ended, so that the next call finds
// the thread waiting.
void Worker::Loop() {
    for (;;) {
        KeptTask kept{};
        {
            std::unique_lock lock(mutex_);
            given_.wait(lock, [this] { return task_.has_value() || stopping_; });
            if (!task_) return;
            kept = *task_;
            task_.reset();
        }
        try {
            (*kept.task)(kept.index);
        } catch (...) {
            *kept.failure = std::current_exception();
        }
        workers_.Idle(this);
        kept.batch->Ended();
    }
}

}  // namespace

void EndIdleKeptThreads() { Workers::Kept().EndIdle(); }

bool TaskBatch::Give(const std::function<void(int)>& task, int index, std::exception_ptr& failure) {
    Worker* worker = Workers::Kept().Take();
    if (!worker) return false;
    {
        const std::lock_guard lock(mutex_);
        ++running_;
    }
    worker->Give({&task, index, &failure, this});
    return true;
}

void TaskBatch::Wait() {
    std::unique_lock lock(mutex_);
    ended_.wait(lock, [this] { return running_ == 0; });
}

// Told under the lock: once the waiting call sees the count at 0, it may end the
// batch, and this thread touches it no more.
void TaskBatch::Ended() {
    const std::lock_guard lock(mutex_);
    if (--running_ == 0) ended_.notify_all();
}
