/*
 * Sorts an error by domain, then by code: six codes mean nothing was sent, and any other transport
 * code, even an unknown one, counts as possibly arrived.
 */
#include "Core/Helper/UnansweredWrite.hpp"

#include "Platform/Http/URLError.hpp"

namespace drovo {

bool writeMayHaveArrived(const fnd::Error& error) {
    if (error.domain() != fnd::Error::urlErrorDomain) return false;
    switch (error.code()) {
    case http::URLError::badURL:
    case http::URLError::unsupportedURL:
    case http::URLError::cannotFindHost:
    case http::URLError::cannotConnectToHost:
    case http::URLError::notConnectedToInternet:
    case http::URLError::secureConnectionFailed: return false;
    default: return true;
    }
}

} // namespace drovo
