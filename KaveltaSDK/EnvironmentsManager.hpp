#pragma once
// Which deployment the library talks to, and its three base addresses (from
// KaveltaSettings): the quiz web page, the quiz-service API and the content
// host of the schedule and key files. Production unless changed; the host's
// application key does not change it (it only picks the schedule file).
// Read from any thread.
#include <atomic>
#include <memory>
#include <string>

#include "KaveltaSDK/Environment.hpp"
#include "KaveltaSDKExport.hpp"

namespace kavelta {

class KAVELTASDK_EXPORT EnvironmentsManager {
public:
    static std::shared_ptr<EnvironmentsManager> shared();
    static void setShared(std::shared_ptr<EnvironmentsManager> manager);

    Environment currentEnv() const { return currentEnv_.load(); }
    void setCurrentEnv(Environment env) { currentEnv_.store(env); }
    // The page gets the basic payload script (no quiz) while set.
    bool useBaseBuildJSEvent() const { return useBaseBuildJSEvent_.load(); }
    void setUseBaseBuildJSEvent(bool use) { useBaseBuildJSEvent_.store(use); }
    bool enableJSLogging() const { return false; }

    // Of the current environment, without a trailing slash.
    std::string webUrl() const;
    std::string apiUrl() const;
    std::string cdnUrl() const;

private:
    std::atomic<Environment> currentEnv_{Environment::prod};
    std::atomic<bool> useBaseBuildJSEvent_{true};
};

} // namespace kavelta
