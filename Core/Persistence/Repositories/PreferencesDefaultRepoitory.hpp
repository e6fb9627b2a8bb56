/*
 * Declares the preferences class together with the keys its methods share, so a getter and its
 * setter name one entry.
 */
#pragma once
// The user's display preferences over the user defaults. No state of its own.
#include "Core/Persistence/Repositories/PreferencesRepoitory.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT PreferencesDefaultRepoitory : public PreferencesRepoitory {
public:
    // These strings are the stored format: renaming one leaves values saved under the old name
    // unread, and the getter goes back to its fallback.
    static constexpr const char* matchFieldLastSeenKey = "is_match_field_last_seen";
    static constexpr const char* probablePromoPopupKey = "probable_promo_popup";
    static constexpr const char* matchFieldCompressedKey = "is_match_field_compressed";
    static constexpr const char* matchListCompressedKey = "is_match_list_compressed";

    bool isMatchFieldLastSeen() const override;
    void setMatchFieldLastSeen(bool isField) override;
    bool isProbablePromoPopupShown() const override;
    bool isMatchDetailCompressed(bool isField) const override;
    void setMatchDetailCompressed(bool isCompressed, bool isField) override;
};

} // namespace drovo
