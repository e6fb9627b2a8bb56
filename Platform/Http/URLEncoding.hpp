#pragma once
// URL parameter encoding into the query string, whatever the method: keys in
// sorted order, list values as "key[]" items, flags as "true"/"false", nested
// objects as "key[inner]", RFC 3986 percent-escaping.
#include <string>

#include "HttpExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/Http/URLRequest.hpp"

namespace http {

class HTTP_EXPORT URLEncoding {
public:
    // The request with the parameters appended to its URL's query (after any
    // query it already has). An empty map leaves the URL as it is. Fails with
    // a bad-URL error when the request's URL does not parse.
    static fnd::Result<URLRequest> queryString(const URLRequest& request, const fnd::Value::Object& parameters);

    // The query text alone ("a=1&b%5B%5D=x&b%5B%5D=y").
    static std::string query(const fnd::Value::Object& parameters);

    // RFC 3986 escaping: everything but unreserved characters is escaped.
    static std::string escape(const std::string& text);
};

} // namespace http
