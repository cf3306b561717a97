#pragma once
// Paths that name no regular file, for the tests of what reads project files
// (a link to a device that never ends, a named pipe that nobody writes), and
// a time limit for a call that could stick in them.
#include <QDir>
#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <thread>

// "zero.ZUL", a link to /dev/zero, and "pipe.ZUL", a named pipe, in `folder`;
// false when either cannot be made.
inline bool MakeDeviceLinkAndPipe(const QDir& folder, QString* zero, QString* pipe) {
    *zero = folder.filePath(QStringLiteral("zero.ZUL"));
    *pipe = folder.filePath(QStringLiteral("pipe.ZUL"));
    return QFile::link(QStringLiteral("/dev/zero"), *zero) && ::mkfifo(QFile::encodeName(*pipe).constData(), 0600) == 0;
}

// Ends the test program when it is still alive `seconds` after it was made:
// a call stuck in an endless read, or waiting for a pipe, cannot be failed
// from the thread that is stuck in it. Each test runs in a process of its
// own, so only the test that stuck fails.
class Deadline {
public:
    Deadline(std::string what, int seconds) {
        thread_ = std::thread([this, what = std::move(what), seconds] {
            std::unique_lock lock(mutex_);
            if (!ended_.wait_for(lock, std::chrono::seconds(seconds), [this] { return done_; })) {
                std::fprintf(stderr, "%s did not return within %d s\n", what.c_str(), seconds);
                std::fflush(stderr);
                std::_Exit(EXIT_FAILURE);
            }
        });
    }
    ~Deadline() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
        thread_.join();
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    std::thread thread_;
};
