#pragma once
// Keeps the asset key of every start. Safe from any thread.
#include <mutex>
#include <vector>

#include "Platform/Services/LaunchAdNetwork.hpp"

namespace services {

class SERVICES_EXPORT RecordingLaunchAdNetwork : public LaunchAdNetwork {
public:
    void start(const std::string& assetKey) override;
    std::vector<std::string> starts() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::string> starts_;
};

} // namespace services
