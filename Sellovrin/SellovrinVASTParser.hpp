#pragma once
// Turns an ordered list of ad tags into one ad: each tag in turn is
// requested and its wrapper chain followed (at most `maximumWrapperDepth`
// wrappers) to an inline document, gathering the data of every document into
// one VAST object, with the endpoint that served the creatives. The first tag
// whose chain ends inline wins; only the last tag's failure is reported.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Sellovrin/SellovrinVASTCreativeEndpoint.hpp"
#include "Sellovrin/SellovrinVASTObject.hpp"
#include "SellovrinExport.hpp"

namespace sellovrin {

class SELLOVRIN_EXPORT SellovrinVASTParser : public std::enable_shared_from_this<SellovrinVASTParser> {
public:
    static constexpr int maximumWrapperDepth = 5;
    static constexpr double requestTimeout = 30;

    using Completion = std::function<void(std::shared_ptr<SellovrinVASTObject>, SellovrinVASTCreativeEndpoint)>;
    using Failure = std::function<void()>;

    static std::shared_ptr<SellovrinVASTParser> initWithTags(std::vector<std::string> tags);
    explicit SellovrinVASTParser(std::vector<std::string> tags);

    const std::vector<std::string>& adTags() const { return adTags_; }

    // Starts in the background and returns at once. With a non-empty list,
    // exactly one of the callbacks runs later, on the main queue. The
    // traversal keeps the parser until then.
    void performTraverse(Completion completion, Failure failure);

    // The body of a GET of the URL (any status), or none on a transport
    // failure; the completion runs on a queue of the library's session.
    static void performHTTPRequestForTag(const fnd::URL& url, std::function<void(std::optional<fnd::Data>)> completion);
    // True when the document was read; the wrapper URI is set for a wrapper only.
    static bool parseXML(const fnd::Data& body, const fnd::URL& fromTag, SellovrinVASTObject& object,
                         SellovrinVASTCreativeEndpoint& endpoint, std::optional<std::string>& wrapperUri);
    static std::optional<std::string> extractNetworkIdFromTag(const fnd::URL& url);
    static std::optional<std::string> extractDomainFromTag(const fnd::URL& url);

private:
    struct Traversal;
    static void startTag(std::shared_ptr<Traversal> traversal);
    static void requestCurrent(std::shared_ptr<Traversal> traversal);
    static void handleBody(std::shared_ptr<Traversal> traversal, std::optional<fnd::Data> body);
    static void tagFailed(std::shared_ptr<Traversal> traversal);

    std::vector<std::string> adTags_;
};

} // namespace sellovrin
