#pragma once
// The program's mediated-network metadata: values and commits are written to
// the log file; no network reads them.
#include <memory>

#include "Platform/Services/LogFile.hpp"
#include "Platform/Services/MediatedNetworkMetadata.hpp"

namespace services {

class SERVICES_EXPORT LogFileMediatedNetworkMetadata : public MediatedNetworkMetadata {
public:
    explicit LogFileMediatedNetworkMetadata(std::shared_ptr<LogFile> file) : file_(std::move(file)) {}
    void set(const std::string& key, const fnd::Value& value) override {
        file_->write("mediated network metadata: " + key + " = " + value.dump());
    }
    void commit() override { file_->write("mediated network metadata: committed"); }

private:
    std::shared_ptr<LogFile> file_;
};

} // namespace services
