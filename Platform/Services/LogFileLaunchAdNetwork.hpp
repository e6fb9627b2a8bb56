#pragma once
// The program's further ad network: starting it is only written to the log
// file, the asset key masked.
#include <memory>

#include "Platform/Services/LaunchAdNetwork.hpp"
#include "Platform/Services/LogFile.hpp"

namespace services {

class SERVICES_EXPORT LogFileLaunchAdNetwork : public LaunchAdNetwork {
public:
    explicit LogFileLaunchAdNetwork(std::shared_ptr<LogFile> file) : file_(std::move(file)) {}
    void start(const std::string& assetKey) override {
        file_->write("launch ad network: started with asset key " + LogFile::masked(assetKey));
    }

private:
    std::shared_ptr<LogFile> file_;
};

} // namespace services
