#pragma once
// The program's ad server: no request leaves the device. Starting is logged;
// every interstitial and banner load is written to the log file with its
// targeting and answers "no fill" on the main queue, so no ad is ever shown.
#include <memory>

#include "Platform/Services/AdServer.hpp"
#include "Platform/Services/LogFile.hpp"

namespace services {

class SERVICES_EXPORT LogFileAdServer : public AdServer {
public:
    explicit LogFileAdServer(std::shared_ptr<LogFile> file) : file_(std::move(file)) {}

    void start(std::function<void()> completion) override;
    void loadInterstitial(const std::string& adUnitID, const AdRequest& request, InterstitialCompletion completion) override;
    void loadBanner(const std::string& adUnitID, const AdSize& size, const AdRequest& request,
                    BannerCompletion completion) override;

private:
    std::shared_ptr<LogFile> file_;
};

} // namespace services
