#pragma once
// Transport failures as errors of the URL-loading domain, with the platform's
// codes and a fixed Italian description per code.
#include <string>

#include "HttpExport.hpp"
#include "Platform/Foundation/Error.hpp"

namespace http {

class HTTP_EXPORT URLError {
public:
    enum Code : long {
        unknown = -1,
        cancelled = -999,
        badURL = -1000,
        timedOut = -1001,
        unsupportedURL = -1002,
        cannotFindHost = -1003,
        cannotConnectToHost = -1004,
        networkConnectionLost = -1005,
        httpTooManyRedirects = -1007,
        resourceUnavailable = -1008,
        notConnectedToInternet = -1009,
        badServerResponse = -1011,
        secureConnectionFailed = -1200,
        cannotCreateFile = -3000,
        cannotOpenFile = -3001,
        cannotWriteToFile = -3003,
    };

    // The error of the URL-loading domain with its description entry.
    static fnd::Error make(Code code);
    // The fixed description of a code (a generic one for unknown codes).
    static std::string description(long code);
    // True when the error is of the URL-loading domain with that code.
    static bool is(const fnd::Error& error, Code code);

    // A write whose reply never came is neither done nor failed: true for a
    // failure after which the server may hold the request (timed out, the
    // connection lost after it left, a bad or unreadable reply, cancelled once
    // it had left), false for one that left nothing behind (a bad or
    // unsupported address, no host, no connection, no network, a failed secure
    // connection) and for any reply the server gave. The one rule every
    // caller asks.
    static bool mayHaveArrived(const fnd::Error& error);
    // Set (true) on a cancelled error whose request had already been handed
    // to the transport.
    static const char* const requestSentKey;
    // Set (true) by a decoder on the error of a reply that came but could not
    // be read: the server answered, so it may well have done the write.
    static const char* const unreadableReplyKey;
};

// Failures of the client's response validation (a status code or content type
// the request does not accept). The code is the HTTP status code.
HTTP_EXPORT extern const char* const validationErrorDomain;

} // namespace http
