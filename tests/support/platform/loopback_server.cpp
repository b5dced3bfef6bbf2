/*
 * Serves HTTP on a real loopback socket, for tests of an actual client. One thread accepts
 * connections in turn, reads a request, records it and sends the handler's reply; the destructor
 * stops that thread. `UnansweredPort` is the opposite, a port whose full queue leaves connection
 * attempts without an answer.
 */
#include "support/platform/loopback_server.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fmt/format.h>

#include "base/errors.h"

namespace Testing {
namespace {

bool IsWhole(const std::string& request) {
    constexpr std::string_view lengthHeader = "Content-Length:";
    const size_t headEnd = request.find("\r\n\r\n");
    if (headEnd == std::string::npos) return false;
    const size_t header = request.find(lengthHeader);
    // Without a length header in the head, the blank line ends the request. With "Content-Length:
    // 5" and "hel" received so far, 3 is less than 5 and reading goes on. The 4 is the size of the
    // blank line's marker.
    return header > headEnd || request.size() - headEnd - 4 >= std::stoul(request.substr(header + lengthHeader.size()));
}

std::string Receive(int connection) {
    std::string request;
    char block[4096];
    // Also ends when the client closes, fails or times out, so the result may be incomplete and
    // the caller checks it again.
    for (ssize_t count = 0; !IsWhole(request) && (count = read(connection, block, sizeof block)) > 0;) {
        request.append(block, count);
    }
    return request;
}

}

LoopbackServer::LoopbackServer(Handler handler)
    : handler(std::move(handler)), listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    // A proxy that the environment names could not reach this server.
    setenv("no_proxy", "127.0.0.1", 1);
    // The port is left at zero, so the system picks a free one, which `getsockname` then reports.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(listener, generic, size) || listen(listener, 16) || getsockname(listener, generic, &size)) {
        throw Base::IoError("Cannot listen on the loopback interface");
    }
    port = ntohs(address.sin_port);
    // Started last, because `Serve` uses the listener straight away.
    thread = std::thread(&LoopbackServer::Serve, this);
}

LoopbackServer::~LoopbackServer() {
    // Shutting the socket down wakes the blocked `accept4` with an error. The descriptor is closed
    // only after the join, so that the thread cannot use a number that has been given to something
    // else.
    shutdown(listener, SHUT_RDWR);
    thread.join();
    close(listener);
}

// Each line in `headers` must bring its own line ending, since the blank line follows directly.
// The length is computed from `body`.
LoopbackServer::Reply LoopbackServer::Answer(int status, const std::string& body, const std::string& headers) {
    return {fmt::format("HTTP/1.1 {} Status\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}", status,
                        body.size(), headers, body)};
}

std::vector<std::string> LoopbackServer::Requests() const {
    const std::scoped_lock lock(mutex);
    return requests;
}

void LoopbackServer::Serve() {
    std::vector<int> stalled;
    for (int connection; (connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
        // Limits each blocking read or send to five seconds, so that a silent client cannot hold
        // up the only thread for good.
        const timeval patience{.tv_sec = 5};
        for (const int direction : {SO_RCVTIMEO, SO_SNDTIMEO}) {
            setsockopt(connection, SOL_SOCKET, direction, &patience, sizeof patience);
        }
        Reply reply;
        if (const std::string request = Receive(connection); IsWhole(request)) {
            const std::scoped_lock lock(mutex);
            // The handler runs with the mutex held, so `Requests` on another thread waits for it.
            // An incomplete request is neither recorded nor handled.
            reply = handler(requests.emplace_back(request));
        }
        // A client that has hung up causes an error here instead of a signal that would end the
        // process.
        send(connection, reply.bytes.data(), reply.bytes.size(), MSG_NOSIGNAL);
        // A stalling reply leaves its connection open, so the client keeps waiting until the
        // server shuts down.
        reply.stalls ? stalled.push_back(connection) : void(close(connection));
    }
    for (const int connection : stalled) close(connection);
}

UnansweredPort::UnansweredPort() : listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    // The queue holds one connection beyond its length; the kernel drops what comes after it unanswered.
    if (bind(listener, generic, size) || listen(listener, 0) || getsockname(listener, generic, &size)) {
        throw Base::IoError("Cannot listen on the loopback interface");
    }
    port = ntohs(address.sin_port);
    // Three attempts are more than the queue takes. They do not block, and their sockets stay open
    // so that the queue remains full.
    for (int filler = 0; filler < 3; ++filler) {
        const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        connect(connection, generic, size);
        queued.push_back(connection);
    }
}

UnansweredPort::~UnansweredPort() {
    for (const int connection : queued) close(connection);
    close(listener);
}

}
