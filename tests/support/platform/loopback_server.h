#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Testing {

/// A real HTTP server on this machine that sends exactly the bytes a test gives it, one request to a connection.
class LoopbackServer {
public:
    struct Reply {
        std::string bytes;
        /// Keeps the connection open and silent after the bytes.
        bool stalls = false;
    };
    /// Gets the whole request as it arrived, on the server's thread.
    using Handler = std::function<Reply(const std::string& request)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    /// A well-formed answer. Each of `headers` ends with "\r\n".
    static Reply Answer(int status, const std::string& body, const std::string& headers = "");

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }
    std::vector<std::string> Requests() const;

private:
    void Serve();

    Handler handler;
    int listener = -1;
    int port = 0;
    mutable std::mutex mutex;
    std::vector<std::string> requests;
    std::thread thread;
};

/// A port on this machine whose queue of connections is full, so that a new connection waits for an answer that never
/// comes, as a server that is down behind a firewall does.
class UnansweredPort {
public:
    UnansweredPort();
    ~UnansweredPort();

    std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

private:
    int listener = -1;
    int port = 0;
    std::vector<int> queued;
};

}
