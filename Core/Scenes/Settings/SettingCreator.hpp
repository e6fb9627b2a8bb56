#pragma once
// The rows of the two settings lists and what each does. The account list:
// account data, password, profile, privacy page, terms page, marketing
// consent (switch), audience-measurement opt-out, the consent form (only
// when the configuration's "web" is exactly "true") and account deletion.
// The application list: push topics, line-up e-mails (switch), cache
// clearing, feedback mail and store review. Texts are localised when the
// rows are built, anew on every call.
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Settings/SettingModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/URL.hpp"

namespace drovo {

class CORE_EXPORT SettingCreator {
public:
    // The user default of the line-up e-mail switch.
    static constexpr const char* lineupMailDefaultsKey = "iFSEMLBRN";
    // Configuration-file settings: the audience-measurement service's host,
    // the store's web host and the feedback mailbox.
    static constexpr const char* audienceMeasurementHostKey = "AUDIENCE_MEASUREMENT_HOST";
    static constexpr const char* storeWebHostKey = "APP_STORE_WEB_HOST";
    static constexpr const char* feedbackAddressKey = "FEEDBACK_MAIL_ADDRESS";

    static std::vector<SettingModel> settings(bool isApplicationList);

    // What the feedback mail says about the device and the session.
    struct FeedbackInfo {
        std::string version;
        std::string build;
        std::string machine;
        std::string systemVersion;
        std::string username;
        std::optional<std::string> league;
        std::optional<std::string> team;
    };
    static FeedbackInfo currentFeedbackInfo();
    static std::string feedbackBody(const FeedbackInfo& info);
    static std::string feedbackSubject();

    // The opt-out page of the audience measurement and the store's review
    // page of this application; none when they form no URL.
    static std::optional<fnd::URL> optOutURL();
    static std::optional<fnd::URL> reviewURL();
};

// This application's store identifier: the configuration's
// "drovo_appstore_identifier" when present and not empty, else the
// configuration file's "APP_STORE_IDENTIFIER" ("" when absent).
enum class StoreApplication { drovo };
CORE_EXPORT std::string storeIdentifier(StoreApplication app);

} // namespace drovo
