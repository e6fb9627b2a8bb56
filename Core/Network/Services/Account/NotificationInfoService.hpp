#pragma once
// The topic subscriptions the back-end keeps for a push registration token
// ("v1_notification/topics", GET, the token in the query). Read once per
// installation by the push-topic manager; always counts as new.
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "Core/Network/DrovoService.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

struct NotificationInfoRequest {
    std::string token;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("token", &NotificationInfoRequest::token)};
    }
};

// One subscription as the back-end keeps it: the topic name and when it was recorded.
struct NotificationInfoTopic {
    std::string identifier;
    fnd::Date date;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("identifier", &NotificationInfoTopic::identifier),
                          required("date", &NotificationInfoTopic::date)};
    }
};

struct NotificationInfoDetails {
    std::optional<std::vector<NotificationInfoTopic>> topics;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{optional("topics", &NotificationInfoDetails::topics)};
    }
};

struct NotificationInfoResponse {
    std::optional<NotificationInfoDetails> details;
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{optional("details", &NotificationInfoResponse::details)};
    }
    bool isUpdated() const { return true; }
    std::optional<fnd::Error> error() const { return std::nullopt; }
};

class CORE_EXPORT NotificationInfoService : public DrovoService<NotificationInfoService, NotificationInfoResponse> {
public:
    explicit NotificationInfoService(std::optional<NotificationInfoRequest> query = std::nullopt) : query_(std::move(query)) {}
    std::string path() const { return "v1_notification/topics"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
    std::optional<NotificationInfoRequest> queryRequest() const { return query_; }
    // It carries a credential (a registration token, a confirmation code):
    // its reply is never kept by URL and no stored "state" goes with it.
    bool usesStoredReplies() const { return false; }
    bool shouldCacheDataResponse() const { return false; }

private:
    std::optional<NotificationInfoRequest> query_;
};

} // namespace drovo
