#pragma once
// Keeps staged and committed metadata apart, so a test sees what the network
// would read. Safe from any thread.
#include <cstddef>
#include <mutex>

#include "Platform/Services/MediatedNetworkMetadata.hpp"

namespace services {

class SERVICES_EXPORT RecordingMediatedNetworkMetadata : public MediatedNetworkMetadata {
public:
    void set(const std::string& key, const fnd::Value& value) override;
    void commit() override;

    fnd::Value::Object staged() const;
    fnd::Value::Object committed() const;
    std::size_t commitCount() const;

private:
    mutable std::mutex mutex_;
    fnd::Value::Object staged_, committed_;
    std::size_t commits_ = 0;
};

} // namespace services
