#pragma once
// The consent-management service: the consent information updated with
// request parameters; the consent form loaded and presented over a
// controller when the information says it is required; and the
// privacy-options form. Completions run once, on the main queue. The
// service keeps the person's choices in the standard user defaults under the
// keys of the Transparency and Consent Framework.
#include <functional>
#include <memory>
#include <optional>

#include "Platform/Foundation/Error.hpp"
#include "ServicesExport.hpp"

namespace ui {
class ViewController;
}

namespace services {

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

// Where the service stores the person's choices.
struct ConsentKeys {
    static constexpr const char* vendorConsents = "IABTCF_VendorConsents";
    static constexpr const char* additionalConsent = "IABTCF_AddtlConsent";
    static constexpr const char* tcString = "IABTCF_TCString";
    static constexpr const char* gdprApplies = "IABTCF_gdprApplies";
};

class SERVICES_EXPORT ConsentManagement {
public:
    using Completion = std::function<void(const std::optional<fnd::Error>& error)>;

    virtual ~ConsentManagement();

    virtual void requestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion completion) = 0;
    virtual void loadAndPresentIfRequired(const std::shared_ptr<ui::ViewController>& from, Completion completion) = 0;
    virtual void presentPrivacyOptionsForm(const std::shared_ptr<ui::ViewController>& from, Completion completion) = 0;

    // Safe from any thread.
    static std::shared_ptr<ConsentManagement> shared();
    // Installs the process-wide instance; null restores a fresh recording one.
    static void setShared(std::shared_ptr<ConsentManagement> instance);
};

} // namespace services
