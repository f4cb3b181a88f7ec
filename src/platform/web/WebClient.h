#pragma once
#include <memory>
#include <vector>

#include "platform/runtime/Service.h"

namespace platform {

class Runtime;
class WebRequest;

/// Sends web requests through libcurl's multi interface and advances them once a frame without
/// blocking. TLS peers and host names are verified; only http and https are spoken; redirects
/// are not followed. A transfer still running after the time-out of game time (or twice that of
/// wall-clock time) ends with an error, so a dead or slow server never holds the game.
class WebClient final : public Service {
public:
  explicit WebClient(Runtime& runtime);
  ~WebClient() override;
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  /// The web client of the current runtime.
  static WebClient& Get();
  /// Starts `request`; it is done, at the latest, one time-out from now.
  void Send(std::shared_ptr<WebRequest> request);
  /// Transfers not yet done.
  int inFlight() const { return static_cast<int>(transfers_.size()); }
  /// Advances the transfers (once a frame, before the routines that wait for them).
  void PollInput() override;

private:
  struct Transfer;
  void Finish(Transfer& transfer, long code, const std::string& error);

  Runtime& runtime_;
  void* multi_ = nullptr; ///< CURLM, kept out of the header
  std::vector<std::unique_ptr<Transfer>> transfers_;
};

} // namespace platform
