// The HTTP client on libcurl's multi interface.
#include "platform/HttpTransport.h"

#include <algorithm>
#include <cmath>

#include <curl/curl.h>

#include "platform/Assert.h"

namespace varenda {

namespace {

struct CurlTransfer final : HttpRequest::Transfer {
    CURL* easy = nullptr;
    std::string postBody;  // curl reads it in place while the transfer runs
    char errorText[CURL_ERROR_SIZE] = {};
    bool tooLarge = false;

    ~CurlTransfer() override {
        if (easy) curl_easy_cleanup(easy);
    }
};

struct CurlClient final : Http::Impl {
    CURLM* multi = nullptr;
};

CURLM* Multi(Http::Impl& impl) { return static_cast<CurlClient&>(impl).multi; }

std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<CurlTransfer*>(user);
    std::size_t bytes = size * count;
    if (t.response.body.size() + bytes > Http::kMaxBody) {
        t.tooLarge = true;
        return 0;  // curl ends the transfer with a write error
    }
    t.response.body.append(data, bytes);
    return bytes;
}

// What a failed transfer tells the caller: curl's detailed text when it gave one.
std::string FailureText(const CurlTransfer& t, CURLcode code) {
    if (t.tooLarge) return "the answer is larger than " + std::to_string(Http::kMaxBody) + " bytes";
    if (t.errorText[0]) return t.errorText;
    return curl_easy_strerror(code);
}

long Milliseconds(double seconds) { return static_cast<long>(seconds * 1000 + 0.5); }

// Which of the limits ended a timed-out transfer: curl gives one code for the three. No
// connection yet is the connect limit; the whole time gone is the whole-answer limit; anything
// else is the stalled-transfer limit.
HttpFailure TimeoutKind(CURL* easy, const HttpLimits& limits) {
    curl_off_t connected = 0, total = 0;
    curl_easy_getinfo(easy, CURLINFO_CONNECT_TIME_T, &connected);
    curl_easy_getinfo(easy, CURLINFO_TOTAL_TIME_T, &total);
    if (connected == 0) return HttpFailure::ConnectTimeout;
    // curl stops at the limit or a little after it (unit: microsecond).
    if (total >= static_cast<curl_off_t>(limits.totalSeconds * 1e6) - 50000) return HttpFailure::Timeout;
    return HttpFailure::Stalled;
}

HttpFailure FailureKind(const CurlTransfer& t, CURLcode code, const HttpLimits& limits) {
    if (t.tooLarge) return HttpFailure::TooLarge;
    switch (code) {
        case CURLE_UNSUPPORTED_PROTOCOL:
        case CURLE_URL_MALFORMAT: return HttpFailure::Refused;
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
        case CURLE_COULDNT_CONNECT: return HttpFailure::NoConnection;
        case CURLE_OPERATION_TIMEDOUT: return TimeoutKind(t.easy, limits);
        case CURLE_GOT_NOTHING: return HttpFailure::NoAnswer;
        case CURLE_PARTIAL_FILE:
        case CURLE_RECV_ERROR:
        case CURLE_BAD_CONTENT_ENCODING: return HttpFailure::Incomplete;
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CONNECT_ERROR:
        case CURLE_SSL_CERTPROBLEM:
        case CURLE_SSL_CACERT_BADFILE: return HttpFailure::Certificate;
        default: return HttpFailure::Other;
    }
}

}  // namespace

Http::Http(HttpLimits limits) : limits_(limits), impl_(std::make_unique<CurlClient>()) {
    static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
    VARENDA_ASSERT(initialised, "curl could not be initialised");
    static_cast<CurlClient&>(*impl_).multi = curl_multi_init();
}

Http::~Http() {
    CancelAll();
    curl_multi_cleanup(Multi(*impl_));
}

HttpRequest Http::Start(std::string_view url, const std::string* postBody) {
    auto t = std::make_shared<CurlTransfer>();
    t->easy = curl_easy_init();
    CURL* e = t->easy;
    std::string address(url);
    curl_easy_setopt(e, CURLOPT_URL, address.c_str());
    // Only the web: never file://, ftp:// or the other schemes curl knows, not even by redirect.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // The server must prove who it is; this is never turned off.
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // No request waits for ever: a server that never connects, never finishes or stops sending
    // ends the request with a failure the caller can show.
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(limits_.connectSeconds));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Milliseconds(limits_.totalSeconds));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, limits_.stallBytesPerSecond);
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, std::max(1L, std::lround(limits_.stallSeconds)));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t->errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Append);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_PRIVATE, t.get());
    if (postBody) {
        t->postBody = *postBody;
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->postBody.c_str());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->postBody.size()));
    }
    t->owner = this;
    curl_multi_add_handle(Multi(*impl_), e);
    impl_->active.push_back(t);
    // The first bytes go out now; the answer is taken in by the polls of later frames.
    Poll();
    return HttpRequest(std::move(t));
}

void Http::Remove(HttpRequest::Transfer& transfer) {
    curl_multi_remove_handle(Multi(*impl_), static_cast<CurlTransfer&>(transfer).easy);
    transfer.owner = nullptr;
    std::erase_if(impl_->active, [&](const auto& t) { return t.get() == &transfer; });
}

void Http::Poll() {
    if (impl_->active.empty()) return;
    int running = 0;
    CURLM* multi = Multi(*impl_);
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
        if (msg->msg != CURLMSG_DONE) continue;
        CurlTransfer* t = nullptr;
        curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&t));
        CURLcode code = msg->data.result;
        HttpResponse& r = t->response;
        curl_easy_getinfo(t->easy, CURLINFO_RESPONSE_CODE, &r.status);
        if (code != CURLE_OK) {
            r.error = FailureText(*t, code);
            r.failure = FailureKind(*t, code, limits_);
        } else if (r.status >= 400) {
            r.error = "HTTP status " + std::to_string(r.status);
            r.failure = HttpFailure::Status;
        }
        t->done = true;
        // Keep the transfer alive through Remove: the request handle may be its last owner.
        auto keep = std::find_if(impl_->active.begin(), impl_->active.end(),
                                 [&](const auto& a) { return a.get() == t; });
        std::shared_ptr<HttpRequest::Transfer> hold = keep != impl_->active.end() ? *keep : nullptr;
        Remove(*t);
    }
}

void Http::WaitForActivity(int milliseconds) {
    if (impl_->active.empty()) return;
    curl_multi_poll(Multi(*impl_), nullptr, 0, milliseconds, nullptr);
}

}  // namespace varenda
