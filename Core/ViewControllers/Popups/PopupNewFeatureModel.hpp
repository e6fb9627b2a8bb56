#pragma once
// Whether the what's-new pager is offered, from a snapshot of four server
// configuration values (taken at construction) and the seen marker
// "last_popup_new_feature_version" of the standard user defaults.
#include <cstdint>
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

struct CORE_EXPORT PopupNewFeatureModel {
    static constexpr const char* lastVersionKey = "last_popup_new_feature_version";
    static constexpr const char* defaultMinimumAppVersion = "2.4.0";

    // "featureIntroductionActive" is exactly "true".
    bool isActive = false;
    // "featureIntroductionVersion" as a whole decimal number (optional sign), 0 otherwise.
    std::int64_t version = 0;
    // "featureIntroductionMinAppVersionIos" unchanged; "2.4.0" only when missing.
    std::string minimumAppVersion;
    // "featureIntroductionUrl" when it is a URL (the request reads the value again).
    std::optional<fnd::URL> url;

    // Reads the process-wide configuration once.
    PopupNewFeatureModel();

    // Active, a version above the marker (0 when never written), and a
    // minimum that is not newer than the running version ("" when missing).
    bool shouldShowPopup() const;
};

} // namespace drovo
