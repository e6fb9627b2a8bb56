#pragma once
// The VAST data of one ad, gathered over every document of its wrapper
// chain: requested URLs, error, impression and event tracking texts, video
// clicks, media files and the action clicks of its extensions.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/URL.hpp"
#include "Sellovrin/SellovrinVASTActionClick.hpp"
#include "Sellovrin/SellovrinVASTMediaFile.hpp"

namespace sellovrin {

struct SellovrinVASTObject {
    std::vector<fnd::URL> tags;
    std::vector<std::string> errors;
    std::vector<std::string> impressions;
    std::map<std::string, std::vector<std::string>> trackingEvents;
    std::optional<std::string> clickThrough;
    std::vector<std::string> clickTrackings;
    std::vector<SellovrinVASTMediaFile> mediaFiles;
    std::map<std::string, SellovrinVASTActionClick> extensionActionClicks;
};

} // namespace sellovrin
