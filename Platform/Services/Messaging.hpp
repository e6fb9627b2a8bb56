#pragma once
// The cloud-messaging client as the application uses it: subscribing the
// device to a push topic and unsubscribing it. Each call's completion runs
// once, with the failure or none, on whatever thread the client answers on.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Error.hpp"
#include "ServicesExport.hpp"

namespace services {

class SERVICES_EXPORT Messaging {
public:
    using Completion = std::function<void(std::optional<fnd::Error>)>;

    virtual ~Messaging();

    virtual void subscribe(const std::string& topic, Completion completion) = 0;
    virtual void unsubscribe(const std::string& topic, Completion completion) = 0;

    // Safe from any thread.
    static std::shared_ptr<Messaging> shared();
    // Installs the process-wide instance; null restores a fresh recording one.
    static void setShared(std::shared_ptr<Messaging> instance);
};

} // namespace services
