#pragma once
// Prices in the player's currency, the way a store lists them: the currency of the store's country,
// a price tier near the US price (0.99 becomes 0,99 € or ¥150) and the country's way of writing it.
#include <string>
#include <string_view>

namespace platform {

struct Currency {
    std::string_view code;  // ISO 4217
    double perDollar;       // rough exchange rate the tiers follow
    double step;            // tiers are whole multiples of this...
    double below;           // ...less this ("0.99" rather than "1")
    int decimals;
    std::string_view prefix;
    std::string_view suffix;
    char decimalSeparator;
};

// The currency of a store country ("de"); US dollars for a country not in the table.
const Currency& currencyOfCountry(std::string_view countryCode);
// The currency of that code, or null.
const Currency* currencyOfCode(std::string_view code);

// The tier a US price falls on in `currency`.
double localAmount(double usDollars, const Currency& currency);
// "0,99 €", "$19.99", "359 Ft".
std::string formatPrice(double amount, const Currency& currency);

}  // namespace platform
