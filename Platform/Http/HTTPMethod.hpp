#pragma once
// Request methods, sent on the wire under their upper-case names.
#include <optional>
#include <string>
#include <string_view>

#include "HttpExport.hpp"

namespace http {

enum class HTTPMethod { options, get, head, post, put, patch, delete_, trace, connect };

HTTP_EXPORT std::string_view toRaw(HTTPMethod method);
// Exact, case-sensitive match of the wire name.
HTTP_EXPORT std::optional<HTTPMethod> httpMethodFromRaw(std::string_view raw);

} // namespace http
