// The HTTP client's parts that do not depend on the transport: the request handle, the entry
// points that start requests, and the form encoding.
#include "platform/HttpTransport.h"

namespace varenda {
namespace {

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

void Encode(std::string& out, const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    for (unsigned char c : text) {
        if (IsUnreserved(c)) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
}

}  // namespace

HttpRequest::HttpRequest(HttpRequest&& other) noexcept : transfer_(std::move(other.transfer_)) {}

HttpRequest& HttpRequest::operator=(HttpRequest&& other) noexcept {
    if (this != &other) {
        Cancel();
        transfer_ = std::move(other.transfer_);
    }
    return *this;
}

HttpRequest::~HttpRequest() { Cancel(); }

bool HttpRequest::Done() const { return transfer_ && transfer_->done; }

const HttpResponse& HttpRequest::Response() const {
    static const HttpResponse kNone{0, {}, "no request", HttpFailure::Other, {}};
    return transfer_ ? transfer_->response : kNone;
}

void HttpRequest::Cancel() {
    if (transfer_ && transfer_->owner) transfer_->owner->Remove(*transfer_);
}

WaitUntil HttpRequest::Finished() const {
    return WaitUntil{[t = transfer_] { return t && t->done; }};
}

HttpRequest Http::Get(std::string_view url) { return Start(url, nullptr); }

HttpRequest Http::Post(std::string_view url, const FormFields& fields) {
    std::string body = EncodeForm(fields);
    return Start(url, &body);
}

void Http::CancelAll() {
    while (!impl_->active.empty()) {
        auto t = impl_->active.back();
        Remove(*t);
    }
}

std::size_t Http::InFlight() const { return impl_->active.size(); }

std::string Http::EncodeForm(const FormFields& fields) {
    std::string out;
    for (const auto& [name, value] : fields) {
        if (!out.empty()) out += '&';
        Encode(out, name);
        out += '=';
        Encode(out, value);
    }
    return out;
}

}  // namespace varenda
