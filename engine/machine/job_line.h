#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <string>
#include <utility>

#include "engine/base/handle.h"

namespace ombrila {

class Workers;

/// Runs jobs one at a time on a worker, in the order they were given, so that whoever gives one
/// need not wait for it. A job that still waits when another comes under its key is replaced by
/// that one, which keeps its place: only the latest bytes of a file need to reach the disk.
class JobLine {
public:
    explicit JobLine(Workers& workers) : workers_(workers) {}
    JobLine(const JobLine&) = delete;
    JobLine& operator=(const JobLine&) = delete;
    ~JobLine() { waitUntilDone(); }

    /// Any thread. Once the workers have stopped, or when no thread can be made, the job runs at
    /// once on the caller's thread.
    void give(const std::string& key, Action job);
    /// Returns once every job given so far has run.
    void waitUntilDone();

private:
    void runAll();

    Workers& workers_;
    std::mutex mutex_;
    std::condition_variable done_;
    std::deque<std::pair<std::string, Action>> waiting_;
    bool isRunning_ = false;
};

}  // namespace ombrila
