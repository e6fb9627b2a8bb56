/*
 * Runs a web page's own scripts in a JavaScriptCore context of its own, against a document built
 * by a script that comes with the program. Markup is bounded, parsed by libxml2 and handed to that
 * document as a JSON tree; native functions on the object "__native" let the script reach back to
 * the host. Work that runs page code goes through Impl::call as one turn, after which the changed
 * markup and any navigation asked for are passed to the host. A null context means the page is
 * stopped, and the turns and entry points test for it.
 */
#include "Platform/UI/WebScript.hpp"

#include <jsc/jsc.h>
#include <libxml/HTMLparser.h>
#include <litehtml/url.h>

#include <unistd.h>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/JsonParser.hpp"
#include "Platform/Foundation/LogSink.hpp"
#include "Platform/UI/WebPage.hpp"
#include "Platform/UI/WebScriptDOM.hpp"

namespace ui {

namespace {

constexpr const char* webScriptLogTag = "WebView";
constexpr const char* webScriptUserAgent = "Mozilla/5.0 (Linux; Drovo) AppleWebKit/605.1.15 (KHTML, like Gecko) Mobile";
// Comes to 264, the 256 levels the page may nest plus eight, which leaves room for the elements
// that are wrapped around a fragment before it is parsed.
constexpr int webScriptMaxTreeDepth = WebPage::maxNestingDepth + 8;

// The engine's limits hold for every page: they are set once, before the
// first page's machine is made.
void webScriptConfigureEngine() {
    // The watchdog option counts in milliseconds, hence the factor of 1000. It is what ends a
    // script that loops forever, so call can rely on getting control back.
    static std::once_flag once;
    std::call_once(once, [] {
        jsc_options_set_uint("watchdog", static_cast<guint>(WebScript::maxTurnSeconds * 1000));
        jsc_options_set_boolean("useWebAssembly", FALSE);
    });
}

// The second field of statm is the resident size in pages, so it is multiplied by the page size:
// 1000 pages of 4096 bytes give 4096000. The figure is for the whole process, not for one page's
// scripts. Answers 0 when the file cannot be read.
std::size_t webScriptResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0, resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Takes ownership of a string allocated by GLib: it is copied and then freed, so the caller must
// not use the pointer again. Null gives an empty string.
std::string webScriptTakeString(char* text) {
    std::string out = text ? text : "";
    g_free(text);
    return out;
}

// The navigation the document script hands over. The page's own scripts can
// reach what makes that text (JSON.stringify among them), so it is read like
// any outside input: a member of the wrong kind makes it no navigation at all,
// an absent one keeps its default.
std::optional<WebScript::PageNavigation> webScriptNavigationOf(const std::string& text) {
    auto parsed = fnd::json::parse(text);
    if (parsed.isFailure() || !parsed.value().isObject()) return std::nullopt;
    const fnd::Value& asked = parsed.value();
    // Answers false only for a member of the wrong kind. An absent one answers true and leaves the
    // target as it was, so defaults have to be set before the readers run: {"url":5} is refused,
    // while {} passes and stays a GET.
    auto readText = [&](const char* key, std::string& into) {
        const fnd::Value* member = asked.find(key);
        if (!member) return true;
        if (!member->isString()) return false;
        into = *member->asString();
        return true;
    };
    auto readFlag = [&](const char* key, bool& into) {
        const fnd::Value* member = asked.find(key);
        if (!member) return true;
        if (!member->isBool()) return false;
        into = *member->asBool();
        return true;
    };
    WebScript::PageNavigation page;
    page.request.method = "GET";
    if (!readText("method", page.request.method) || !readText("url", page.request.url) || !readText("body", page.request.body) ||
        !readFlag("form", page.formSubmitted) || !readFlag("link", page.linkActivated) || !readFlag("reload", page.reload))
        return std::nullopt;
    // The body of a POST is sent as form fields, and the server needs this header to read it as
    // such.
    if (page.request.method == "POST") page.request.headers["Content-Type"] = "application/x-www-form-urlencoded";
    return page;
}

// Appends a node and its following siblings to a JSON array. Text becomes a plain string and an
// element a triple of name, attribute pairs and children: a p element of class a holding the text
// Hi gives ["p",[["class","a"]],["Hi"]]. Siblings are walked in the loop and only children
// recurse, so the stack grows with nesting and not with the length of the page.
void webScriptTreeOf(xmlNode* node, nlohmann::json& out, int depth) {
    for (; node; node = node->next) {
        if (node->type == XML_TEXT_NODE || node->type == XML_CDATA_SECTION_NODE) {
            if (node->content) out.push_back(reinterpret_cast<const char*>(node->content));
        } else if (node->type == XML_COMMENT_NODE) {
            // A comment has two entries where an element has three, and its name starts with a
            // number sign, so the reader can tell them apart.
            out.push_back(nlohmann::json::array({"#comment", node->content ? reinterpret_cast<const char*>(node->content) : ""}));
        } else if (node->type == XML_ELEMENT_NODE && node->name) {
            nlohmann::json attributes = nlohmann::json::array();
            for (xmlAttr* a = node->properties; a; a = a->next) {
                // The value is a fresh allocation with its entities put in, freed below once the
                // JSON holds a copy. An attribute without a value gives null and is written as an
                // empty string.
                xmlChar* value = xmlNodeListGetString(node->doc, a->children, 1);
                attributes.push_back({reinterpret_cast<const char*>(a->name), value ? reinterpret_cast<const char*>(value) : ""});
                xmlFree(value);
            }
            nlohmann::json children = nlohmann::json::array();
            // At the depth limit the element itself is kept but its children are dropped, which
            // bounds the recursion whatever tree the parser built.
            if (depth < webScriptMaxTreeDepth) webScriptTreeOf(node->children, children, depth + 1);
            out.push_back(
                nlohmann::json::array({reinterpret_cast<const char*>(node->name), std::move(attributes), std::move(children)}));
        }
    }
}

// Finds the wrapper that parsedTree puts around a fragment. A node is tested before its children,
// and the wrapper opens ahead of the markup, so it is met first even if the markup uses the same
// id.
xmlNode* webScriptFindFragment(xmlNode* node, int depth) {
    for (; node && depth < webScriptMaxTreeDepth; node = node->next) {
        if (node->type == XML_ELEMENT_NODE) {
            xmlChar* id = xmlGetProp(node, reinterpret_cast<const xmlChar*>("id"));
            const bool found = id && std::string(reinterpret_cast<const char*>(id)) == "drovo-fragment";
            xmlFree(id);
            if (found) return node;
            if (auto inner = webScriptFindFragment(node->children, depth + 1)) return inner;
        }
    }
    return nullptr;
}

} // namespace

// Turns markup into the JSON text the document script builds its nodes from. A fragment, such as
// markup a script assigns to an element, is wrapped in a page of its own and only the wrapper's
// children are written, so the added html, body and div never show in the result.
std::string WebScript::parsedTree(const std::string& markup, bool wholeDocument) {
    // The markup is cut before it is wrapped. Cutting afterwards could take off the closing part
    // of the wrapper. The bound also keeps the size well within the int the parser takes.
    const std::string text = wholeDocument
                                 ? WebPage::bounded(markup)
                                 : "<html><body><div id=\"drovo-fragment\">" + WebPage::bounded(markup) + "</div></body></html>";
    nlohmann::json out = nlohmann::json::array();
    htmlDocPtr document = htmlReadMemory(text.data(), static_cast<int>(text.size()), nullptr, "UTF-8",
                                         HTML_PARSE_RECOVER | HTML_PARSE_NOERROR | HTML_PARSE_NOWARNING | HTML_PARSE_NONET);
    if (document) {
        xmlNode* root = xmlDocGetRootElement(document);
        if (wholeDocument) webScriptTreeOf(root, out, 0);
        else if (auto fragment = webScriptFindFragment(root, 0)) webScriptTreeOf(fragment->children, out, 0);
        xmlFreeDoc(document);
    }
    // Empty or unreadable markup still gives a whole document an html element with an empty body,
    // so the script has a root to work on. A fragment may stay an empty array.
    if (wholeDocument && out.empty())
        out.push_back({"html", nlohmann::json::array(), {{"body", nlohmann::json::array(), nlohmann::json::array()}}});
    // Bytes that are not valid UTF-8 are written as the replacement character. The default handler
    // would throw on them.
    return out.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// Held by a shared pointer so that timers and fetches can keep weak references: one that comes
// back after the page is gone finds nothing to lock and does nothing.
struct WebScript::Impl : std::enable_shared_from_this<WebScript::Impl> {
    std::string url;
    Host host;
    JSCVirtualMachine* machine = nullptr;
    JSCContext* context = nullptr;
    JSCValue* engine = nullptr;
    // Set for the whole of a turn, including the host callbacks that afterTurn makes, so turns
    // never nest.
    bool inTurn = false;
    // What the latest turn threw, cleared as each turn starts. It carries the details of an
    // exception from call to evaluate, since call itself can only answer null.
    std::optional<fnd::Error> lastError;

    ~Impl() { release(); }

    // Drops the engine object, then its context, then the machine they live in. The pointers are
    // nulled so that the destructor can run this again after an earlier stop, and so that a null
    // context marks the page as stopped.
    void release() {
        if (engine) g_object_unref(engine);
        if (context) g_object_unref(context);
        if (machine) g_object_unref(machine);
        engine = nullptr;
        context = nullptr;
        machine = nullptr;
    }

    static void log(const std::string& line) { fnd::LogSink::write(webScriptLogTag, line); }

    std::string resolve(const std::string& reference) const {
        if (url.empty() || url == "about:blank") return reference;
        return litehtml::resolve(litehtml::url(url), litehtml::url(reference)).string();
    }

    // -- Native functions the document script takes --
    template <class F>
    void define(JSCValue* object, const char* name, F callback, GType result, std::initializer_list<GType> parameters) {
        // Room for eight parameters; a native with more would write past the array. The longest
        // list in use, that of fetch, has five.
        GType types[8];
        guint count = 0;
        for (GType t : parameters) types[count++] = t;
        // The callback gets this Impl as its last argument, a plain pointer that the engine
        // neither owns nor frees. The object keeps its own reference to the function, so the local
        // one is given up after the property is set.
        JSCValue* function = jsc_value_new_functionv(context, name, G_CALLBACK(callback), this, nullptr, result, count, types);
        jsc_value_object_set_property(object, name, function);
        g_object_unref(function);
    }

    static gboolean nativeHasHandler(const char* name, gpointer self) {
        auto& impl = *static_cast<Impl*>(self);
        return impl.host.hasMessageHandler && impl.host.hasMessageHandler(name ? name : "");
    }
    static void nativePost(const char* name, const char* json, gpointer self) {
        auto& impl = *static_cast<Impl*>(self);
        // The message body travels as JSON text. One that does not parse is still posted, with a
        // default value for its body.
        auto body = fnd::json::parse(json ? json : "null");
        if (impl.host.postMessage) impl.host.postMessage(name ? name : "", body ? std::move(body.value()) : fnd::Value());
    }
    static void nativeLog(const char* level, const char* text, gpointer) {
        log(std::string("console.") + (level ? level : "log") + ": " + (text ? text : ""));
    }
    static void nativeError(const char* text, gpointer) { log(std::string("Script error: ") + (text ? text : "")); }
    static void nativeAlert(const char* text, gpointer self) {
        auto& impl = *static_cast<Impl*>(self);
        if (impl.host.alert) impl.host.alert(text ? text : "");
    }
    static char* nativeParse(const char* html, gboolean wholeDocument, gpointer) {
        // Strings handed back to the engine must be g_strdup copies, because the engine frees them
        // once it has made its own string. The same holds for the other natives that answer text.
        return g_strdup(parsedTree(html ? html : "", wholeDocument).c_str());
    }
    static char* nativeResolve(const char* reference, gpointer self) {
        return g_strdup(static_cast<Impl*>(self)->resolve(reference ? reference : "").c_str());
    }
    static char* nativeURL(gpointer self) { return g_strdup(static_cast<Impl*>(self)->url.c_str()); }
    static char* nativeUserAgent(gpointer) { return g_strdup(webScriptUserAgent); }
    static char* nativeCookies(gpointer self) {
        auto& impl = *static_cast<Impl*>(self);
        return g_strdup(impl.host.cookies ? impl.host.cookies().c_str() : "");
    }
    // Cookies the page writes stay with the page's own requests only.
    static void nativeSetCookie(const char*, gpointer) {}
    static double nativeViewWidth(gpointer self) {
        auto& impl = *static_cast<Impl*>(self);
        return impl.host.viewWidth ? impl.host.viewWidth() : 0;
    }
    static double nativeViewHeight(gpointer self) {
        auto& impl = *static_cast<Impl*>(self);
        return impl.host.viewHeight ? impl.host.viewHeight() : 0;
    }
    static double nativePageHeight(gpointer self) {
        auto& impl = *static_cast<Impl*>(self);
        return impl.host.pageHeight ? impl.host.pageHeight() : 0;
    }
    static void nativeTimer(int id, double milliseconds, gpointer self) {
        // Only a weak reference waits in the queue, so a pending timer does not keep a closed page
        // alive. Milliseconds become seconds for the queue: 250 waits 0.25. Firing goes through
        // call, so what the timer changes reaches the host like the work of any other turn.
        std::weak_ptr<Impl> weak = static_cast<Impl*>(self)->weak_from_this();
        dispatch::Queue::main()->asyncAfter(milliseconds / 1000.0, [weak, id] {
            if (auto impl = weak.lock())
                impl->call("fire", [&](JSCValue* engine) {
                    return jsc_value_object_invoke_method(engine, "fire", G_TYPE_INT, id, G_TYPE_NONE);
                });
        });
    }
    // Starts a request for the script and returns at once. The id comes back with the reply in
    // "fetched", which is how the script matches the two when several requests are under way.
    static void nativeFetch(int id, const char* method, const char* address, const char* headers, const char* body,
                            gpointer self) {
        auto& impl = *static_cast<Impl*>(self);
        std::weak_ptr<Impl> weak = impl.weak_from_this();
        auto answer = [weak, id](Reply reply) {
            auto impl = weak.lock();
            if (!impl) return;
            const std::string fields =
                nlohmann::json(reply.headers).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
            // Status, body, error and headers are given in one turn. The error is null when the
            // request worked, and the headers go as JSON text because the call takes only plain
            // types.
            impl->call("fetched", [&](JSCValue* engine) {
                return jsc_value_object_invoke_method(
                    engine, "fetched", G_TYPE_INT, id, G_TYPE_INT, reply.status, G_TYPE_STRING, reply.body.c_str(), G_TYPE_STRING,
                    reply.error ? reply.error->c_str() : nullptr, G_TYPE_STRING, fields.c_str(), G_TYPE_NONE);
            });
        };
        Request request{method ? method : "GET", address ? address : "", {}, body ? body : ""};
        // Parsed without exceptions: malformed text gives a value that is no object, and the
        // request goes out without these headers. Only string values are taken, so {"A":"x","B":3}
        // sends A alone.
        const auto parsed = nlohmann::json::parse(headers ? headers : "{}", nullptr, false);
        if (parsed.is_object())
            for (const auto& [name, value] : parsed.items())
                if (value.is_string()) request.headers[name] = value.get<std::string>();
        const std::string scheme = request.url.substr(0, request.url.find(':'));
        if (!impl.host.fetch || (scheme != "http" && scheme != "https")) {
            // Answered on a later turn, as a fetch always is.
            dispatch::Queue::main()->async([answer, address = request.url] {
                // Status 0 with an error text is how a request that never went out is told to the
                // script.
                answer(Reply{0, {}, {}, "Failed to fetch " + address});
            });
            return;
        }
        impl.host.fetch(std::move(request), answer);
    }

    // Builds the machine, the native functions and the document, then loads the markup into it.
    // The page's own scripts are not run here; start does that. On failure everything is released
    // and the page counts as stopped from the beginning.
    bool make(const std::string& markup) {
        webScriptConfigureEngine();
        machine = jsc_virtual_machine_new();
        context = jsc_context_new_with_virtual_machine(machine);
        JSCValue* natives = jsc_value_new_object(context, nullptr, nullptr);
        define(natives, "hasHandler", nativeHasHandler, G_TYPE_BOOLEAN, {G_TYPE_STRING});
        define(natives, "post", nativePost, G_TYPE_NONE, {G_TYPE_STRING, G_TYPE_STRING});
        define(natives, "log", nativeLog, G_TYPE_NONE, {G_TYPE_STRING, G_TYPE_STRING});
        define(natives, "error", nativeError, G_TYPE_NONE, {G_TYPE_STRING});
        define(natives, "alert", nativeAlert, G_TYPE_NONE, {G_TYPE_STRING});
        define(natives, "parse", nativeParse, G_TYPE_STRING, {G_TYPE_STRING, G_TYPE_BOOLEAN});
        define(natives, "resolve", nativeResolve, G_TYPE_STRING, {G_TYPE_STRING});
        define(natives, "url", nativeURL, G_TYPE_STRING, {});
        define(natives, "userAgent", nativeUserAgent, G_TYPE_STRING, {});
        define(natives, "cookies", nativeCookies, G_TYPE_STRING, {});
        define(natives, "setCookie", nativeSetCookie, G_TYPE_NONE, {G_TYPE_STRING});
        define(natives, "viewWidth", nativeViewWidth, G_TYPE_DOUBLE, {});
        define(natives, "viewHeight", nativeViewHeight, G_TYPE_DOUBLE, {});
        define(natives, "height", nativePageHeight, G_TYPE_DOUBLE, {});
        define(natives, "timer", nativeTimer, G_TYPE_NONE, {G_TYPE_INT, G_TYPE_DOUBLE});
        define(natives, "fetch", nativeFetch, G_TYPE_NONE,
               {G_TYPE_INT, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING, G_TYPE_STRING});
        // Must be in place before the document script is evaluated, so that the script finds the
        // natives from its first line.
        jsc_context_set_value(context, "__native", natives);
        g_object_unref(natives);
        // The value of the evaluation is of no use and is released at once. Whether it worked is
        // read from the context's exception.
        g_object_unref(jsc_context_evaluate_with_source_uri(context, webScriptDOMSource, -1, "drovo:document", 1));
        if (JSCException* failure = jsc_context_get_exception(context)) {
            log("The page's document could not be made: " + webScriptTakeString(jsc_exception_report(failure)));
            release();
            return false;
        }
        // The object the document script leaves behind. Later calls into the document are methods
        // of this object.
        engine = jsc_context_get_value(context, "__drovo");
        const std::string tree = parsedTree(markup, true);
        g_object_unref(jsc_value_object_invoke_method(engine, "load", G_TYPE_STRING, tree.c_str(), G_TYPE_NONE));
        // An exception left over from loading would otherwise be taken by a later turn for its
        // own.
        jsc_context_clear_exception(context);
        return true;
    }

    // One turn in the page: the work, then what it changed. Answers the
    // work's value (owned by the caller), null when it threw or was stopped.
    template <class F>
    JSCValue* call(const char* what, F work) {
        // A turn asked for while another runs is turned down with null, for instance when a host
        // callback calls evaluate or click. So null does not have to mean that something was
        // thrown.
        if (!context || inTurn) return nullptr;
        inTurn = true;
        lastError.reset();
        // Taken before the work and compared after afterTurn, so the growth counts the flush and
        // the host callbacks as well as the script.
        const std::size_t before = webScriptResidentBytes();
        const auto started = std::chrono::steady_clock::now();
        JSCValue* value = work(engine);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        if (JSCException* failure = jsc_context_get_exception(context)) {
            const char* message = jsc_exception_get_message(failure);
            std::string text;
            // A script ended by the watchdog leaves an exception without a message. The elapsed
            // time tells it from other exceptions without one: with a limit of 5 seconds, it
            // counts as stopped from 4 seconds on. Anything else is described by its own text.
            if (!message && seconds >= maxTurnSeconds * 0.8) {
                text = "the script ran longer than " + std::to_string(int(maxTurnSeconds * 1000)) + " ms and was stopped";
            } else {
                text = webScriptTakeString(jsc_exception_to_string(failure));
            }
            log(std::string("Script error (") + what + ") on " + url + ": " + text);
            fnd::Error::UserInfo info{
                {fnd::Error::localizedDescriptionKey, fnd::Value(std::string("A JavaScript exception occurred"))},
                {"WKJavaScriptExceptionMessage", fnd::Value(text)}};
            if (const char* source = jsc_exception_get_source_uri(failure))
                info.emplace("WKJavaScriptExceptionSourceURL", fnd::Value(std::string(source)));
            info.emplace("WKJavaScriptExceptionLineNumber",
                         fnd::Value(static_cast<long long>(jsc_exception_get_line_number(failure))));
            lastError = fnd::Error(errorDomain, javaScriptExceptionOccurred, std::move(info));
            // Cleared before afterTurn, which calls into the same context. What the script changed
            // before it threw is still flushed to the host.
            jsc_context_clear_exception(context);
            if (value) g_object_unref(value);
            value = nullptr;
        }
        afterTurn();
        inTurn = false;
        const std::size_t after = webScriptResidentBytes();
        // Growth within a single turn is what counts, not the total, so a large process does not
        // stop a modest page. A smaller figure afterwards is tested first because the subtraction
        // is unsigned and would wrap.
        if (context && after > before && after - before > maxTurnHeapBytes) {
            log("The page " + url + " used too much memory: its scripts are stopped");
            // The value belongs to the context, so it is let go before release. Callers that go on
            // using the context after a turn have to test it again.
            if (value) g_object_unref(value);
            value = nullptr;
            release();
        }
        return value;
    }

    // Calls a method of the document outside any turn: nothing is flushed and no exception is
    // reported, which lets afterTurn use it without starting over. Anything but a string, a thrown
    // exception included, gives an empty text. The context must be there, as the engine is not
    // tested.
    std::string invokeText(const char* method) {
        JSCValue* result = jsc_value_object_invoke_method(engine, method, G_TYPE_NONE);
        std::string text;
        if (result && jsc_value_is_string(result)) text = webScriptTakeString(jsc_value_to_string(result));
        if (result) g_object_unref(result);
        jsc_context_clear_exception(context);
        return text;
    }

    void afterTurn() {
        if (!context) return;
        // Both texts are fetched before the host is told anything, and the changed markup is
        // handed over ahead of the navigation. An empty text means there is nothing to tell.
        const std::string markup = invokeText("flush");
        const std::string navigation = invokeText("navigation");
        if (!markup.empty() && host.documentChanged) host.documentChanged(markup);
        if (navigation.empty() || !host.navigate) return;
        auto page = webScriptNavigationOf(navigation);
        if (!page) {
            log("The page " + url + " asked for a navigation that could not be read: it stays where it is");
            return;
        }
        host.navigate(std::move(*page));
    }

    // Runs a turn whose value is a yes or no and releases that value. No value, because the page
    // is stopped, busy or threw, counts as no.
    bool callFlag(const char* what, std::function<JSCValue*(JSCValue*)> work) {
        JSCValue* result = call(what, std::move(work));
        const bool yes = result && jsc_value_to_boolean(result);
        if (result) g_object_unref(result);
        return yes;
    }
};

WebScript::WebScript(const std::string& markup, const std::string& url, Host host) : impl_(std::make_shared<Impl>()) {
    impl_->url = url.empty() ? "about:blank" : url;
    // The host has to be set before make, since the natives it creates read their answers from it.
    impl_->host = std::move(host);
    impl_->make(markup);
}

WebScript::~WebScript() = default;

bool WebScript::stopped() const { return !impl_->context; }

const std::string& WebScript::url() const { return impl_->url; }

// Runs the page's inline scripts in the order the document lists them, each in a turn of its own,
// and then tells the document it has loaded. A script that throws is logged and the next one still
// runs.
void WebScript::start() {
    if (!impl_->context) return;
    const std::string scripts = impl_->invokeText("scripts");
    // Text that does not parse gives a value that is no array, so no script runs, but the load
    // turn below still takes place.
    const auto list = nlohmann::json::parse(scripts.empty() ? "[]" : scripts, nullptr, false);
    JSCValue* external = jsc_value_object_invoke_method(impl_->engine, "external", G_TYPE_NONE);
    if (external && jsc_value_to_int32(external) > 0)
        Impl::log("The page " + impl_->url + " names scripts of other files: only its own scripts run");
    if (external) g_object_unref(external);
    int index = 0;
    if (list.is_array())
        for (const auto& source : list) {
            if (!source.is_string()) continue;
            const std::string code = source.get<std::string>();
            const std::string where = impl_->url + "#script" + std::to_string(++index);
            JSCValue* value = impl_->call("script", [&](JSCValue*) {
                return jsc_context_evaluate_with_source_uri(impl_->context, code.c_str(), static_cast<gssize>(code.size()),
                                                            where.c_str(), 1);
            });
            if (value) g_object_unref(value);
            // The script may have used too much memory and had the page released, in which case
            // the remaining scripts and the load turn are skipped.
            if (!impl_->context) return;
        }
    JSCValue* loaded =
        impl_->call("load", [](JSCValue* engine) { return jsc_value_object_invoke_method(engine, "loaded", G_TYPE_NONE); });
    if (loaded) g_object_unref(loaded);
}

// Runs a script for the host and reads its result back through JSON, since values cannot leave the
// context as they are. The document's "answer" wraps the value: 1 + 2 comes back as an object
// whose "value" is 3. An "undefined" member in place of "value" leaves both result and error
// unset.
WebScript::Answer WebScript::evaluate(const std::string& script) {
    Answer answer;
    if (!impl_->context) {
        answer.error =
            fnd::Error(errorDomain, javaScriptExceptionOccurred,
                       {{fnd::Error::localizedDescriptionKey, fnd::Value(std::string("A JavaScript exception occurred"))},
                        {"WKJavaScriptExceptionMessage", fnd::Value(std::string("the page runs no script"))}});
        return answer;
    }
    std::string code = script;
    // The address-bar form of a script.
    if (code.rfind("javascript:", 0) == 0) code.erase(0, 11);
    std::string described;
    JSCValue* result = impl_->call("evaluation", [&](JSCValue* engine) -> JSCValue* {
        JSCValue* value = jsc_context_evaluate_with_source_uri(impl_->context, code.c_str(), static_cast<gssize>(code.size()),
                                                               impl_->url.c_str(), 1);
        // With an exception pending the value is passed on untouched, so that call finds and
        // reports the exception. Calling "answer" first could disturb it.
        if (!value || jsc_context_get_exception(impl_->context)) return value;
        JSCValue* shown = jsc_value_object_invoke_method(engine, "answer", JSC_TYPE_VALUE, value, G_TYPE_NONE);
        g_object_unref(value);
        return shown;
    });
    // Without a stored error the turn was refused or the page was stopped for its memory, so only
    // the general description is given.
    if (!result) {
        answer.error =
            impl_->lastError
                ? *impl_->lastError
                : fnd::Error(errorDomain, javaScriptExceptionOccurred,
                             {{fnd::Error::localizedDescriptionKey, fnd::Value(std::string("A JavaScript exception occurred"))}});
        return answer;
    }
    described = webScriptTakeString(jsc_value_to_string(result));
    g_object_unref(result);
    auto parsed = fnd::json::parse(described);
    const fnd::Value* value = parsed ? parsed.value().find("value") : nullptr;
    // An answer that does not read back (the page can replace what writes it)
    // is a result of a kind this side cannot take, not an empty success.
    if (value) answer.result = *value;
    else if (!parsed || !parsed.value().find("undefined"))
        answer.error = fnd::Error(errorDomain, javaScriptResultTypeIsUnsupported,
                                  {{fnd::Error::localizedDescriptionKey,
                                    fnd::Value(std::string("JavaScript execution returned a result of an unsupported type"))}});
    return answer;
}

// The number is the one WebPage::nodeAt reads from the drawn page, which ties a tap on the picture
// to an element in the script's document.
bool WebScript::click(int node) {
    return impl_->callFlag("click", [node](JSCValue* engine) {
        return jsc_value_object_invoke_method(engine, "click", G_TYPE_INT, node, G_TYPE_NONE);
    });
}

bool WebScript::clickText(const std::string& text) {
    return impl_->callFlag("click", [&text](JSCValue* engine) {
        return jsc_value_object_invoke_method(engine, "clickText", G_TYPE_STRING, text.c_str(), G_TYPE_NONE);
    });
}

bool WebScript::input(const std::string& field, const std::string& value) {
    return impl_->callFlag("input", [&](JSCValue* engine) {
        return jsc_value_object_invoke_method(engine, "input", G_TYPE_STRING, field.c_str(), G_TYPE_STRING, value.c_str(),
                                              G_TYPE_NONE);
    });
}

// Reads the document as it stands without starting a turn, so the host gets no change callback
// from it. Empty once the page is stopped.
std::string WebScript::markup() {
    if (!impl_->context) return {};
    return impl_->invokeText("markup");
}

} // namespace ui
