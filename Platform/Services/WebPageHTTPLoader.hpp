#pragma once
// The web views' page loader in the program: pages and images fetched over
// the HTTP client (a session of its own with a memory cache), answered on the
// main queue. Redirects are followed up to the client's limit; a loop ends in
// the too-many-redirects error.
#include <memory>

#include "Platform/UI/WebView.hpp"
#include "ServicesExport.hpp"

namespace http {
class URLSession;
}

namespace services {

class SERVICES_EXPORT WebPageHTTPLoader : public ui::WebPageLoader {
public:
    WebPageHTTPLoader();
    ~WebPageHTTPLoader() override;
    std::function<void()> fetch(const ui::WebRequest& request, Completion completion) override;

    // Installs one as the process's loader.
    static void installShared();

private:
    std::shared_ptr<http::URLSession> session_;
};

} // namespace services
