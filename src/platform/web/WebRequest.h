#pragma once
#include <memory>
#include <string>

#include "platform/web/WebForm.h"

namespace platform {

/// One HTTP request and, once `isDone`, its outcome. Sent by the runtime's web client, which
/// advances it once a frame; a routine waits for `isDone`.
class WebRequest {
public:
  /// A POST of `form` to `url`, not yet sent.
  static std::shared_ptr<WebRequest> Post(std::string url, const WebForm& form);

  std::string url;         ///< where it goes
  std::string method;      ///< "POST"
  std::string body;        ///< the request body as sent
  std::string contentType; ///< the body's media type
  bool isDone = false;     ///< the transfer ended (answered, failed or timed out)
  long responseCode = 0;   ///< HTTP status; 0 when no answer came
  std::string error;       ///< why the transfer failed; empty when an answer came
  std::string text;        ///< the answer's body
};

} // namespace platform
