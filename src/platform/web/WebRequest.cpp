/*
 * Builds a form POST whose body is encoded at once, so fields added to the form later do not reach
 * it.
 */
#include "platform/web/WebRequest.h"

namespace platform {

std::shared_ptr<WebRequest> WebRequest::Post(std::string url, const WebForm& form) {
  auto request = std::make_shared<WebRequest>();
  request->url = std::move(url);
  request->method = "POST";
  request->body = form.Body();
  request->contentType = "application/x-www-form-urlencoded";
  return request;
}

} // namespace platform
