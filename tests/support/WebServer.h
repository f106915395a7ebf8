// Real web servers for the tests that speak HTTP: nginx with the repo's results-server
// configuration on a free loopback port, and a listener that accepts and never answers.
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace varenda::testing {

/// A loopback port that nothing listened on when it was chosen.
int FreePort();

/// nginx serving `root` on 127.0.0.1 with the results server's configuration, started in the
/// foreground as a child of the test and stopped when destroyed. Works as root and as any user.
class Nginx {
public:
    struct Tls {
        std::string certificate;
        std::string key;
    };
    explicit Nginx(std::string root, const Tls* tls = nullptr);
    ~Nginx();
    Nginx(const Nginx&) = delete;
    Nginx& operator=(const Nginx&) = delete;

    /// Whether it answers; false when nginx could not be started (the reason is in Error()).
    bool Running() const { return pid_ > 0; }
    const std::string& Error() const { return error_; }
    int Port() const { return port_; }
    /// "http://127.0.0.1:PORT" (or https), without a trailing "/".
    std::string Url() const;

private:
    std::string state_;
    std::string error_;
    int port_ = 0;
    int pid_ = 0;
    bool tls_ = false;
};

/// A listening socket that completes every connection and never sends a byte.
class SilentServer {
public:
    SilentServer();
    ~SilentServer();
    SilentServer(const SilentServer&) = delete;
    SilentServer& operator=(const SilentServer&) = delete;
    int Port() const { return port_; }
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }

private:
    int fd_ = -1;
    int port_ = 0;
};

/// A server on its own thread that answers every request with `status` and `body` and keeps
/// what it was sent, for the tests of requests a static server does not take (form POSTs).
class RecordingServer {
public:
    struct Request {
        std::string method;
        std::string path;
        std::string headers;  // the header lines as received, "Name: value\r\n" each
        std::string body;
    };
    explicit RecordingServer(int status = 200, std::string body = "ok");
    ~RecordingServer();
    RecordingServer(const RecordingServer&) = delete;
    RecordingServer& operator=(const RecordingServer&) = delete;
    std::string Url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    /// Every request received so far, in order.
    std::vector<Request> Requests() const;

private:
    void Serve();
    int fd_ = -1;
    int port_ = 0;
    int status_;
    std::string body_;
    mutable std::mutex mutex_;
    std::vector<Request> requests_;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

/// A self-signed certificate for "localhost" and its key, made with openssl in `folder`; false
/// when openssl failed.
bool MakeSelfSignedCertificate(const std::string& folder, Nginx::Tls& out);

}  // namespace varenda::testing
