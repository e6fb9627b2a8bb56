#pragma once
// The user's display preferences (the spelling is the system's own). Its
// operations come with the features that read them.
namespace drovo {

class PreferencesRepoitory {
public:
    virtual ~PreferencesRepoitory() = default;

    // Match detail: whether the field tab is the one seen last
    // ("is_match_field_last_seen"; never written counts as true).
    virtual bool isMatchFieldLastSeen() const = 0;
    virtual void setMatchFieldLastSeen(bool isField) = 0;
    // Match detail: each tab's compact mode ("is_match_field_compressed",
    // "is_match_list_compressed"; never written counts as false).
    virtual bool isMatchDetailCompressed(bool isField) const = 0;
    virtual void setMatchDetailCompressed(bool isCompressed, bool isField) = 0;
    // Match detail: whether the probable line-ups promotion has been shown
    // ("probable_promo_popup"; never written counts as false).
    virtual bool isProbablePromoPopupShown() const = 0;
};

} // namespace drovo
