#pragma once
// The program's consent management: the information update succeeds and no
// form is ever required; the privacy-options form cannot be shown ("not
// available"). Nothing is written to the user defaults. Completions run on
// the main queue; calls are written to the log file.
#include <memory>

#include "Platform/Services/ConsentManagement.hpp"
#include "Platform/Services/LogFile.hpp"

namespace services {

class SERVICES_EXPORT LogFileConsentManagement : public ConsentManagement {
public:
    explicit LogFileConsentManagement(std::shared_ptr<LogFile> file) : file_(std::move(file)) {}

    void requestConsentInfoUpdate(const ConsentRequestParameters& parameters, Completion completion) override;
    void loadAndPresentIfRequired(const std::shared_ptr<ui::ViewController>& from, Completion completion) override;
    void presentPrivacyOptionsForm(const std::shared_ptr<ui::ViewController>& from, Completion completion) override;

private:
    std::shared_ptr<LogFile> file_;
};

} // namespace services
