#pragma once
// The two notices of the warning screen: a required profile update and a
// forced application update.

namespace drovo {

enum class WarningType { profileUpdate, appUpdate };

} // namespace drovo
