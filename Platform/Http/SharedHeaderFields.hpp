#pragma once
// Header fields added to every request the process sends, unless the request
// sets the field itself. The demo program uses it to tell its sample server
// the time on its virtual clock.
#include <functional>

#include "HttpExport.hpp"
#include "Platform/Http/HeaderFields.hpp"

namespace http {

class URLRequest;

// Replaces the provider; an empty function removes it. The provider is called
// on the sending thread, once per request, and must be thread-safe.
HTTP_EXPORT void setSharedHeaderFields(std::function<HeaderFields()> provider);
// Adds the provider's fields that the request does not set.
HTTP_EXPORT void addSharedHeaderFields(URLRequest& request);

} // namespace http
