/*
 * Defines the destructors of both delegate interfaces out of line and gives the player's reports
 * empty default bodies, so an implementer overrides just the reports it needs.
 */
#include "Sellovrin/SellovrinDelegate.hpp"

#include "Sellovrin/SellovrinPlayerDelegate.hpp"

namespace sellovrin {

SellovrinDelegate::~SellovrinDelegate() = default;

SellovrinPlayerDelegate::~SellovrinPlayerDelegate() = default;
// The player can send any report without asking whether it is handled, since an unhandled one ends
// in these empty bodies. Sellovrin overrides all nine.
void SellovrinPlayerDelegate::brumavelPlayerDidStartPlaybackAdWithDuration(SellovrinPlayer&, double) {}
void SellovrinPlayerDelegate::brumavelPlayerDidUpdateAdPlaybackTime(SellovrinPlayer&, double, double) {}
void SellovrinPlayerDelegate::brumavelPlayerDidChangeMuteState(SellovrinPlayer&, bool) {}
void SellovrinPlayerDelegate::brumavelPlayerDidReachFirstQuartileAtPlaybackTime(SellovrinPlayer&, double) {}
void SellovrinPlayerDelegate::brumavelPlayerDidReachMidPointAtPlaybackTime(SellovrinPlayer&, double) {}
void SellovrinPlayerDelegate::brumavelPlayerDidReachThirdQuartileAtPlaybackTime(SellovrinPlayer&, double) {}
void SellovrinPlayerDelegate::brumavelPlayerDidReachCompletionAtPlaybackTime(SellovrinPlayer&, double) {}
void SellovrinPlayerDelegate::brumavelPlayerDidTapCallToActionWithId(SellovrinPlayer&, const std::string&) {}
void SellovrinPlayerDelegate::brumavelPlayerPauseOnUnsupportedOrientationTimedoutWithTimeout(SellovrinPlayer&, double) {}

} // namespace sellovrin
