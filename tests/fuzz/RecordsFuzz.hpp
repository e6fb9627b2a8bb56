/*
 * Parses the fuzzer's bytes as JSON once, then offers that one value to the decoder of each listed
 * record class. fuzzRecords does the parsing and calls fuzzRecordAs per class, which decodes the
 * value first as a single record and then as a list. A refusal is a normal outcome here: what is
 * checked is that the result is consistent, with records behind a success and a text behind a
 * single record's failure. The value is passed as const, so the calls share no other state and
 * their order does not matter.
 */
#pragma once
// Stored classes read from the back-ends' JSON: one parsed text decoded as
// every top-level record (each pulls in its nested ones), and as lists.
// Teams need their league: the envelope target reads them through their service.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Core/Persistence/JsonRecordReader.hpp"
#include "Core/Persistence/Schemas/App/RLM_Check.hpp"
#include "Core/Persistence/Schemas/App/RLM_Province.hpp"
#include "Core/Persistence/Schemas/App/RLM_Timer.hpp"
#include "Core/Persistence/Schemas/App/RLM_Update.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Calendario.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Campionati.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Drovo.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_DrovoUpdateCheck.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Lega.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Sponsor.hpp"
#include "Core/Persistence/Schemas/Options/RLM_DrovoOpzioni.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheClassic.hpp"
#include "Core/Persistence/Schemas/Players/RLM_CalciatoriStatisticheVelandra.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Squadre.hpp"
#include "fuzz/FuzzCheck.hpp"

namespace drovo::fuzz {

template <class C>
void fuzzRecordAs(const fnd::Value& value) {
    auto one = decodeRecord<C>(value);
    // isFailure() is tested first, so value() is read only on a success.
    check(one.isFailure() || one.value() != nullptr, "a decoded record exists");
    if (one.isFailure()) check(!one.error().localizedDescription().empty(), "a decoding error says what is wrong");
    auto list = decodeRecords<C>(value);
    // A refused list passes without a look at its error, and an empty one passes because the loop
    // has nothing to check.
    if (list.isSuccess())
        for (const auto& record : list.value()) check(record != nullptr, "a decoded list holds records");
}

inline void fuzzRecords(const std::uint8_t* data, std::size_t size) {
    // The size goes along because the bytes end without a terminator and may hold zeros.
    auto parsed = parseJson(std::string_view(reinterpret_cast<const char*>(data), size));
    // Bytes that are no JSON end the run early, so the decoders see only parsed values.
    if (parsed.isFailure()) return;
    // v may refer into parsed, which therefore has to stay in scope until the last call below.
    const fnd::Value& v = parsed.value();
    fuzzRecordAs<RLM_Utenti>(v);
    fuzzRecordAs<RLM_DrovoOpzioni>(v);
    fuzzRecordAs<RLM_CalciatoriStatisticheClassic>(v);
    fuzzRecordAs<RLM_CalciatoriStatisticheVelandra>(v);
    fuzzRecordAs<RLM_Calciatori>(v);
    fuzzRecordAs<RLM_Calendario>(v);
    fuzzRecordAs<RLM_Campionati>(v);
    fuzzRecordAs<RLM_Check>(v);
    fuzzRecordAs<RLM_Competizioni>(v);
    fuzzRecordAs<RLM_CompetizioniDettaglio>(v);
    fuzzRecordAs<RLM_Drovo>(v);
    fuzzRecordAs<RLM_DrovoUpdateCheck>(v);
    fuzzRecordAs<RLM_Lega>(v);
    fuzzRecordAs<RLM_Province>(v);
    fuzzRecordAs<RLM_Sponsor>(v);
    fuzzRecordAs<RLM_Squadre>(v);
    fuzzRecordAs<RLM_Timer>(v);
    fuzzRecordAs<RLM_Update>(v);
}

} // namespace drovo::fuzz
