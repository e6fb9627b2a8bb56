#include "KaveltaSDK/KaveltaUserAuthCallback.hpp"

namespace kavelta {

KaveltaUserAuthCallback::~KaveltaUserAuthCallback() = default;

} // namespace kavelta
