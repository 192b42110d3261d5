// Whole-file writes (AtomicFile::write) taken off the caller's thread: a
// write is queued and returns at once; one worker thread carries the queue
// out in the order it was given, each write whole, none dropped. wait()
// blocks until everything queued so far is on disk, and is the flush a
// program calls before it exits (the destructor waits too). What a write
// ended in is kept for the caller's thread to collect (takeReports), since
// logging is the game thread's.
//
// The one thread in the engine besides the game's own. It only ever sees a
// path and a finished text, never the game's state; the lock guards nothing
// but the queue. Built with TESSELLON_STORE_WORKER=0 (the web build is
// single-threaded), or switched off with setBackground(false), a write is
// carried out before write() returns, exactly as AtomicFile::write would.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine {

class StoreWriter {
public:
    // What a write ended in: `error` when the file was not replaced, else
    // "" and, when the rename may not be durable, `syncWarning`
    // (AtomicFile::write's).
    struct Report {
        std::string path;
        std::string error;
        std::string syncWarning;
    };

    StoreWriter() = default;
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    // Whether this build has the worker (TESSELLON_STORE_WORKER).
    static bool hasWorker();
    // Whether writes go to the worker; false waits for those queued first.
    // Always false where the build has no worker.
    void setBackground(bool background);
    bool isBackground() const { return background_; }

    // Replaces the file at `path` by `text`, after every write queued before.
    // In the background it returns true at once; otherwise whether it was
    // written (a sync warning still counts as written).
    bool write(const std::string& path, std::string text);
    // Returns once every write queued so far has been carried out.
    void wait();
    // The reports of the writes carried out since the last call, one a
    // write, in order.
    std::vector<Report> takeReports();

private:
    struct Job {
        std::string path;
        std::string text;
    };

    bool carryOut(const Job& job);
    void run();
    void stopWorker();

    bool background_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    std::vector<Report> reports_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread worker_;
};

} // namespace engine
