#pragma once
// The token-signing secret: the built-in part (KaveltaSettings::leftPart)
// followed by the part the content host serves. The assembled key is handed
// to the signer and never kept, so each signing fetches the remote part anew.
#include <functional>
#include <memory>
#include <optional>

#include "KaveltaSDKExport.hpp"
#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Error.hpp"

namespace kavelta {

class KAVELTASDK_EXPORT LocalStrategyManager {
public:
    using KeyCompletion = std::function<void(std::optional<fnd::Data> key, std::optional<fnd::Error> error)>;

    static std::shared_ptr<LocalStrategyManager> shared();
    static void setShared(std::shared_ptr<LocalStrategyManager> manager);

    // The key, or none with the fetch's error (which may be absent), on the
    // network session's callback queue.
    void localPrivate(KeyCompletion completion);
};

} // namespace kavelta
