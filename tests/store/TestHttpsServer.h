#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

/// A self-signed certificate made at test time, as PEM texts.
struct TestCertificate {
  std::string certificatePem; ///< the certificate (what a client is told to trust)
  std::string keyPem;         ///< its private key

  /// A certificate for `altName` ("IP:127.0.0.1", "DNS:elsewhere.example").
  static TestCertificate Make(const std::string& altName);
};

/// An HTTPS server on 127.0.0.1 on a port of its own, answering every request with the reply
/// set last, after an optional delay. It keeps what it was sent.
class TestHttpsServer {
public:
  struct Request {
    std::string head; ///< request line and headers
    std::string body; ///< the body, as sent
  };

  explicit TestHttpsServer(const TestCertificate& certificate);
  ~TestHttpsServer();

  int port() const { return port_; }
  /// The address of the store's game-version service on this server.
  std::string url() const;
  /// Answers with `status` and `body` (JSON), `delay` after the request has arrived.
  void SetReply(int status, std::string body, std::chrono::milliseconds delay = {});
  std::vector<Request> requests() const;
  /// TLS handshakes that failed (a client that refused the certificate).
  int failedHandshakes() const { return failedHandshakes_; }

  /// A port on 127.0.0.1 where nothing listens.
  static int ClosedPort();

private:
  void Run();
  void Serve(int client);

  void* context_ = nullptr; ///< SSL_CTX
  int listener_ = -1;
  int port_ = 0;
  mutable std::mutex mutex_;
  std::condition_variable stopping_;
  bool stop_ = false;
  int status_ = 200;
  std::string body_;
  std::chrono::milliseconds delay_{};
  std::vector<Request> requests_;
  std::atomic<int> failedHandshakes_{0};
  std::thread thread_;
};
