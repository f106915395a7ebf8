// What the HTTP client keeps of every request whatever carries it: libcurl on the desktop
// (Http.cpp) or the page's fetch in the browser (HttpFetch.cpp). Each transport derives its own
// transfer and client state from these and implements Start, Remove, Poll and WaitForActivity;
// HttpCommon.cpp holds the rest.
#pragma once

#include <memory>
#include <vector>

#include "platform/Http.h"

namespace varenda {

struct HttpRequest::Transfer {
    virtual ~Transfer() = default;
    Http* owner = nullptr;  // null once the transfer has left the client
    bool done = false;
    HttpResponse response;
};

struct Http::Impl {
    virtual ~Impl() = default;
    std::vector<std::shared_ptr<HttpRequest::Transfer>> active;
};

}  // namespace varenda
