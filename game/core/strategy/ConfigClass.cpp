/*
 * Turns the text of a strategy document into a ConfigClass. ConfigClass::parse checks the outer
 * shape and hands the two top-level parts to readPart, which descends through one small reader per
 * record type; each reader names its JSON keys and fills the bean it is given. Field mismatches
 * gather in the root reader and are logged together at the end, so a bad field never stops the
 * walk. Prices, rewards, weights and skip values pass through the clamp helpers on the way in. The
 * getValue pair serves later, when a text is shown in a language.
 */
#include "game/core/strategy/ConfigClass.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/core/state/ShareClass.h"

namespace game::Server::Data {

namespace {

using engine::io::json::RecordReader;

// Both ends count as inside the range. With 0..1'000'000 a price of -5 becomes 0 and 2'000'000
// becomes 1'000'000, each with a warning that names the field. std::clamp needs lowest <= highest,
// which holds for the callers here: they pass 0 and a positive constant.
int clamped(std::string_view field, int value, int lowest, int highest) {
    if (value >= lowest && value <= highest) return value;
    const int kept = std::clamp(value, lowest, highest);
    engine::logWarning("strategy document field " + std::string(field) + " = " + std::to_string(value) +
                       " is outside " + std::to_string(lowest) + ".." + std::to_string(highest) + "; " +
                       std::to_string(kept) + " is used");
    return kept;
}

// The clamp runs even when the key is missing: the field then still holds its default 0, which is
// in range, so nothing is logged for it.
void readClamped(RecordReader& r, std::string_view key, int& out, int highest) {
    r.read(key, out);
    out = clamped(key, out, 0, highest);
}

// Values are corrected in place and none is dropped, because the position carries meaning:
// NewCelue looks definition prices up by word length, so removing a bad entry would shift every
// later price. Each bad value logs its own warning under the list's name.
void readClampedList(RecordReader& r, std::string_view key, std::vector<int>& out, int highest) {
    r.readList(key, out);
    for (int& value : out) value = clamped(key, value, 0, highest);
}

// A language the document leaves out stays an empty text here; no other language is copied into
// it.
void readPopupitem(RecordReader& r, PopupitemBean& b) {
    r.read("US", b.US);
    r.read("DE", b.DE);
    r.read("FR", b.FR);
    r.read("IT", b.IT);
    r.read("ES", b.ES);
    r.read("DK", b.DK);
    r.read("NL", b.NL);
    r.read("PT", b.PT);
    r.read("PL", b.PL);
    r.read("SE", b.SE);
    r.read("HU", b.HU);
    r.read("CZ", b.CZ);
    r.read("NO", b.NO);
    r.read("FI", b.FI);
    r.read("JP", b.JP);
    r.read("RU", b.RU);
    r.read("TH", b.TH);
}

void readPopup(RecordReader& r, PopupBean& b) {
    r.readRecord("Title", b.Title, readPopupitem);
    r.readRecord("Content", b.Content, readPopupitem);
    r.readRecord("Button", b.Button, readPopupitem);
}

// RemindVersion stays one comma-separated text; splitting it is left to the code that uses it.
void readTypeitem(RecordReader& r, TypeitemBean& b) {
    r.read("RemindTimes", b.RemindTimes);
    r.read("RemindVersion", b.RemindVersion);
}

void readUpdate(RecordReader& r, UpdateBean& b) {
    r.readRecord("Popup", b.Popup, readPopup);
    r.readRecords("Type", b.Type, readTypeitem);
    r.read("Current_Version", b.Current_Version);
    r.read("NewAppID", b.NewAppID);
}

void readUfoItem(RecordReader& r, UFOItemBean& b) {
    r.read("SingleLevels", b.SingleLevels);
    readClamped(r, "Regular_StartLevel", b.Regular_StartLevel, kMaxLevel);
    r.read("Regular_LevelIntervel", b.Regular_LevelIntervel);
}

// Both language groups share one reader, so a new field added to readUfoItem is read for EN and
// Other alike.
void readUfo(RecordReader& r, UFOBean& b) {
    r.readRecord("EN", b.EN, readUfoItem);
    r.readRecord("Other", b.Other, readUfoItem);
}

void readRemoveAdsItem(RecordReader& r, RemoveAdsitemBean& b) {
    r.read("Level", b.Level);
    r.read("Day", b.Day);
    r.read("DayLevel", b.DayLevel);
}

// Keys are matched letter for letter, so "Nomal" has to keep this spelling to find its record.
void readRemoveAds(RecordReader& r, RemoveADSBean& b) {
    r.readRecord("Nomal", b.Nomal, readRemoveAdsItem);
    r.readRecord("Test", b.Test, readRemoveAdsItem);
    r.read("PopupTimes", b.PopupTimes);
    r.read("TestDate", b.TestDate);
    r.read("TestCountry", b.TestCountry);
}

void readVideoItem(RecordReader& r, VideoitemBean& b) {
    r.read("Time_Interval", b.Time_Interval);
    r.read("Times", b.Times);
    r.read("Days", b.Days);
}

// NewCelue::tuneVideo takes the first entry of Pay or NoPay whose Days is above the install day,
// so the order of the entries in these lists matters and must not be changed while reading.
void readVideo(RecordReader& r, VideoBean& b) {
    r.read("PayCountry", b.PayCountry);
    r.read("LevelReach", b.LevelReach);
    r.read("OpenStoreTimes", b.OpenStoreTimes);
    readClamped(r, "Paycoin", b.Paycoin, kMaxCoins);
    readClamped(r, "NoPaycoin", b.NoPaycoin, kMaxCoins);
    r.readRecords("Pay", b.Pay, readVideoItem);
    r.readRecords("NoPay", b.NoPay, readVideoItem);
}

// NewCelue::speAdd adds these weights into a running sum and compares it with a random number. The
// lower end of 0 keeps that sum from falling, and a weight of 0 adds no chance to its entry.
void readPriceItem(RecordReader& r, PriceItemBean& b) {
    readClamped(r, "Prob", b.Prob, kMaxOfferWeight);
}

void readSpecialOffer(RecordReader& r, SpecialOfferBean& b) {
    r.readRecords("price0_99", b.price0_99, readPriceItem);
    r.readRecords("price1_99", b.price1_99, readPriceItem);
    r.readRecords("price2_99", b.price2_99, readPriceItem);
    r.readRecords("price4_99", b.price4_99, readPriceItem);
    r.readRecords("price9_99", b.price9_99, readPriceItem);
    r.readRecords("price19_99", b.price19_99, readPriceItem);
}

// The bean is a separate type from SpecialOfferBean with one more tier, price49_99, which is why
// the six shared keys are listed again. A tier added here also needs a case in offerWeights in
// NewCelue.cpp to be used.
void readSpecialOfferBig(RecordReader& r, SpecialOfferBigBean& b) {
    r.readRecords("price0_99", b.price0_99, readPriceItem);
    r.readRecords("price1_99", b.price1_99, readPriceItem);
    r.readRecords("price2_99", b.price2_99, readPriceItem);
    r.readRecords("price4_99", b.price4_99, readPriceItem);
    r.readRecords("price9_99", b.price9_99, readPriceItem);
    r.readRecords("price19_99", b.price19_99, readPriceItem);
    r.readRecords("price49_99", b.price49_99, readPriceItem);
}

void readSpecialWordItem(RecordReader& r, SpecialWorditemBean& b) {
    r.read("Level", b.Level);
    readClamped(r, "Coins", b.Coins, kMaxCoins);
}

// NewCelue::getSpewCoin uses either Set or Test as a whole and takes the first entry whose Level
// is above the player's, so entries are meant to come in rising level order.
void readSpecialWord(RecordReader& r, SpecialWordBean& b) {
    r.readRecords("Set", b.Set, readSpecialWordItem);
    r.readRecords("Test", b.Test, readSpecialWordItem);
    r.read("TestCountry", b.TestCountry);
    r.read("TestTime", b.TestTime);
}

void readReviewItem(RecordReader& r, ReviewItemBean& b) {
    r.read("Country", b.Country);
    r.read("Level", b.Level);
    r.read("Type", b.Type);
}

// The order of TypeArr matters: NewCelue compares the player's country with the first entry only.
void readReview(RecordReader& r, ReviewBean& b) {
    r.readList("Content", b.Content);
    r.readRecords("TypeArr", b.TypeArr, readReviewItem);
}

void readNotificationItem(RecordReader& r, NotificationItemBean& b) {
    r.readRecord("Sentence", b.Sentence, readPopupitem);
    r.read("Days", b.Days);
}

void readNotification(RecordReader& r, NotificationBean& b) {
    r.readRecords("Content", b.Content, readNotificationItem);
    r.read("BarDays", b.BarDays);
    r.read("BannerDays", b.BannerDays);
}

// The two price lists are indexed differently later: LetterHints_Coins4_7 starts at four letters,
// so its entry 0 is the price for 4, while Definition0_7 is indexed by the word length itself.
// Package_reward stays text, which is why no coin range is applied to it here;
// NewCelue::GetPackageReward splits it.
void readUsertype(RecordReader& r, Usertype& b) {
    readClamped(r, "UFO_Coins", b.UFO_Coins, kMaxCoins);
    readClamped(r, "Init_Coins", b.Init_Coins, kMaxCoins);
    readClamped(r, "Hint_Price", b.Hint_Price, kMaxCoins);
    readClamped(r, "Number_Price", b.Number_Price, kMaxCoins);
    readClampedList(r, "LetterHints_Coins4_7", b.LetterHints_Coins4_7, kMaxCoins);
    readClampedList(r, "Definition0_7", b.Definition0_7, kMaxCoins);
    r.readList("Package_reward", b.Package_reward);
}

void readUserTypes(RecordReader& r, UserTypeBean& b) {
    r.readRecord("Pay_User", b.Pay_User, readUsertype);
    r.readRecord("NoPay_User", b.NoPay_User, readUsertype);
}

// The two limits keep the later arithmetic within int: the longest wait is 10080 minutes x 60 =
// 604'800 seconds, and the highest price is factor 1000 x 1'000'000 coins = 1'000'000'000, below
// 2'147'483'647.
void readSkipLevel(RecordReader& r, TestSkipLevel& b) {
    readClampedList(r, "AfterTime", b.AfterTime, kMaxSkipWaitMinutes);
    readClampedList(r, "NeedCoinsByMultiplyHintPrice", b.NeedCoinsByMultiplyHintPrice, kMaxSkipPriceFactor);
}

void readMiniGames(RecordReader& r, TestMiniGames& b) {
    r.readList("Unlock_Levels", b.Unlock_Levels);
}

// Nested records are plain members, not optionals: when one is missing it is still there with zero
// values, so code can read through any path without checking each step.
void readStrategies(RecordReader& r, StrategyBean& b) {
    r.read("DailyChallenge_enable", b.DailyChallenge_enable);
    r.read("Quest_enable", b.Quest_enable);
    r.read("Facebook_enable", b.Facebook_enable);
    r.read("LetterHints_enable", b.LetterHints_enable);
    r.read("UFO_Enable", b.UFO_Enable);
    r.readRecord("UFO_Levels", b.UFO_Levels, readUfo);
    r.readRecord("RemoveADS", b.RemoveADS, readRemoveAds);
    r.readRecord("Video", b.Video, readVideo);
    r.readRecord("SpecialOffer", b.SpecialOffer, readSpecialOffer);
    r.readRecord("Special_Offer_LargePayUser", b.Special_Offer_LargePayUser, readSpecialOfferBig);
    r.readRecord("SpecialWord", b.SpecialWord, readSpecialWord);
    r.readRecord("Review", b.Review, readReview);
    r.readRecord("Notification", b.Notification, readNotification);
    r.readRecord("User_type", b.User_type, readUserTypes);
    r.readRecord("Test_SkipLevel", b.Test_SkipLevel, readSkipLevel);
    r.readRecord("Test_MiniGames", b.Test_MiniGames, readMiniGames);
    readClamped(r, "Level_English_enable_NEW", b.Level_English_enable_NEW, kMaxLevel);
}

// A part counts only as an object: null is as good as missing, anything else is a mismatch.
template <class T, class ReadFields>
void readPart(RecordReader& root, const engine::io::json::Json& document, const char* key,
              std::optional<T>& out, ReadFields readFields) {
    // The record is read into a local first, and the read comes before the object check so that a
    // value of another type is still noted as a mismatch. "Update": {} gives a present part full
    // of defaults, which isComplete accepts, while a missing key leaves `out` empty.
    T part;
    root.readRecord(key, part, readFields);
    const auto it = document.find(key);
    if (it != document.end() && it->is_object()) out = std::move(part);
}

}  // namespace

// The index follows the game's language numbers, not the field order: 5 is NL and 6 is DK, though
// DK is declared first. 0, 17 and -1 all give US. A known language with an empty text returns that
// empty text. The reference points into this bean and lives only as long as it.
const std::string& PopupitemBean::getValue(int language) const {
    switch (language) {
        case 1:
            return DE;
        case 2:
            return FR;
        case 3:
            return IT;
        case 4:
            return ES;
        case 5:
            return NL;
        case 6:
            return DK;
        case 7:
            return PT;
        case 8:
            return PL;
        case 9:
            return SE;
        case 10:
            return HU;
        case 11:
            return CZ;
        case 12:
            return NO;
        case 13:
            return FI;
        case 14:
            return JP;
        case 15:
            return RU;
        case 16:
            return TH;
        default:
            return US;
    }
}

// The language is looked up at each call, so a text fetched before a language change has to be
// fetched again.
const std::string& PopupitemBean::getValue() const {
    return getValue(ShareClass::languenow);
}

// Only a document of the wrong overall shape is refused: [1, 2] is valid JSON but gives nothing.
// {"Update": {}} gives a ConfigClass without Strategies, so success here does not mean isComplete.
std::optional<ConfigClass> ConfigClass::parse(std::string_view text) {
    const auto document = engine::io::json::parse(text);
    if (!document || !document->is_object()) {
        engine::logWarning("strategy document is not a JSON object; it is not used");
        return std::nullopt;
    }
    // One bad field must not cost the player every other tuned value: it keeps its default.
    RecordReader root(*document);
    ConfigClass config;
    readPart(root, *document, "Update", config.Update, readUpdate);
    readPart(root, *document, "Strategies", config.Strategies, readStrategies);
    // Stands after both readPart calls because the list grows while they read.
    for (const auto& field : root.mismatches()) {
        engine::logWarning("strategy document field " + field + "; it keeps its default");
    }
    return config;
}

}  // namespace game::Server::Data
