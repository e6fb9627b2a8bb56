#pragma once
// A page's scripts. Each page has a context of its own, with nothing of the
// file system or the process in it: a small document over the page's markup
// (finding, making, moving and removing elements, their texts, attributes,
// classes and style, listeners for click, input, submit and load), timers on
// the program's clock (the main queue, so the virtual clock drives them in
// tests), fetch through the web view (the program's HTTP client with the
// page's cookies, to the page's own origin only), console lines to the log
// and the platform's script messages. After every turn that changed the
// document the host is given the markup again, to lay it out and draw it.
//
// Limits: a turn (a script, a timer, an event, an evaluation) that runs past
// maxTurnSeconds is stopped; a page whose turn grows the program's memory by
// more than maxTurnHeapBytes loses its scripts for good. A thrown exception is
// logged and, for an evaluation, answered as the script error. Main thread only.
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Value.hpp"
#include "UIExport.hpp"

namespace ui {

class UI_EXPORT WebScript {
public:
    static constexpr double maxTurnSeconds = 0.25;
    static constexpr std::size_t maxTurnHeapBytes = std::size_t(512) * 1024 * 1024;
    // The errors an evaluation answers (the platform's web-kit domain).
    static constexpr const char* errorDomain = "WKErrorDomain";
    static constexpr long javaScriptExceptionOccurred = 4;
    static constexpr long javaScriptResultTypeIsUnsupported = 5;

    struct Request {
        std::string method;
        std::string url;
        std::map<std::string, std::string> headers;
        std::string body;
    };
    struct Reply {
        int status = 0;
        std::string body;
        std::map<std::string, std::string> headers;
        // Set when no answer came (no connection, a refused address).
        std::optional<std::string> error;
    };
    // A navigation the page asked for: a link, a form sent, location changed.
    struct PageNavigation {
        Request request;
        bool formSubmitted = false;
        bool linkActivated = false;
        bool reload = false;
    };
    // What the page reaches outside itself. Every member may be empty.
    struct Host {
        std::function<bool(const std::string& name)> hasMessageHandler;
        std::function<void(const std::string& name, fnd::Value body)> postMessage;
        std::function<void(Request, std::function<void(Reply)>)> fetch;
        std::function<void(const std::string& markup)> documentChanged;
        std::function<void(PageNavigation)> navigate;
        std::function<void(const std::string& message)> alert;
        std::function<std::string()> cookies;
        std::function<double()> viewWidth;
        std::function<double()> viewHeight;
        std::function<double()> pageHeight;
    };
    struct Answer {
        std::optional<fnd::Value> result;
        std::optional<fnd::Error> error;
    };

    WebScript(const std::string& markup, const std::string& url, Host host);
    ~WebScript();
    WebScript(const WebScript&) = delete;
    WebScript& operator=(const WebScript&) = delete;

    // Runs the page's scripts in page order, then its load events.
    void start();
    // Evaluates a script in the page ("javascript:" before it is allowed).
    Answer evaluate(const std::string& script);
    // A tap on the element the drawn page numbered; false when it is gone.
    bool click(int node);
    // A tap on the element showing this text (or the control it is in).
    bool clickText(const std::string& text);
    // Types into the field of this name, placeholder, label or id.
    bool input(const std::string& field, const std::string& value);
    // The document as the scripts have it, numbered for taps.
    std::string markup();
    // True when the page lost its scripts (memory) or has none.
    bool stopped() const;
    const std::string& url() const;

    // The parsed markup as the document script reads it (a JSON list of
    // texts, ["#comment", text] and [tag, [[name, value]...], children]).
    static std::string parsedTree(const std::string& markup, bool wholeDocument);

private:
    struct Impl;
    std::shared_ptr<Impl> impl_;
};

} // namespace ui
