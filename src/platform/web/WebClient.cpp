/*
 * Runs HTTP requests on one libcurl multi handle, driven by polling instead of a thread of its
 * own. Send sets up a transfer and queues it; PollInput moves the transfers on, collects the
 * finished ones and gives up those past their deadline. The outcome lands in the shared
 * WebRequest, whose isDone also marks the transfer for removal. Nothing progresses unless
 * PollInput keeps being called.
 */
#include "platform/web/WebClient.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <mutex>
#include <string>

#include <curl/curl.h>

#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/web/WebRequest.h"

namespace platform {

// One request in flight, with the memory libcurl points into: the request's body and text, the
// header list and errorText. It is held by unique_ptr so these addresses stay put when transfers_
// grows.
struct WebClient::Transfer {
  std::shared_ptr<WebRequest> request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr; ///< lives as long as the handle
  double deadline = 0;           ///< game time at which it is given up
  char errorText[CURL_ERROR_SIZE] = {};
  ~Transfer() {
    // The handle goes first, because it refers to the header list until it is cleaned up.
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
  }
};

namespace {
// libcurl may call this many times per response, with one piece each. Returning anything but the
// size received would make it abort the transfer.
size_t AppendBody(char* data, size_t size, size_t count, void* request) {
  static_cast<WebRequest*>(request)->text.append(data, size * count);
  return size * count;
}

std::string TimeoutText(float seconds) {
  char text[64];
  std::snprintf(text, sizeof text, "timed out after %g s", seconds);
  return text;
}
} // namespace

WebClient::WebClient(Runtime& runtime) : runtime_(runtime) {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  multi_ = curl_multi_init();
}

WebClient::~WebClient() {
  // libcurl wants this order: handles leave the multi handle, then are cleaned up, and the multi
  // handle goes last.
  for (auto& t : transfers_) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t->easy);
  transfers_.clear();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

WebClient& WebClient::Get() { return *Runtime::Current().GetService<WebClient>(); }

void WebClient::Send(std::shared_ptr<WebRequest> request) {
  auto t = std::make_unique<Transfer>();
  t->request = std::move(request);
  WebRequest& r = *t->request;
  const RuntimeOptions& o = runtime_.options();
  t->deadline = runtime_.time() + o.webTimeout;
  t->easy = curl_easy_init();
  if (!t->easy) {
    // The request is reported as done at once and never enters transfers_.
    Finish(*t, 0, "the web client could not start a transfer");
    return;
  }
  CURL* e = t->easy;
  curl_easy_setopt(e, CURLOPT_URL, r.url.c_str());
  // Other schemes that libcurl can handle, such as file, are refused.
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  // Keeps libcurl from using signals for its time-outs, since they would act on the whole process.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!o.webCaFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, o.webCaFile.c_str());
  // Game time gives replays and tests the same run every time; twice the time-out of wall-clock
  // time still ends a transfer when frames stall and game time falls behind.
  auto ms = static_cast<long>(std::lround(o.webTimeout * 2000.0f));
  // A webTimeout of 10 s gives 20000 ms here, while the game-time deadline stays at 10 s.
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
  curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &AppendBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &r);
  if (r.method == "POST") {
    curl_easy_setopt(e, CURLOPT_POST, 1L);
    // libcurl keeps this pointer without copying, so the body must not change until the transfer
    // ends. The explicit size lets it contain zero bytes.
    curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body.c_str());
    curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE, static_cast<long>(r.body.size()));
  }
  if (!r.contentType.empty()) t->headers = curl_slist_append(nullptr, ("Content-Type: " + r.contentType).c_str());
  curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->headers);
  curl_multi_add_handle(static_cast<CURLM*>(multi_), e);
  transfers_.push_back(std::move(t));
}

// Leaves the entry in transfers_, because PollInput may be walking the list; the erase at its end
// drops it.
void WebClient::Finish(Transfer& t, long code, const std::string& error) {
  WebRequest& r = *t.request;
  r.responseCode = code;
  r.error = error;
  r.isDone = true;
  if (t.easy) curl_multi_remove_handle(static_cast<CURLM*>(multi_), t.easy);
}

void WebClient::PollInput() {
  if (transfers_.empty()) return;
  auto* multi = static_cast<CURLM*>(multi_);
  int running = 0;
  curl_multi_perform(multi, &running);
  int left = 0;
  while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
    if (msg->msg != CURLMSG_DONE) continue;
    auto it = std::find_if(transfers_.begin(), transfers_.end(), [&](auto& t) { return t->easy == msg->easy_handle; });
    if (it == transfers_.end()) continue;
    Transfer& t = **it;
    // Read before Finish, as removing the handle invalidates the message.
    CURLcode result = msg->data.result;
    long code = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
    std::string error;
    // This is libcurl's wall-clock limit, set in Send to twice webTimeout, hence the factor in the
    // text.
    if (result == CURLE_OPERATION_TIMEDOUT) error = TimeoutText(2 * runtime_.options().webTimeout);
    else if (result != CURLE_OK) error = t.errorText[0] ? t.errorText : curl_easy_strerror(result);
    Finish(t, code, error);
  }
  // Deadlines are checked after collecting, so a transfer that completes in this very poll keeps
  // its result even if its time is up.
  double now = runtime_.time();
  for (auto& t : transfers_)
    if (!t->request->isDone && now >= t->deadline) Finish(*t, 0, TimeoutText(runtime_.options().webTimeout));
  std::erase_if(transfers_, [](const auto& t) { return t->request->isDone; });
}

} // namespace platform
