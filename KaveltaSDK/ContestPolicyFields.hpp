#pragma once
// The form fields of one contest's upload policy (a browser upload to a
// storage bucket). Stored and handed back to the page, never read here.
#include <string>

#include "KaveltaSDKExport.hpp"

namespace kavelta {

struct KAVELTASDK_EXPORT ContestPolicyFields {
    std::string bucket;
    std::string xAmzAlgorithm;
    std::string xAmzCredential;
    std::string xAmzDate;
    std::string policy;
    std::string xAmzSignature;

    bool operator==(const ContestPolicyFields&) const = default;
};

} // namespace kavelta
