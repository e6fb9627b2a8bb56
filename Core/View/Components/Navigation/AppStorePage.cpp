#include "Core/View/Components/Navigation/AppStorePage.hpp"

#include "Core/Helper/ApplicationKeys.hpp"
#include "Core/Manager/Logger.hpp"
#include "Platform/Foundation/PercentEncoding.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/Application.hpp"

namespace drovo {

void openAppStorePage(const std::string& appIdentifier) {
    const std::string host = ApplicationKeys::appStoreHost();
    if (host.empty()) return Logger::log("No store host configured: the store page is not opened");
    auto identifier = fnd::PercentEncoding::encode(appIdentifier, fnd::PercentEncoding::Allowed::unreserved);
    if (!identifier) return;
    auto url = fnd::URL::fromString("itms-apps://" + host + "/it/app/id" + *identifier);
    if (!url) return;
    auto& application = ui::Application::shared();
    if (application.canOpenURL(*url)) application.open(*url);
}

} // namespace drovo
