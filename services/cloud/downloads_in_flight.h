#pragma once

#include <mutex>
#include <set>
#include <string>

namespace ombrila {

/// The names that are being downloaded. Any thread may use it.
class DownloadsInFlight {
public:
    /// False when the name is there already, so that of two threads only one starts a read.
    bool add(const std::string& name) {
        const std::lock_guard lock{mutex_};
        return names_.insert(name).second;
    }
    void remove(const std::string& name) {
        const std::lock_guard lock{mutex_};
        names_.erase(name);
    }
    bool contains(const std::string& name) const {
        const std::lock_guard lock{mutex_};
        return names_.contains(name);
    }
    bool isEmpty() const {
        const std::lock_guard lock{mutex_};
        return names_.empty();
    }

private:
    mutable std::mutex mutex_;
    std::set<std::string> names_;
};

}  // namespace ombrila
