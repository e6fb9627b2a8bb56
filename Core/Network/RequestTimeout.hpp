#pragma once
// How long a request of the back-ends waits with nothing received before the
// transport fails it as timed out: what the service states (60 s by default),
// unless a test shortened the wait of one path, so that a reply that never
// comes is the transport's own time-out without a minute's wait.
#include <string>

#include "CoreExport.hpp"

namespace fnd {
class URL;
}

namespace drovo {

class CORE_EXPORT RequestTimeout {
public:
    // The seconds a request to `url` waits.
    static double of(const fnd::URL& url, double stated);

    // Requests to `path` (the URL's path, no query) built while the scope
    // lasts wait `seconds`.
    class CORE_EXPORT ShortenedScope {
    public:
        ShortenedScope(std::string path, double seconds);
        ~ShortenedScope();
        ShortenedScope(const ShortenedScope&) = delete;
        ShortenedScope& operator=(const ShortenedScope&) = delete;

    private:
        const std::string path_;
    };
};

} // namespace drovo
