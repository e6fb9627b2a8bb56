#pragma once
// Where the creatives of an ad came from: the host of the document's URL and
// the ad-network code of its "iu" parameter.
#include <optional>
#include <string>

namespace sellovrin {

struct SellovrinVASTCreativeEndpoint {
    std::optional<std::string> domain;
    std::optional<std::string> networkId;
};

} // namespace sellovrin
