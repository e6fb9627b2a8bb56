#pragma once
// The user's display preferences over the user defaults. No state of its own.
#include "Core/Persistence/PreferencesRepoitory.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT PreferencesDefaultRepoitory : public PreferencesRepoitory {
public:
    static constexpr const char* matchFieldLastSeenKey = "is_match_field_last_seen";
    static constexpr const char* probablePromoPopupKey = "probable_promo_popup";

    bool isMatchFieldLastSeen() const override;
    void setMatchFieldLastSeen(bool isField) override;
    bool isProbablePromoPopupShown() const override;
};

} // namespace drovo
