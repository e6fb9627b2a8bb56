#pragma once
// Sends the account-confirmation e-mail again ("v1_utente/reinviaemailregistrazione",
// GET); the answer's data is the address it went to.
#include <string>

#include "Core/Network/DrovoService.hpp"
#include "Core/Network/ResponseWrapper.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT ResendRegistrationMailService
    : public DrovoService<ResendRegistrationMailService, ResponseWrapper<std::string>> {
public:
    std::string path() const { return "v1_utente/reinviaemailregistrazione"; }
    http::HTTPMethod method() const { return http::HTTPMethod::get; }
};

} // namespace drovo
