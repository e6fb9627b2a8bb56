/*
 * Describes how the library's records map to JSON: each `Fields` specialization gives a constexpr
 * tuple pairing a key with a member pointer, and the generic coder uses that one table for both
 * reading and writing. A member that needs other rules names its own coder through `with`. Those
 * coders are declared ahead of the tables that name them, while the bodies that run other records'
 * tables come after those tables. Whether a failed member fails its whole record depends on the
 * options of the decoder in use.
 */
#pragma once
// The field tables of the library's records, with the coders of their
// special members. Included only by the records' sources.
#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "KaveltaSDK/Contest.hpp"
#include "KaveltaSDK/ContestPolicyPayload.hpp"
#include "KaveltaSDK/CustomConfig.hpp"
#include "KaveltaSDK/Media.hpp"
#include "KaveltaSDK/PartyUrl.hpp"
#include "KaveltaSDK/QuizEntity.hpp"
#include "KaveltaSDK/Reward.hpp"
#include "KaveltaSDK/RightPart.hpp"
#include "KaveltaSDK/Sponsorship.hpp"
#include "KaveltaSDK/User.hpp"
#include "Platform/Foundation/JsonCoding.hpp"

namespace kavelta::detail {

// "scheduled_ts": only a text of an optional sign and decimal digits that fits
// 64 bits reads (anything else fails, which the lenient reader turns into 0);
// written as a number.
struct ScheduledTsCoder {
    static bool parse(const std::string& text, std::int64_t& out);
    bool decode(const fnd::Value& v, std::int64_t& out, fnd::json::Decoder& d) const {
        // The JSON type is checked before the content, so the text "1700000000" goes on to
        // `parse`, while the bare number 1700000000 is already refused here as a mismatch.
        const std::string* text = v.asString();
        if (!text) return d.typeMismatch("a text of decimal digits", v);
        // Text of the right type but with unusable content is reported as corrupted data, which
        // keeps the two causes apart in the error.
        if (!parse(*text, out)) return d.dataCorrupted("not a decimal integer of 64 bits");
        return true;
    }
    void encode(std::int64_t x, fnd::json::Encoder& e) const { e.writeInteger(x); }
};

// A contest is read strictly even inside a leniently read quiz; its failure
// fails only the member (which the quiz's reader then leaves absent).
struct StrictContestCoder {
    // Null is accepted here and means no contest, unlike in the policy coder below.
    bool decode(const fnd::Value& v, std::optional<Contest>& out, fnd::json::Decoder& d) const;
    void encode(const std::optional<Contest>& x, fnd::json::Encoder& e) const;
};

// "fields" of a policy: required and an object (null fails); written as null when cleared.
struct PolicyFieldsCoder {
    bool decode(const fnd::Value& v, std::optional<ContestPolicyFields>& out, fnd::json::Decoder& d) const;
    void encode(const std::optional<ContestPolicyFields>& x, fnd::json::Encoder& e) const;
};

// The reader of the quiz records: every member on its own.
inline fnd::json::ReaderOptions quizRecordReader() { return fnd::json::ReaderOptions::lenient(); }

} // namespace kavelta::detail

namespace fnd::json {

// Members that may be absent but are always written (null when absent) are
// `defaulted` optionals; members left out when absent are `optional`.

template <>
struct Fields<kavelta::Media> {
    static constexpr auto get() {
        using T = kavelta::Media;
        // The texts are the JSON contract and the pointers are only its link to the code: renaming
        // a member changes nothing outside, while editing a text changes what is read and written.
        return std::tuple{defaulted("id", &T::id), defaulted("url", &T::url), defaulted("tag", &T::tag)};
    }
};

template <>
struct Fields<kavelta::PartyUrl> {
    static constexpr auto get() {
        using T = kavelta::PartyUrl;
        return std::tuple{defaulted("id", &T::id), defaulted("reward_id", &T::rewardId), defaulted("url", &T::url),
                          defaulted("podium_order", &T::podiumOrder)};
    }
};

template <>
struct Fields<kavelta::Reward> {
    static constexpr auto get() {
        using T = kavelta::Reward;
        return std::tuple{defaulted("id", &T::id),
                          defaulted("reward_type", &T::rewardType),
                          defaulted("winners_count", &T::winnersCount),
                          defaulted("tv_rights_release", &T::tvRightsRelease),
                          defaulted("media", &T::media),
                          defaulted("party_urls", &T::partyUrls)};
    }
};

template <>
struct Fields<kavelta::Sponsorship> {
    static constexpr auto get() {
        using T = kavelta::Sponsorship;
        return std::tuple{defaulted("id", &T::id),
                          defaulted("sponsor", &T::sponsor),
                          defaulted("campaign", &T::campaign),
                          defaulted("media", &T::media),
                          defaulted("primary_color", &T::primaryColor),
                          defaulted("secondary_color", &T::secondaryColor),
                          defaulted("accent_color", &T::accentColor),
                          defaulted("url_cta", &T::urlCta)};
    }
};

template <>
struct Fields<kavelta::Contest> {
    static constexpr auto get() {
        using T = kavelta::Contest;
        // A missing key is no error here, but inside a quiz this table runs under a strict reader,
        // so one member of the wrong type rejects the whole contest instead of being skipped.
        return std::tuple{optional("id", &T::id),
                          optional("name", &T::name),
                          optional("start_ts", &T::startTs),
                          optional("end_ts", &T::endTs),
                          optional("is_live", &T::isLive),
                          optional("rules_url", &T::rulesURL),
                          optional("has_prizes", &T::hasPrizes)};
    }
};

template <>
struct Fields<kavelta::CustomConfig> {
    static constexpr auto get() {
        using T = kavelta::CustomConfig;
        return std::tuple{defaulted("id", &T::id), defaulted("key", &T::key), defaulted("value", &T::value),
                          defaulted("label", &T::label)};
    }
};

template <>
struct Fields<kavelta::QuizEntity> {
    static constexpr auto get() {
        using T = kavelta::QuizEntity;
        // Under the lenient reader each entry stands or falls alone: when "contest" is rejected,
        // "contest_id" is still read from its own key. Only the two entries with `with` leave the
        // default coding of their member's type.
        return std::tuple{defaulted("id", &T::id),
                          defaulted("contest_id", &T::contestId),
                          defaulted("contest", &T::contest).with(kavelta::detail::StrictContestCoder{}),
                          defaulted("external_id", &T::externalId),
                          defaulted("scheduled_ts", &T::scheduledTs).with(kavelta::detail::ScheduledTsCoder{}),
                          defaulted("break_duration", &T::breakDuration),
                          defaulted("showdown_duration", &T::showdownDuration),
                          defaulted("title", &T::title),
                          defaulted("subtitle", &T::subtitle),
                          defaulted("is_manual_start", &T::isManualStart),
                          defaulted("manual_start_ts", &T::manualStartTs),
                          defaulted("manual_end_ts", &T::manualEndTs),
                          defaulted("reward", &T::reward),
                          defaulted("media", &T::media),
                          defaulted("sponsorship", &T::sponsorship),
                          defaulted("questions", &T::questions),
                          defaulted("duration", &T::duration),
                          defaulted("custom_configs", &T::customConfigs)};
    }
};

template <>
struct Fields<kavelta::User> {
    static constexpr auto get() {
        using T = kavelta::User;
        // No entry is required, so the object {} reads as a User with every member absent, and
        // such a User is written as {} again.
        return std::tuple{optional("id", &T::id),
                          optional("name", &T::name),
                          optional("surname", &T::surname),
                          optional("username", &T::username),
                          optional("cf", &T::cf),
                          optional("need_cf", &T::need_cf),
                          optional("external_id", &T::external_id)};
    }
};

template <>
struct Fields<kavelta::RightPart> {
    // A single entry is still wrapped in a tuple, which gives this table the same form as the
    // others.
    static constexpr auto get() { return std::tuple{optional("k", &kavelta::RightPart::k)}; }
};

template <>
struct Fields<kavelta::ContestPolicyFields> {
    static constexpr auto get() {
        using T = kavelta::ContestPolicyFields;
        // The keys mix lower case, capitals and hyphens and must stay exactly as spelled. Each one
        // is required, so a policy lacking any of them fails under a strict reader.
        return std::tuple{required("bucket", &T::bucket),
                          required("X-Amz-Algorithm", &T::xAmzAlgorithm),
                          required("X-Amz-Credential", &T::xAmzCredential),
                          required("X-Amz-Date", &T::xAmzDate),
                          required("Policy", &T::policy),
                          required("X-Amz-Signature", &T::xAmzSignature)};
    }
};

template <>
struct Fields<kavelta::ContestPolicyPayload> {
    static constexpr auto get() {
        using T = kavelta::ContestPolicyPayload;
        // The member behind "fields" is optional in memory but required in JSON: `required` covers
        // a missing key, and the special coder refuses a null.
        return std::tuple{required("url", &T::url), required("contest_id", &T::contestId),
                          required("fields", &T::fields).with(kavelta::detail::PolicyFieldsCoder{})};
    }
};

} // namespace fnd::json

namespace kavelta::detail {

// Defined down here because it uses the table of Contest, and a specialization must be declared
// before the first use that would instantiate it. `inline` lets several sources include the
// header.
inline bool StrictContestCoder::decode(const fnd::Value& v, std::optional<Contest>& out, fnd::json::Decoder& d) const {
    if (v.isNull()) {
        out.reset();
        return true;
    }
    // A fresh decoder is needed because `d` carries the caller's options, and a lenient `d` would
    // let a damaged contest through in part.
    fnd::json::Decoder strict(fnd::json::ReaderOptions::strict());
    Contest contest;
    // The inner decoder's error would vanish with it, so its text is passed on to `d`, where the
    // caller looks for the failure.
    if (!fnd::json::Coder<Contest>::decode(v, contest, strict)) return d.dataCorrupted(strict.error().localizedDescription());
    // Assigned only after full success, so a failed read leaves `out` as it was.
    out = std::move(contest);
    return true;
}

inline void StrictContestCoder::encode(const std::optional<Contest>& x, fnd::json::Encoder& e) const {
    if (x) fnd::json::Coder<Contest>::encode(*x, e);
    else e.writeNull();
}

inline bool PolicyFieldsCoder::decode(const fnd::Value& v, std::optional<ContestPolicyFields>& out, fnd::json::Decoder& d) const {
    // Null is not an object, so it fails here too, before `out` is touched.
    if (!v.isObject()) return d.typeMismatch("an object", v);
    // The optional must hold a value before `*out` can be filled. If a field then fails, `out`
    // stays engaged and perhaps partly filled, so callers must go by the result. Unlike the
    // contest, the fields are read with the caller's own decoder and options.
    out.emplace();
    return fnd::json::Coder<ContestPolicyFields>::decode(v, *out, d);
}

inline void PolicyFieldsCoder::encode(const std::optional<ContestPolicyFields>& x, fnd::json::Encoder& e) const {
    // A cleared policy still writes its key with null, which `decode` refuses to read back.
    if (x) fnd::json::Coder<ContestPolicyFields>::encode(*x, e);
    else e.writeNull();
}

} // namespace kavelta::detail
