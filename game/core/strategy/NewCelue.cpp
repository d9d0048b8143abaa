/*
 * Works out prices, rewards, offers and the player's payer group from the strategy document and
 * the saved preferences. init runs its steps in a fixed order: the country feeds the payer
 * forecast, and the forecast chooses the Usertype record and the video settings. The price getters
 * then read that record, while the offer and special-word lookups go to the document itself.
 * Without a document, shared empty records stand in, so lookups find zeros and empty lists. Table
 * lookups through clampIndex tolerate short or empty tables and log each table once.
 */
#include "game/core/strategy/NewCelue.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/core/debug/testEvent.h"
#include "game/core/state/ShareClass.h"
#include "game/core/strategy/NewCelueSupport.h"
#include "game/core/strategy/Strategy.h"
#include "game/core/strategy/StrategyLinks.h"
#include "game/core/strategy/chelue.h"

namespace game {

using namespace newcelue;

namespace {

using Server::Data::PriceItemBean;

// A function-local static lives until the program ends, so strategies() can hand out a reference
// to it without an owner.
const Server::Data::StrategyBean& emptyStrategies() {
    static const Server::Data::StrategyBean empty;
    return empty;
}

const Server::Data::UpdateBean& emptyUpdate() {
    static const Server::Data::UpdateBean empty;
    return empty;
}

// Tiers count from 1, and any number without a case, 1 included, gets the price0_99 list. The
// result refers into `strategies`, so it is valid only while that record is.
const std::vector<PriceItemBean>& offerWeights(const Server::Data::StrategyBean& strategies, int tier,
                                               bool largePayer) {
    if (largePayer) {
        const auto& big = strategies.Special_Offer_LargePayUser;
        switch (tier) {
            case 2:
                return big.price1_99;
            case 3:
                return big.price2_99;
            case 4:
                return big.price4_99;
            case 5:
                return big.price9_99;
            case 6:
                return big.price19_99;
            case 7:
                return big.price49_99;
            default:
                return big.price0_99;
        }
    }
    // The usual tables have no 49.99 tier: it falls back to the first one.
    const auto& usual = strategies.SpecialOffer;
    switch (tier) {
        case 2:
            return usual.price1_99;
        case 3:
            return usual.price2_99;
        case 4:
            return usual.price4_99;
        case 5:
            return usual.price9_99;
        case 6:
            return usual.price19_99;
        default:
            return usual.price0_99;
    }
}
}  // namespace

// ---- SeededRandom ----

namespace {

// 32-bit signed arithmetic that wraps, as the generator is defined on every device.
std::int32_t wrapped(std::int64_t v) {
    // Converting to unsigned keeps the low 32 bits, so 2'147'483'648 becomes -2'147'483'648.
    // Callers subtract or add in 64 bits first, because overflow in signed 32-bit arithmetic is
    // undefined in C++.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(v));
}

}  // namespace

// Fills slots 1..55 of the table from the seed by repeated subtraction, then mixes them; slot 0 is
// not used. The same seed gives the same sequence, which SetSkipPriceAndTime relies on.
NewCelue::SeededRandom::SeededRandom(std::int32_t seed) {
    constexpr std::int32_t kM = std::numeric_limits<std::int32_t>::max();
    // The lowest int has no positive counterpart, so std::abs of it would overflow; the largest
    // int is taken instead. As only the magnitude counts, seeds 5 and -5 give the same sequence.
    const std::int32_t magnitude = seed == std::numeric_limits<std::int32_t>::min() ? kM : std::abs(seed);
    std::int32_t m = wrapped(std::int64_t{161803398} - magnitude);
    a_[55] = m;
    std::int32_t k = 1;
    for (int i = 1; i < 55; ++i) {
        // 21 and 55 share no factor, so i = 1..54 visits each of the slots 1..54 exactly once, in
        // the order 21, 42, 8 and so on.
        const int q = (21 * i) % 55;
        a_[q] = k;
        k = wrapped(std::int64_t{m} - k);
        if (k < 0) k = wrapped(std::int64_t{k} + kM);
        m = a_[q];
    }
    for (int round = 0; round < 4; ++round) {
        for (int i = 1; i < 56; ++i) {
            // The partner index stays within 1..55: i = 1 uses slot 32, i = 24 slot 55 and i = 25
            // slot 1. Slots are updated in place, so the loop order is part of the sequence.
            a_[i] = wrapped(std::int64_t{a_[i]} - a_[1 + (i + 30) % 55]);
            if (a_[i] < 0) a_[i] = wrapped(std::int64_t{a_[i]} + kM);
        }
    }
}

std::int32_t NewCelue::SeededRandom::next() {
    constexpr std::int32_t kM = std::numeric_limits<std::int32_t>::max();
    // Both cursors go round 1..55 and step together, which keeps the distance between them; moving
    // only one would change every later number.
    if (++x_ >= 56) x_ = 1;
    if (++y_ >= 56) y_ = 1;
    std::int32_t r = wrapped(std::int64_t{a_[x_]} - a_[y_]);
    // Keeps the result below kM, so that next(n) scales a fraction below 1 and does not reach n.
    if (r == kM) --r;
    if (r < 0) r = wrapped(std::int64_t{r} + kM);
    a_[x_] = r;
    return r;
}

// Scales to 0..n-1: a draw of 1'073'741'823 is just under half of kM, so n = 3 gives 1.49..., cut
// to 1. Callers use it as a list index and must rule out an empty list first.
int NewCelue::SeededRandom::next(int n) {
    constexpr double kM = std::numeric_limits<std::int32_t>::max();
    return static_cast<int>(next() * (1.0 / kM) * n);
}

// ---- lifecycle ----

NewCelue::NewCelue() {
    // The newest object takes over `single`, and its table warnings start afresh.
    single = this;
    contry.clear();
    forgetOverruns();
}

NewCelue::~NewCelue() {
    // When a newer object has already taken over, `single` must go on pointing to that one.
    if (single == this) single = nullptr;
}

// The reference may point into `config`, so it should not be kept across a change of the document.
const Server::Data::StrategyBean& NewCelue::strategies() const {
    return config && config->Strategies ? *config->Strategies : emptyStrategies();
}

const Server::Data::UpdateBean& NewCelue::update() const {
    return config && config->Update ? *config->Update : emptyUpdate();
}

// With 8 entries, index 10 gives 7 and -1 gives 0; an empty table gives -1, which callers must
// test before indexing. insert reports true only for a name not yet in the set, which limits the
// log to one warning per table until forgetOverruns.
int NewCelue::clampIndex(std::string_view table, int index, std::size_t size) {
    const bool fits = index >= 0 && static_cast<std::size_t>(index) < size;
    if (!fits && overrunTables_.insert(std::string(table)).second) {
        engine::logWarning(size == 0 ? "strategy table " + std::string(table) + " is empty"
                                     : "strategy table " + std::string(table) + " has no entry " +
                                           std::to_string(index) + "; the nearest entry is used");
    }
    if (size == 0) return -1;
    return std::clamp(index, 0, static_cast<int>(size) - 1);
}

void NewCelue::init() {
    applyCountry();
    predictPayer();
    chooseReviewGroup();
    // Usertype is a copy: changing the payer flag or the document later does not move the prices
    // until it is assigned again. It must come after predictPayer, which sets the flag.
    Usertype = chelue::usertype ? strategies().User_type.Pay_User : strategies().User_type.NoPay_User;
    tuneVideo();
    chelue::teCelue();
    // The game may leave these slots empty, and calling an empty std::function throws.
    if (StrategyLinks::get().startAds) StrategyLinks::get().startAds();
    if (StrategyLinks::get().startAnalytics) StrategyLinks::get().startAnalytics();
    capEnglishLevels();
    prefs().setInt("isnewvideoentrytestusertype", 1);
    ShareClass::InstallCheckTallowmere();
    ShareClass::InstallCheckBrindlecove();
    ShareClass::InstallCheckPebbleloft();
    ShareClass::InstallCheckFernquay();
    if (!prefs().hasKey("NewMiniGamesUser3_6")) prefs().setInt("NewMiniGamesUser3_6", 2);
}

// The country is worked out once and saved, so later runs keep the first answer. The random 0 or 1
// for dailytype4_7 is drawn in that same first run, and only for the four listed countries.
void NewCelue::applyCountry() {
    if (!prefs().hasKey("Contry")) {
        const std::string country =
            ShareClass::IfNotAndroid() ? "cn" : lower(ShareClass::GetISOCountryCode());
        prefs().setString("Contry", country);
        if (country == "au" || country == "gb" || country == "ph" || country == "cn") {
            prefs().setInt("dailytype4_7", engine::Random::shared().range(0, 1000) % 2);
        }
    }
    contry = prefs().getString("Contry");
    testEvent::Gaevent("contry:" + contry);
    ContryA = false;
    RateA = false;
    // An empty text is found in every string, so without this return a player with no known
    // country would count as listed in both.
    if (contry.empty()) return;
    const auto& s = strategies();
    ContryA = lower(s.Video.PayCountry).find(contry) != std::string::npos;
    RateA = !s.Review.TypeArr.empty() && lower(s.Review.TypeArr[0].Country).find(contry) != std::string::npos;
}

// Two separate ways: the PaidForecast13 group only records why a player was marked, while everyone
// else has chelue::usertype set anew on each call.
void NewCelue::predictPayer() {
    int total = 0;
    for (int i = 0; i < 8; ++i) total += prefs().getInt(ShareClass::FinishnumArr[i]);
    const int day = chelue::dayanz();
    if (Strategy::PaidForecast13()) {
        // The paid-forecast groups keep the payer flag and mark the player as predicted once.
        if (prefs().hasKey("PaidForecastType")) return;
        // Install days are tested first, so day 9 with 150 finished levels is saved as
        // "InstallDays". On day 7 with 100 levels neither limit is passed and nothing is saved,
        // leaving the question open for a later start.
        if (day > 7) {
            prefs().setInt("PaidForecastType", 1);
            prefs().setString("PaidForecast1Res", "InstallDays");
        } else if (total > 100) {
            prefs().setInt("PaidForecastType", 1);
            prefs().setString("PaidForecast1Res", "TotalLevel");
        }
        return;
    }
    const auto& video = strategies().Video;
    if (prefs().getInt("hsales") != 0) {
        chelue::usertype = true;
        return;
    }
    // Example with LevelReach 50 and OpenStoreTimes 2: a player outside the pay countries with 40
    // levels and Tosc 3 counts as a payer on day 5, but not on day 4 or day 16.
    chelue::usertype = total <= video.LevelReach && day <= 15 &&
                       (ContryA || (prefs().getInt("Tosc") > video.OpenStoreTimes && day > 4));
}

// Group 0 is for countries in the first review entry; the others split into 1 for pay countries
// and 2 for the rest. Needs contry and ContryA from applyCountry.
void NewCelue::chooseReviewGroup() {
    const auto& groups = strategies().Review.TypeArr;
    const std::string first = groups.empty() ? std::string() : lower(groups[0].Country);
    if (first.find(contry) == std::string::npos) {
        Rtype = ContryA ? 1 : 2;
    } else {
        Rtype = 0;
    }
}

void NewCelue::tuneVideo() {
    const auto& video = strategies().Video;
    chelue::freecoin = chelue::usertype ? video.Paycoin : video.NoPaycoin;
    const int day = chelue::dayanz();
    // The first entry whose Days is above the install day wins: with Days 3, 7, 30, day 5 takes
    // the second. From day 30 on none fits and freenumb keeps its earlier value.
    for (const auto& entry : chelue::usertype ? video.Pay : video.NoPay) {
        if (entry.Days > day) {
            chelue::freenumb = entry.Times;
            break;
        }
    }
    // freecoin was assigned afresh above, so repeated calls do not halve it again. Whole-number
    // division turns 25 into 12.
    if (Strategy::PaidForecast23() && !prefs().hasKey("DoubleReawrdGuide")) chelue::freecoin /= 2;
}

// Once saved, the level cap only grows. With 1915 saved and 2100 in the document, 1915 moves to
// the "Before" key and 2100 becomes the cap; a later 2000 changes nothing. On the first run a
// missing value reads as 0 and the shipped count is used.
void NewCelue::capEnglishLevels() {
    constexpr int kShippedBefore = 1915;
    const int n = strategies().Level_English_enable_NEW;
    if (prefs().hasKey("MaxEnglishLevels_5_3")) {
        const int old = prefs().getInt("MaxEnglishLevels_5_3");
        if (old >= n) return;
        prefs().setInt("BeforeExtandMaxEnglishLevels_5_3", old);
        prefs().setInt("MaxEnglishLevels_5_3", n);
        return;
    }
    prefs().setInt("BeforeExtandMaxEnglishLevels_5_3", kShippedBefore);
    prefs().setInt("MaxEnglishLevels_5_3", n > 0 ? n : kShippedBefore);
}

// ---- prices and rewards ----

int NewCelue::GetInitCoins() const {
    return Usertype.Init_Coins;
}

// The discounts do not add up: the half price returns before the 30 percent one is looked at.
// Halving rounds down, so 25 becomes 12.
int NewCelue::GethintPrice() const {
    const int p = Usertype.Hint_Price;
    if (Strategy::PaidForecast23()) {
        const bool weekly =
            StrategyLinks::get().weeklyCardSubscribed && StrategyLinks::get().weeklyCardSubscribed();
        if (prefs().getInt("MaxLevelFinish") < 9 || weekly) return p / 2;
    }
    // Integer arithmetic: 90 x 0.7 in doubles is 62.999... and would cost a coin less than meant.
    if (ShareClass::level == finished() && prefs().hasKey("has30hintoffnextlevel")) {
        return static_cast<int>(std::int64_t{p} * 7 / 10);
    }
    return p;
}

int NewCelue::GetKeyNumPrice() const {
    return Usertype.Number_Price;
}

// The word length is the index, so a word longer than the table pays the last price. An empty
// table makes the definition cost 0.
int NewCelue::GetDefinition(int wordLength) const {
    const auto& prices = Usertype.Definition0_7;
    const int i = clampIndex("Definition0_7", wordLength, prices.size());
    return i < 0 ? 0 : prices[i];
}

// Three letters have a fixed price outside the document. From four on the index is n - 4, so 5
// letters read entry 1, and n below 3 ends at entry 0.
int NewCelue::GetLetterHintsCoins(int n) const {
    constexpr int kThreeLetters = 150;
    if (n == 3) return kThreeLetters;
    const auto& prices = Usertype.LetterHints_Coins4_7;
    // The table stops at 7 letters while the word data has 8-letter wheels: those take the last price.
    if (n > 7 && !prices.empty()) return prices.back();
    const int i = clampIndex("LetterHints_Coins4_7", n - 4, prices.size());
    return i < 0 ? 0 : prices[i];
}

int NewCelue::UfoCoin() const {
    return Usertype.UFO_Coins;
}

// For "4:50-80" the colon is at 1 and the dash at 4, giving pack 4 and a draw between 50 and 80.
// The first readable entry whose pack is at least ShareClass::Pack decides, so entries need rising
// pack numbers. If none fits, the fixed range at the end applies.
int NewCelue::GetPackageReward() const {
    for (const auto& entry : Usertype.Package_reward) {
        const auto colon = entry.find(':');
        const auto dash = entry.find('-', colon == std::string::npos ? 0 : colon + 1);
        const auto pack =
            colon == std::string::npos ? std::nullopt : toInt(std::string_view(entry).substr(0, colon));
        const auto min = dash == std::string::npos
                             ? std::nullopt
                             : toInt(std::string_view(entry).substr(colon + 1, dash - colon - 1));
        const auto max =
            dash == std::string::npos ? std::nullopt : toInt(std::string_view(entry).substr(dash + 1));
        if (!pack || !min || !max) {
            if (overrunTables_.insert("Package_reward").second) {
                engine::logWarning("strategy Package_reward entry \"" + entry + "\" cannot be read; skipped");
            }
            continue;
        }
        if (*pack >= ShareClass::Pack) return engine::Random::shared().range(*min, *max);
    }
    return engine::Random::shared().range(90, 100);
}

int NewCelue::getSpewCoin() const {
    const auto& word = strategies().SpecialWord;
    const bool test = testScheduleOn(word.TestCountry) &&
                      lower(word.TestCountry).find(contry) != std::string::npos && todayWithin(word.TestTime);
    // Takes the first entry whose Level is above the current one: with levels 10 and 50, level 10
    // already gets the second entry. Past the last entry the reward is 2 coins.
    for (const auto& entry : test ? word.Test : word.Set) {
        if (entry.Level > ShareClass::level) return entry.Coins;
    }
    return 2;
}

// Returns false, leaving skipTime and skipPrice as they were, when there is nothing to offer.
bool NewCelue::SetSkipPriceAndTime() {
    const auto& skip = strategies().Test_SkipLevel;
    if (skip.AfterTime.empty()) return false;
    if (skip.NeedCoinsByMultiplyHintPrice.empty()) {
        // A wait without a price would make skipping free: no offer.
        clampIndex("NeedCoinsByMultiplyHintPrice", 0, 0);
        return false;
    }
    // Seeding with the level gives the same draws each time that level is tried. The wait is drawn
    // before the factor, and swapping them would change the offers. A wait of 30 minutes becomes
    // 1800 seconds; factor 3 at a hint price of 80 costs 240 coins, with any hint discount carried
    // over.
    SeededRandom random(ShareClass::level);
    skipTime = skip.AfterTime[random.next(static_cast<int>(skip.AfterTime.size()))] * 60;
    const auto& factors = skip.NeedCoinsByMultiplyHintPrice;
    skipPrice = factors[random.next(static_cast<int>(factors.size()))] * GethintPrice();
    return true;
}

// Besides returning the coins it sets specialTime; both follow from one reading of hsales, so they
// match.
int NewCelue::ToSpecialCoin() {
    const bool bought = prefs().getInt("hsales") != 0;
    specialTime = bought ? 1200 : 1500;
    return bought ? 500 : 200;
}

// Every call with a positive hsales adds one to the count, so it should run once per purchase. The
// third purchase, or one of the listed packs at once, sets buytypebig, which moves speAdd to the
// large-payer tables; nothing here clears it.
void NewCelue::IsbigR() {
    const int hsales = prefs().getInt("hsales");
    if (hsales <= 0) return;
    const int count = prefs().getInt("buynums4_4") + 1;
    prefs().setInt("buynums4_4", count);
    if (prefs().hasKey("buytypebig")) return;
    constexpr std::array kLargePacks{4, 5, 6, 7, 8, 13, 14, 15};
    if (count > 2 || std::find(kLargePacks.begin(), kLargePacks.end(), hsales) != kLargePacks.end()) {
        prefs().setInt("buytypebig", 1);
    }
}

// A weighted draw: weights 5, 3, 2 give running sums 5, 8, 10, so r = 6 picks index 1. When the
// weights add up to less than 10, the rest of the chance goes to index 0, as does an empty list.
int NewCelue::speAdd(int n) const {
    const auto& weights = offerWeights(strategies(), n, prefs().hasKey("buytypebig"));
    const int r = engine::Random::shared().range(0, 10);
    int sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i].Prob;
        if (sum > r) return static_cast<int>(i);
    }
    return 0;
}

// Puts the shared values back to their starting state, so a later NewCelue does not inherit them
// and table warnings can appear again.
void NewCelue::resetStatics() {
    single = nullptr;
    giftday = 7;
    fbFlag = false;
    forgetOverruns();
}

}  // namespace game
