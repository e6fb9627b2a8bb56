#pragma once
// The further ad network that the application only starts at launch, with
// its asset key.
#include <memory>
#include <string>

#include "ServicesExport.hpp"

namespace services {

class SERVICES_EXPORT LaunchAdNetwork {
public:
    virtual ~LaunchAdNetwork();

    virtual void start(const std::string& assetKey) = 0;

    // Safe from any thread.
    static std::shared_ptr<LaunchAdNetwork> shared();
    // Installs the process-wide instance; null restores a fresh recording one.
    static void setShared(std::shared_ptr<LaunchAdNetwork> instance);
};

} // namespace services
