#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <optional>
#include <utility>

/// One end of a line between two processes.
class Line {
public:
    explicit Line(int descriptor) : descriptor_(descriptor) {}

    void send(std::uint32_t word = 0) const { ::send(descriptor_, &word, sizeof word, MSG_NOSIGNAL); }
    /// Nothing once the other process is gone.
    std::optional<std::uint32_t> receive() const {
        std::uint32_t word = 0;
        if (recv(descriptor_, &word, sizeof word, MSG_WAITALL) != sizeof word) return std::nullopt;
        return word;
    }

protected:
    int descriptor_;
};

/// Runs a job in a copy of this process, and is the line to it. No database may be open when it starts.
class ChildProcess : public Line {
public:
    explicit ChildProcess(const std::function<void(const Line& parent)>& job) : Line(-1) {
        int ends[2] = {};
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
        std::fflush(nullptr);
        id_ = fork();
        close(ends[id_ == 0 ? 0 : 1]);
        if (id_ == 0) {
            job(Line(ends[1]));
            std::fflush(nullptr);
            _exit(testing::Test::HasFailure());
        }
        descriptor_ = ends[0];
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    ~ChildProcess() {
        kill();
        close(descriptor_);
    }

    /// Waits for the job, and answers whether all its expectations held.
    bool succeeds() {
        int status = -1;
        waitpid(std::exchange(id_, 0), &status, 0);
        return status == 0;
    }
    void kill() {
        if (id_ <= 0) return;
        ::kill(id_, SIGKILL);
        succeeds();
    }

private:
    pid_t id_ = 0;
};
