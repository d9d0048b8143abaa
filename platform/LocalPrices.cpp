#include "platform/LocalPrices.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace platform {
namespace {

constexpr Currency kDollar{"USD", 1, 1, 0.01, 2, "$", "", '.'};

constexpr std::array kCurrencies{
    kDollar,
    Currency{"EUR", 0.92, 1, 0.01, 2, "", " €", ','},
    Currency{"GBP", 0.79, 1, 0.01, 2, "£", "", '.'},
    Currency{"DKK", 6.9, 1, 0.01, 2, "", " kr.", ','},
    Currency{"SEK", 10.5, 1, 0.01, 2, "", " kr", ','},
    Currency{"NOK", 10.7, 1, 0.01, 2, "", " kr", ','},
    Currency{"PLN", 4.0, 1, 0.01, 2, "", " zł", ','},
    Currency{"CZK", 23, 1, 0.01, 2, "", " Kč", ','},
    Currency{"HUF", 360, 10, 1, 0, "", " Ft", ','},
    Currency{"JPY", 150, 10, 0, 0, "¥", "", '.'},
    Currency{"RUB", 90, 10, 1, 0, "", " ₽", ','},
    Currency{"THB", 35, 1, 0, 0, "฿", "", '.'},
    Currency{"BRL", 5.0, 1, 0.01, 2, "R$ ", "", ','},
};

struct CountryCurrency {
    std::string_view country;
    std::string_view code;
};

constexpr std::array<CountryCurrency, 31> kCountries{{
    {"at", "EUR"}, {"be", "EUR"}, {"cy", "EUR"}, {"de", "EUR"}, {"ee", "EUR"}, {"es", "EUR"}, {"fi", "EUR"},
    {"fr", "EUR"}, {"gr", "EUR"}, {"hr", "EUR"}, {"ie", "EUR"}, {"it", "EUR"}, {"lt", "EUR"}, {"lu", "EUR"},
    {"lv", "EUR"}, {"mt", "EUR"}, {"nl", "EUR"}, {"pt", "EUR"}, {"si", "EUR"}, {"sk", "EUR"}, {"gb", "GBP"},
    {"dk", "DKK"}, {"se", "SEK"}, {"no", "NOK"}, {"pl", "PLN"}, {"cz", "CZK"}, {"hu", "HUF"}, {"jp", "JPY"},
    {"ru", "RUB"}, {"th", "THB"}, {"br", "BRL"},
}};

}  // namespace

const Currency* currencyOfCode(std::string_view code) {
    for (const Currency& c : kCurrencies)
        if (c.code == code) return &c;
    return nullptr;
}

const Currency& currencyOfCountry(std::string_view countryCode) {
    for (const CountryCurrency& c : kCountries)
        if (c.country == countryCode) return *currencyOfCode(c.code);
    return kCurrencies.front();
}

double localAmount(double usDollars, const Currency& currency) {
    if (usDollars <= 0) return 0;
    // A hair below the tier so that 0.99 x 1 stays on 1 - 0.01 despite rounding.
    const double tiers = std::ceil(usDollars * currency.perDollar / currency.step - 1e-9);
    const double amount = std::max(1.0, tiers) * currency.step - currency.below;
    const double unit = std::pow(10.0, currency.decimals);
    return std::round(amount * unit) / unit;
}

std::string formatPrice(double amount, const Currency& currency) {
    char digits[64];
    std::snprintf(digits, sizeof digits, "%.*f", currency.decimals, amount);
    std::string number = digits;
    if (const auto dot = number.find('.'); dot != std::string::npos) number[dot] = currency.decimalSeparator;
    return std::string(currency.prefix) + number + std::string(currency.suffix);
}

}  // namespace platform
