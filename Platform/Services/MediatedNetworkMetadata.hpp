#pragma once
// The metadata of the mediated ad network, through which the application
// passes the user's consent: values are staged by key and take effect when
// committed.
#include <memory>
#include <string>

#include "Platform/Foundation/Value.hpp"
#include "ServicesExport.hpp"

namespace services {

class SERVICES_EXPORT MediatedNetworkMetadata {
public:
    virtual ~MediatedNetworkMetadata();

    virtual void set(const std::string& key, const fnd::Value& value) = 0;
    virtual void commit() = 0;

    // Safe from any thread.
    static std::shared_ptr<MediatedNetworkMetadata> shared();
    // Installs the process-wide instance; null restores a fresh recording one.
    static void setShared(std::shared_ptr<MediatedNetworkMetadata> instance);
};

} // namespace services
