/*
 * Performs requests with curl on one worker thread and runs their replies on the thread that calls
 * DeliverReplies. Send queues a request and its reply, State::Work moves each response to
 * `answered`, and DeliverReplies pairs responses with replies by position, which works because
 * requests are performed strictly in order. The mutex guards `waiting` and `answered` but not
 * `replies`, so Send and DeliverReplies belong on the same thread.
 */
#include "engine/net/http_client.h"

#include <curl/curl.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>

namespace coachline {
namespace {

constexpr long kTimeoutSeconds = 8;
constexpr size_t kLargestBody = 1 << 20;
constexpr int kPollMilliseconds = 20;

size_t AppendToBody(char* bytes, size_t, size_t count, void* body) {
  auto& text = *static_cast<std::string*>(body);
  // Returning less than `count` makes curl abort the transfer, so a body over 1 MiB ends as a
  // failed request and not as a shortened one.
  if (text.size() + count > kLargestBody) return 0;
  text.append(bytes, count);
  return count;
}

HttpResponse Perform(const HttpRequest& request, const std::stop_token& stop) {
  HttpResponse response;
  CURL* curl = curl_easy_init();
  CURLM* transfers = curl_multi_init();
  curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/json");
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_NOPROXY, "127.0.0.1,localhost");
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, kTimeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, AppendToBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
  if (request.method == "POST") {
    curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);
    // curl keeps this pointer and doesn't copy the text, so the request must outlive the transfer.
    // Work's own copy does.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, request.body.c_str());
  }
  // Polled, so that quitting never waits for a slow server.
  curl_multi_add_handle(transfers, curl);
  int running = 1;
  while (curl_multi_perform(transfers, &running) == CURLM_OK && running > 0 &&
         !stop.stop_requested()) {
    curl_multi_poll(transfers, nullptr, 0, kPollMilliseconds, nullptr);
  }
  int left = 0;
  // There is no message if the loop was left because of a stop; the status then stays 0. After a
  // failure the reason replaces whatever part of the body had arrived.
  const CURLMsg* outcome = curl_multi_info_read(transfers, &left);
  if (outcome && outcome->data.result == CURLE_OK) {
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
  } else {
    response.body = outcome ? curl_easy_strerror(outcome->data.result) : "given up";
  }
  curl_multi_remove_handle(transfers, curl);
  curl_multi_cleanup(transfers);
  curl_easy_cleanup(curl);
  curl_slist_free_all(headers);
  return response;
}

}  // namespace

struct HttpClient::State {
  void Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (changed.wait(lock, stop, [this] { return !waiting.empty(); }) &&
           !stop.stop_requested()) {
      // The request stays at the front until its answer is stored, so an empty `waiting` means
      // that nothing is in progress either. DeliverReplies relies on that.
      const HttpRequest request = waiting.front();
      lock.unlock();
      HttpResponse response = Perform(request, stop);
      lock.lock();
      waiting.pop_front();
      answered.push_back(std::move(response));
      changed.notify_all();
    }
  }

  std::mutex mutex;
  std::condition_variable_any changed;
  std::deque<HttpRequest> waiting;
  std::deque<HttpResponse> answered;
  std::deque<Reply> replies;  // never touched by the worker
  // Declared last and so destroyed first: it asks for a stop and joins while the mutex and queues
  // still exist.
  std::jthread worker;
};

HttpClient::HttpClient() : state(std::make_unique<State>()) {}
HttpClient::~HttpClient() = default;

void HttpClient::Send(HttpRequest request, Reply reply) {
  if (!state->worker.joinable()) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    state->worker = std::jthread([work = state.get()](std::stop_token stop) { work->Work(stop); });
  }
  state->replies.push_back(std::move(reply));
  const std::lock_guard lock(state->mutex);
  state->waiting.push_back(std::move(request));
  state->changed.notify_all();
}

void HttpClient::DeliverReplies(bool waitForAll) {
  if (state->replies.empty()) return;
  std::unique_lock lock(state->mutex);
  if (waitForAll) state->changed.wait(lock, [this] { return state->waiting.empty(); });
  // Taken out under the lock and delivered without it, so that a reply can call Send without a
  // deadlock.
  const std::deque<HttpResponse> answered = std::exchange(state->answered, {});
  lock.unlock();
  for (const HttpResponse& response : answered) {
    const Reply reply = std::move(state->replies.front());
    state->replies.pop_front();
    reply(response);
  }
}

std::string UrlEncoded(const std::string& text) {
  char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
  std::string encoded = escaped ? escaped : "";
  curl_free(escaped);
  return encoded;
}

}  // namespace coachline
