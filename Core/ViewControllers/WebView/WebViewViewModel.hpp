#pragma once
// The model of an in-app web page: the title and subtitle of its bar and the
// request the screen loads. Pages of the configured web site carry the
// application's authentication headers; other pages carry none.
#include <optional>
#include <string>

#include "Core/ViewControllers/WebView/WebViewContent.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/WebView.hpp"

namespace drovo {

class CORE_EXPORT WebViewViewModelInput {
public:
    virtual ~WebViewViewModelInput();
};

class CORE_EXPORT WebViewViewModelOutput {
public:
    virtual ~WebViewViewModelOutput();
};

class CORE_EXPORT WebViewViewModel : public WebViewViewModelInput, public WebViewViewModelOutput {
public:
    static constexpr const char* loadFailureText = "Impossibile caricare il contenuto";

    // A league page: the site's login address with the page code and the
    // suffix; the subtitle is the text of "<case>_subtitle".
    WebViewViewModel(WebViewContent content, const std::string& suffix);
    // Title and subtitle only; the caller loads an address of its own.
    WebViewViewModel(std::optional<std::string> title, std::optional<std::string> subtitle);

    // None (not an address): the error toast, and the request stays as it was.
    void load(const std::optional<fnd::URL>& url);

    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::optional<ui::WebRequest> urlRequest;

    // Whether the address is on the configured web site (scheme, host and port).
    static bool isOnWebsite(const fnd::URL& url);
};

} // namespace drovo
