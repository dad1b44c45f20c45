#pragma once
// A second device in a forked copy of the test process: its own runtime,
// scene and network client, talking to the parent through two pipes, one
// byte a message. The child's exit code says how its side went; a child
// still running when the parent's side gives up is stopped.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <type_traits>

namespace TestSupport {

class ForkedDevice {
public:
    ForkedDevice() = default;
    ForkedDevice(const ForkedDevice&) = delete;
    ForkedDevice& operator=(const ForkedDevice&) = delete;
    ~ForkedDevice() {
        if (m_Pid > 0 && !m_Reaped) {
            kill(m_Pid, SIGKILL);
            waitpid(m_Pid, nullptr, 0);
        }
        for (int fd : {m_In, m_Out})
            if (fd >= 0) close(fd);
    }

    // Forks; the child runs `device` and leaves with its result as the exit
    // code (no destructors, no test teardown of the parent's state run there).
    bool Start(const std::function<int(ForkedDevice&)>& device) {
        int toChild[2], toParent[2];
        if (pipe(toChild) != 0) return false;
        if (pipe(toParent) != 0) {
            close(toChild[0]);
            close(toChild[1]);
            return false;
        }
        m_Pid = fork();
        if (m_Pid < 0) return false;
        if (m_Pid == 0) {
            close(toChild[1]);
            close(toParent[0]);
            m_In = toChild[0];
            m_Out = toParent[1];
            _exit(device(*this));
        }
        close(toChild[0]);
        close(toParent[1]);
        m_In = toParent[0];
        m_Out = toChild[1];
        return true;
    }

    void Send(unsigned char c) const { (void)!write(m_Out, &c, 1); }
    // A byte from the other side, if one came (-1 when none is waiting).
    int Receive() const {
        pollfd p{m_In, POLLIN, 0};
        if (poll(&p, 1, 0) <= 0) return -1;
        unsigned char c = 0;
        return read(m_In, &c, 1) == 1 ? c : -1;
    }
    // Waits for `n` bytes (a blocking read, for what comes before any frame runs).
    bool ReadAll(unsigned char* bytes, int n) const {
        for (int got = 0; got < n;) {
            const ssize_t r = read(m_In, bytes + got, static_cast<size_t>(n - got));
            if (r <= 0) return false;
            got += static_cast<int>(r);
        }
        return true;
    }
    // A fixed-size record (plain data) in one go; the other side reads it
    // with ReadRecord once the sender is done.
    template <class T>
    void SendRecord(const T& record) const {
        static_assert(std::is_trivially_copyable_v<T>);
        (void)!write(m_Out, &record, sizeof record);
    }
    template <class T>
    bool ReadRecord(T& record) const {
        static_assert(std::is_trivially_copyable_v<T>);
        return ReadAll(reinterpret_cast<unsigned char*>(&record), static_cast<int>(sizeof record));
    }
    void SendPort(std::uint16_t port) const {
        Send(static_cast<unsigned char>(port & 0xFF));
        Send(static_cast<unsigned char>(port >> 8));
    }
    std::uint16_t ReadPort() const {
        unsigned char b[2] = {0, 0};
        if (!ReadAll(b, 2)) return 0;
        return static_cast<std::uint16_t>(b[0] | (b[1] << 8));
    }

    // The parent's side: whether the child has left (reaping it), and how.
    bool Exited() {
        if (!m_Reaped && m_Pid > 0) m_Reaped = waitpid(m_Pid, &m_Status, WNOHANG) == m_Pid;
        return m_Reaped;
    }
    // The child's exit code, or -1 when it did not leave normally.
    int ExitCode() const { return m_Reaped && WIFEXITED(m_Status) ? WEXITSTATUS(m_Status) : -1; }

private:
    pid_t m_Pid = -1;
    int m_In = -1, m_Out = -1;
    int m_Status = 0;
    bool m_Reaped = false;
};

}  // namespace TestSupport
