// A go-between for a private CUPS scheduler that stops (or kills) it at a chosen moment: just
// before a request of a chosen IPP operation reaches it. It listens on a TCP port of 127.0.0.1
// (printed on stdout) and forwards each connection to the scheduler's socket. While the file
// TRIGGER holds "SIGNAL OPERATION PID" (STOP or KILL, an operation's number, e.g. 6 for
// Send-Document, and the scheduler's process id), the next such request makes it send the
// signal to the scheduler and remove the file, and only then passes the request on, as a
// scheduler that stops at that moment would leave it: in its socket, unread.
//
// With --full-queue it stands for a print server that takes no connection (a firewall that
// drops packets): its listen queue is filled by connections it never accepts, so that a
// further connection waits for ever.
//
//   ipp_stall_proxy SCHEDULER_SOCKET TRIGGER
//   ipp_stall_proxy --full-queue
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Link {
    int client = -1;
    int server = -1;
    std::string scan;  // the client's bytes not yet looked at for a request's start
};

const char* gTrigger = nullptr;

int connectTo(const char* path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path, sizeof address.sun_path - 1);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// Sends the signal when the trigger names this operation.
void operationSeen(int operation) {
    std::ifstream in(gTrigger);
    std::string signalName;
    int wanted = 0;
    pid_t scheduler = 0;
    if (!(in >> signalName >> wanted >> scheduler) || wanted != operation) return;
    ::unlink(gTrigger);
    ::kill(scheduler, signalName == "KILL" ? SIGKILL : SIGSTOP);
}

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// Looks for the IPP operations in the client's bytes: each request's body (after its headers,
// and after a chunk's size line when chunked) starts with the version and the operation.
void scan(Link& link) {
    std::string& s = link.scan;
    std::size_t from = 0;
    for (;;) {
        const std::size_t end = s.find("\r\n\r\n", from);
        if (end == std::string::npos) {
            s.erase(0, s.size() > 3 ? s.size() - 3 : 0);
            return;
        }
        std::size_t body = end + 4;
        std::size_t digits = body;
        while (digits < s.size() && isHex(s[digits])) ++digits;
        if (digits > body && digits + 1 < s.size() && s[digits] == '\r' && s[digits + 1] == '\n')
            body = digits + 2;
        if (body + 4 > s.size() || (digits == s.size())) {
            s.erase(0, end);  // wait for the rest
            return;
        }
        const auto byte = [&s](std::size_t i) { return static_cast<unsigned char>(s[i]); };
        if (byte(body) >= 1 && byte(body) <= 2) operationSeen(byte(body + 2) << 8 | byte(body + 3));
        from = body;
    }
}

bool pass(int from, int to, Link* scanned) {
    char buf[65536];
    const ssize_t n = ::read(from, buf, sizeof buf);
    if (n <= 0) return false;
    if (scanned) {
        scanned->scan.append(buf, std::size_t(n));
        scan(*scanned);
    }
    for (ssize_t done = 0; done < n;) {
        const ssize_t w = ::write(to, buf + done, std::size_t(n - done));
        if (w <= 0) return false;
        done += w;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const bool fullQueue = argc == 2 && std::strcmp(argv[1], "--full-queue") == 0;
    if (argc != 3 && !fullQueue) {
        std::fprintf(stderr,
                     "usage: ipp_stall_proxy SCHEDULER_SOCKET TRIGGER\n"
                     "       ipp_stall_proxy --full-queue\n");
        return 2;
    }
    std::signal(SIGPIPE, SIG_IGN);

    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    if (::bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
        ::listen(listener, fullQueue ? 0 : 64) != 0 ||
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        std::perror("ipp_stall_proxy");
        return 1;
    }
    if (fullQueue) {
        for (int i = 0; i < 4; ++i) {
            const int filler = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            ::connect(filler, reinterpret_cast<sockaddr*>(&address), size);
        }
    }
    std::printf("%d\n", ntohs(address.sin_port));
    std::fflush(stdout);
    if (fullQueue) {
        for (;;) ::pause();
    }
    const char* socketPath = argv[1];
    gTrigger = argv[2];

    std::vector<Link> links;
    for (;;) {
        std::vector<pollfd> fds{{listener, POLLIN, 0}};
        for (const Link& l : links) {
            fds.push_back({l.client, POLLIN, 0});
            fds.push_back({l.server, POLLIN, 0});
        }
        if (::poll(fds.data(), fds.size(), -1) < 0) continue;
        if (fds[0].revents & POLLIN) {
            const int client = ::accept(listener, nullptr, nullptr);
            const int server = client >= 0 ? connectTo(socketPath) : -1;
            if (server >= 0)
                links.push_back({client, server, {}});
            else if (client >= 0)
                ::close(client);
        }
        std::vector<Link> kept;
        for (std::size_t i = 0; i < links.size(); ++i) {
            Link& l = links[i];
            const short fromClient = fds[1 + 2 * i].revents, fromServer = fds[2 + 2 * i].revents;
            bool open = true;
            if (fromClient & (POLLIN | POLLHUP | POLLERR)) open = pass(l.client, l.server, &l);
            if (open && (fromServer & (POLLIN | POLLHUP | POLLERR)))
                open = pass(l.server, l.client, nullptr);
            if (open) {
                kept.push_back(std::move(l));
            } else {
                ::close(l.client);
                ::close(l.server);
            }
        }
        links = std::move(kept);
    }
}
