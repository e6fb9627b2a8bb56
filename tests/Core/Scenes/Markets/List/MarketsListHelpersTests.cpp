// The markets error text and the lists' paging trigger.
#include <gtest/gtest.h>

#include "Core/Network/NetworkError.hpp"
#include "Core/Scenes/Markets/List/MarketsErrorMessage.hpp"
#include "Core/Scenes/Markets/List/MarketsReachedBottom.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/LocalizationTable.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/TableView.hpp"

using namespace drovo;

TEST(MarketsErrorText, ServerCodeThenIdentifierThenNumber) {
    // The texts go into the shared table. A code's own text is found under "markets_error_"
    // followed by the code, and the general text takes the code in place of %@.
    auto& texts = fnd::LocalizationTable::main();
    texts.setText("markets_error_MK3", "Mercato chiuso");
    texts.setText("markets.error_message", "Errore (%@)");
    EXPECT_EQ(marketsErrorMessage(fnd::Error("Server error", 400, {{"code", fnd::Value("MK3")}})), "Mercato chiuso");
    // MK9 has neither a text of its own nor a message, so the general text shows the code.
    EXPECT_EQ(marketsErrorMessage(fnd::Error("Server error", 400, {{"code", fnd::Value("MK9")}})), "Errore (MK9)");
    // A code without its own text: the markets back-end's words, unless it gave none.
    const auto refusal = [](const char* message) {
        // Keeps the status and the code fixed and varies the message alone. MK14 has no text in
        // the table, so the result depends on the message: real words are shown, while "No
        // message" and an empty one count as none and give the general text.
        return fnd::Error("Server error", 409, {{"code", fnd::Value("MK14")}, {"message", fnd::Value(message)}});
    };
    EXPECT_EQ(marketsErrorMessage(refusal("Crediti insufficienti")), "Crediti insufficienti");
    EXPECT_EQ(marketsErrorMessage(refusal("No message")), "Errore (MK14)");
    EXPECT_EQ(marketsErrorMessage(refusal("")), "Errore (MK14)");
    EXPECT_EQ(marketsErrorMessage(fnd::Error("Server error", 500, {{"code", fnd::Value("E7")}, {"message", fnd::Value("down")}})),
              "Errore (E7)")
        << "a failure of the server itself";
    EXPECT_EQ(marketsErrorMessage(fnd::Error("Server error", 400, {{"code", fnd::Value("MK3")}, {"message", fnd::Value("x")}})),
              "Mercato chiuso")
        << "the localised text first";
    // Without a "code" entry the identifier under the wrapper's key is used, ahead of the error's
    // number 7.
    EXPECT_EQ(marketsErrorMessage(fnd::Error("x", 7, {{NetworkError::responseWrapperErrorIdentifierKey, fnd::Value("LA1")}})),
              "Errore (LA1)");
    // A failed transfer or an unreadable reply: the platform's words, never its number.
    EXPECT_EQ(marketsErrorMessage(fnd::Error("NSURLErrorDomain", -1009)), "La connessione Internet sembra non essere attiva.");
    EXPECT_EQ(marketsErrorMessage(fnd::Error("NSURLErrorDomain", -1011)), "Risposta del server non valida.");
    const std::string unreadable = "Impossibile leggere i dati perch\u00e9 non sono nel formato corretto.";
    EXPECT_EQ(marketsErrorMessage(
                  fnd::Error("NSCocoaErrorDomain", 4864, {{fnd::Error::localizedDescriptionKey, fnd::Value(unreadable)}})),
              unreadable);
    // No address yet (the server configuration not loaded): words, not a number.
    for (const auto& missing : {fnd::Error("NSURLErrorDomain", -1000), NetworkError::invalidURL("")})
        EXPECT_EQ(marketsErrorMessage(missing), NetworkError::unusableAddressText) << missing.domain();
}

TEST(MarketsPagingTrigger, OncePerHalfSecondWhileTheEndIsOnScreen) {
    // The half second is measured on the virtual clock, so no real time passes. The inner block
    // lets the table and the subscription go before the test mode is turned off.
    dispatch::TestMode::enable();
    {
        auto table = std::make_shared<ui::TableView>(ui::Rect{0, 0, 320, 480}, ui::TableViewStyle::plain);
        // The table shows 480 of 1000 points. At offset 100 the visible part ends at 580, short of
        // the end; at 600 it would reach 1080, so the end is on screen and the trigger fires.
        table->setContentSize({320, 1000});
        int fired = 0;
        auto subscription = marketsReachedBottom(table).subscribe([&](const rx::Void&) { ++fired; });
        table->setContentOffset({0, 100});
        EXPECT_EQ(fired, 0) << "the end is not on screen";
        table->setContentOffset({0, 600});
        EXPECT_EQ(fired, 1) << "the first at once";
        table->setContentOffset({0, 610});
        EXPECT_EQ(fired, 1) << "dropped within the window";
        // 0.6 seconds takes the clock past the window. The dropped scroll must not come out late,
        // and only a new scroll fires again.
        dispatch::TestMode::advance(0.6);
        EXPECT_EQ(fired, 1) << "not delivered later either";
        table->setContentOffset({0, 620});
        EXPECT_EQ(fired, 2);
        subscription.dispose();
    }
    dispatch::TestMode::disable();
}
