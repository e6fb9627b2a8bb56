#include "Platform/Http/HTTPMethod.hpp"

#include <array>
#include <utility>

namespace http {
namespace {

constexpr std::array<std::pair<HTTPMethod, std::string_view>, 9> kMethods{{
    {HTTPMethod::options, "OPTIONS"},
    {HTTPMethod::get, "GET"},
    {HTTPMethod::head, "HEAD"},
    {HTTPMethod::post, "POST"},
    {HTTPMethod::put, "PUT"},
    {HTTPMethod::patch, "PATCH"},
    {HTTPMethod::delete_, "DELETE"},
    {HTTPMethod::trace, "TRACE"},
    {HTTPMethod::connect, "CONNECT"},
}};

} // namespace

std::string_view toRaw(HTTPMethod method) {
    for (const auto& [m, raw] : kMethods)
        if (m == method) return raw;
    return "GET";
}

std::optional<HTTPMethod> httpMethodFromRaw(std::string_view raw) {
    for (const auto& [m, name] : kMethods)
        if (name == raw) return m;
    return std::nullopt;
}

} // namespace http
