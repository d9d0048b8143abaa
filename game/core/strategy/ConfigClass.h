#pragma once
// The strategy document the game server sends: prices, gates, rewards and experiments, read into
// plain records. Fields are matched by exact name; a missing field or one of the wrong type keeps its
// zero value (0, empty text, empty list, a record of zero values) and fields the records do not
// declare are ignored. Coins, levels, skip waits and factors and offer weights are never negative.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game::Server::Data {

// The ranges the reader holds the values the game computes with to (prices times factors, waits in
// seconds, distances between levels, sums of weights), so that no document overflows that
// arithmetic. A value outside its range is logged and the nearest end is used.
inline constexpr int kMaxCoins = 1'000'000;              // any price or reward in coins
inline constexpr int kMaxLevel = 1'000'000;              // a level number or count
inline constexpr int kMaxSkipWaitMinutes = 7 * 24 * 60;  // "AfterTime"
inline constexpr int kMaxSkipPriceFactor = 1000;         // "NeedCoinsByMultiplyHintPrice"
inline constexpr int kMaxOfferWeight = 10;               // "Prob", out of 10

// One text per language; the field order is the document's (DK before NL).
struct PopupitemBean {
    std::string US, DE, FR, IT, ES, DK, NL, PT, PL, SE, HU, CZ, NO, FI, JP, RU, TH;

    // The text of a language index; English and any index without a field of its own use "US".
    const std::string& getValue(int language) const;
    // The text of the current language.
    const std::string& getValue() const;
};

struct PopupBean {
    PopupitemBean Title, Content, Button;
};

struct TypeitemBean {
    int RemindTimes = 0;
    std::string RemindVersion;  // comma-separated app versions times ten
};

struct UpdateBean {
    PopupBean Popup;
    std::vector<TypeitemBean> Type;
    int Current_Version = 0;  // store version times ten
    std::string NewAppID;
};

struct UFOItemBean {
    std::string SingleLevels;  // comma-separated level numbers counted from 1
    int Regular_StartLevel = 0;
    int Regular_LevelIntervel = 0;
};

struct UFOBean {
    UFOItemBean EN, Other;
};

struct RemoveAdsitemBean {
    std::string Level;  // comma-separated level numbers from 1
    std::string Day;    // comma-separated install-day counts
    int DayLevel = 0;
};

struct RemoveADSBean {
    RemoveAdsitemBean Nomal, Test;
    int PopupTimes = 0;
    std::string TestDate;     // "yyyyMMdd-yyyyMMdd"
    std::string TestCountry;  // "x" turns the test schedule off
};

struct VideoitemBean {
    int Time_Interval = 0;
    int Times = 0;  // rewarded videos allowed per day
    int Days = 0;   // applies while the install-day count is below it
};

struct VideoBean {
    std::string PayCountry;
    int LevelReach = 0;
    int OpenStoreTimes = 0;
    int Paycoin = 0;
    int NoPaycoin = 0;
    std::vector<VideoitemBean> Pay, NoPay;
};

struct PriceItemBean {
    int Prob = 0;  // weight out of 10
};

struct SpecialOfferBean {
    std::vector<PriceItemBean> price0_99, price1_99, price2_99, price4_99, price9_99, price19_99;
};

struct SpecialOfferBigBean {
    std::vector<PriceItemBean> price0_99, price1_99, price2_99, price4_99, price9_99, price19_99, price49_99;
};

struct SpecialWorditemBean {
    int Level = 0;
    int Coins = 0;
};

struct SpecialWordBean {
    std::vector<SpecialWorditemBean> Set, Test;
    std::string TestCountry;  // country codes, "x" = no test
    std::string TestTime;     // "yyyyMMdd-yyyyMMdd"
};

struct ReviewItemBean {
    std::string Country;  // country codes
    std::string Level;    // comma-separated level numbers from 1
    std::string Type;     // comma-separated prompt types, one per level
};

struct ReviewBean {
    std::vector<std::string> Content;
    std::vector<ReviewItemBean> TypeArr;
};

struct NotificationItemBean {
    PopupitemBean Sentence;
    std::string Days;  // comma-separated day offsets
};

struct NotificationBean {
    std::vector<NotificationItemBean> Content;
    std::string BarDays;
    std::string BannerDays;
};

struct Usertype {
    int UFO_Coins = 0;
    int Init_Coins = 0;
    int Hint_Price = 0;
    int Number_Price = 0;
    std::vector<int> LetterHints_Coins4_7;
    std::vector<int> Definition0_7;
    std::vector<std::string> Package_reward;  // "pack:min-max"
};

struct UserTypeBean {
    Usertype Pay_User, NoPay_User;
};

struct TestSkipLevel {
    std::vector<int> AfterTime;  // minutes
    std::vector<int> NeedCoinsByMultiplyHintPrice;
};

struct TestMiniGames {
    std::vector<int> Unlock_Levels;
};

struct StrategyBean {
    int DailyChallenge_enable = 0;
    int Quest_enable = 0;
    int Facebook_enable = 0;
    int LetterHints_enable = 0;
    int UFO_Enable = 0;
    UFOBean UFO_Levels;
    RemoveADSBean RemoveADS;
    VideoBean Video;
    SpecialOfferBean SpecialOffer;
    SpecialOfferBigBean Special_Offer_LargePayUser;
    SpecialWordBean SpecialWord;
    ReviewBean Review;
    NotificationBean Notification;
    UserTypeBean User_type;
    TestSkipLevel Test_SkipLevel;
    TestMiniGames Test_MiniGames;
    int Level_English_enable_NEW = 0;
};

struct ConfigClass {
    std::optional<UpdateBean> Update;
    std::optional<StrategyBean> Strategies;

    // Reads a document; nothing (logged) for text that is not a JSON object. A field of the wrong
    // type keeps its default and is logged with its path; the rest of the document is read.
    static std::optional<ConfigClass> parse(std::string_view text);
    // Start-up applies a document only when it has both of its parts.
    bool isComplete() const { return Update.has_value() && Strategies.has_value(); }
};

}  // namespace game::Server::Data
