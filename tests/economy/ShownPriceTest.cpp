// A store's price as the shop shows it: the sandbox's mark of a test purchase in the player's
// language, any other price as the store gave it.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "economy/Shop.h"
#include "engine/prefs/Prefs.h"
#include "engine/purchases/SandboxPurchaseService.h"
#include "i18n/Idioma.h"

namespace {

struct PriceCase {
    const char* name;
    const char* language;
    std::string price;
    bool marked;  // shown with the translated mark
};
void PrintTo(const PriceCase& c, std::ostream* os) {
    *os << c.name;
}

class ShownPrice : public ::testing::TestWithParam<PriceCase> {
  protected:
    // The translations are reached through a static call and so are shared between tests. Clearing
    // them on both sides keeps the table loaded for one case's language from answering for the
    // next.
    ShownPrice() { i18n::Idioma::translations().clear(); }
    ~ShownPrice() override { i18n::Idioma::translations().clear(); }
    std::unique_ptr<engine::Prefs> prefs = engine::Prefs::inMemory();
};

TEST_P(ShownPrice, CarriesTheTestMarkInThePlayersLanguage) {
    const PriceCase& c = GetParam();
    i18n::Idioma::saveIdioma(*prefs, c.language);
    // Getting the key itself back counts as a missing translation; the assertion stops there,
    // before the key could be taken for the expected word.
    const std::string word = i18n::Idioma::getText(*prefs, "price_test");
    ASSERT_NE(word, "price_test") << "no translation";
    const std::string shown = economy::Shop::shownPrice(*prefs, c.price);
    if (!c.marked) {
        EXPECT_EQ(shown, c.price);
        return;
    }
    // Cuts the mark off by its byte length. Unmarked cases have returned above, so a price as
    // short as "€" doesn't come here, where the unsigned subtraction would wrap around. The marked
    // cases are built by testPrice.
    const std::string bare = c.price.substr(
        0, c.price.size() - std::string(engine::SandboxPurchaseService::kTestMark).size());
    EXPECT_EQ(shown, bare + " (" + word + ")");
}

INSTANTIATE_TEST_SUITE_P(
    Prices, ShownPrice,
    ::testing::Values(
        PriceCase{"EnglishSandbox", "en", engine::SandboxPurchaseService::testPrice("0,99 €"),
                  true},
        PriceCase{"GermanSandbox", "de", engine::SandboxPurchaseService::testPrice("1,99 €"), true},
        PriceCase{"ThaiSandbox", "th", engine::SandboxPurchaseService::testPrice("4,99 €"), true},
        PriceCase{"RealStoresPrice", "de", "0,99 €", false},
        PriceCase{"ShorterThanTheMark", "ru", "€", false},
        PriceCase{"MarkInsideIsNoMark", "ca", "(test) 0,99 €", false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ShownPriceWords, DifferFromEnglishWhereTheLanguageHasItsOwn) {
    auto prefs = engine::Prefs::inMemory();
    i18n::Idioma::translations().clear();
    i18n::Idioma::saveIdioma(*prefs, "es");
    // Taken before the table is cleared again. A leftover "(test)" in the result would mean that
    // Spanish was shown the English word.
    const std::string spanish =
        economy::Shop::shownPrice(*prefs, engine::SandboxPurchaseService::testPrice("0,99 €"));
    i18n::Idioma::translations().clear();
    EXPECT_EQ(spanish.find("(test)"), std::string::npos) << spanish;
}

}  // namespace
