/*
 * Passes jobs from write() through queue_ to run() on the worker, or straight to carryOut() when
 * there is no background. Either way carryOut() leaves a report for takeReports(). One mutex
 * covers the queue, the reports and the busy_ and stopping_ flags; wake_ rouses the worker and
 * idle_ those in wait().
 */
#include "engine/core/StoreWriter.h"

#include "engine/core/AtomicFile.h"

#ifndef TESSELLON_STORE_WORKER
#define TESSELLON_STORE_WORKER 1
#endif

namespace engine {

bool StoreWriter::hasWorker() {
    return TESSELLON_STORE_WORKER != 0;
}

StoreWriter::~StoreWriter() {
    stopWorker();
}

void StoreWriter::setBackground(bool background) {
    if (!hasWorker() || background == background_) {
        return;
    }
    if (background) {
        // Cleared before the thread starts, or a worker started after an earlier stop would end as
        // soon as its queue was empty.
        stopping_ = false;
        worker_ = std::thread([this] { run(); });
    } else {
        stopWorker();
    }
    background_ = background;
}

bool StoreWriter::carryOut(const Job& job) {
    std::string warning;
    // The file is written before the lock is taken, so a slow disk does not hold up write() or
    // takeReports().
    std::string error = AtomicFile::write(job.path, job.text, &warning);
    const bool written = error.empty();
    std::lock_guard<std::mutex> lock(mutex_);
    reports_.push_back({job.path, std::move(error), std::move(warning)});
    return written;
}

bool StoreWriter::write(const std::string& path, std::string text) {
    if (!background_) {
        return carryOut({path, std::move(text)});
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        queue_.push_back({path, std::move(text)});
    }
    wake_.notify_one();
    return true;
}

void StoreWriter::wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    // A job being written has already left queue_, so an empty queue alone does not mean it is
    // done; busy_ covers it.
    idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::vector<StoreWriter::Report> StoreWriter::takeReports() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<Report> reports;
    reports.swap(reports_);
    return reports;
}

void StoreWriter::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            // Stopping, and nothing is left to write.
            return;
        }
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // carryOut() locks mutex_ itself, so holding it here would deadlock.
        lock.unlock();
        carryOut(job);
        lock.lock();
        busy_ = false;
        if (queue_.empty()) {
            idle_.notify_all();
        }
    }
}

void StoreWriter::stopWorker() {
    if (!worker_.joinable()) {
        return;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex so the worker cannot miss it between testing its condition and going
        // to sleep.
        stopping_ = true;
    }
    wake_.notify_one();
    // The worker empties the queue before it ends: nothing queued is lost.
    worker_.join();
    background_ = false;
}

} // namespace engine
