#pragma once
// The strategy object: the applied configuration document, the player's groups derived from it, and
// one getter per tuned price, gate and reward. Start-up creates one, stores a document in `config`
// and calls `init`; everyone else asks `NewCelue::single`.
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/StaticState.h"
#include "game/core/strategy/ConfigClass.h"

namespace game {

class NewCelue {
  public:
    // The generator the skip-level offer is drawn with: seeded with the level, it gives every device
    // with the same document the same offer (Knuth's subtractive generator).
    class SeededRandom {
      public:
        explicit SeededRandom(std::int32_t seed);
        // The next value, 0 to 2^31 - 2.
        std::int32_t next();
        // An integer from 0 to n - 1 (0 when n is 0).
        int next(int n);

      private:
        std::array<std::int32_t, 56> a_{};
        int x_ = 0;
        int y_ = 21;
    };

    NewCelue();
    ~NewCelue();
    NewCelue(const NewCelue&) = delete;
    NewCelue& operator=(const NewCelue&) = delete;

    // Applies `config`: country flags, player type, review group, rewarded-video tuning, the day's
    // roll-over, the ad manager and analytics, the English level cap and a few first-run marks.
    void init();

    int GetInitCoins() const;
    int GethintPrice() const;
    int GetKeyNumPrice() const;
    int GetDefinition(int wordLength) const;
    int GetLetterHintsCoins(int n) const;
    bool MulActive() const;
    int UfoCoin() const;
    bool frogQuest() const;
    bool FrogActive() const;
    bool questActive() const;
    bool fbactive() const;
    int GetMiniGameUnlockLevel(int index) const;
    const std::vector<int>& Unlock_Levels() const;
    int GetPackageReward() const;
    int getSpewCoin() const;
    bool SetSkipPriceAndTime();
    int GetSkipTime() const { return skipTime; }
    int GetSkipPrice() const { return skipPrice; }
    bool isRemoveAds();
    int ToSpecialCoin();
    static void IsbigR();
    int speAdd(int n) const;
    int getRtype() const;
    std::string getRcontent(int n) const;
    int getRemindTimes() const;
    // The same for a version as the store writes it ("4.1").
    int getRemindTimes(std::string_view appVersion) const;
    std::array<std::string, 3> getUpdateContent() const;
    std::string GetAppid() const;
    static bool IsDailychallenge(bool openDialog);
    void sentNotice() const;
    std::string getNoticeContent(int day) const;

    // Clamps an index taken from the document to its table's last entry and logs the first time
    // each table is overrun. -1 for an empty table.
    static int clampIndex(std::string_view table, int index, std::size_t size);
    // Forgets which tables were reported, as a new run does (tests).
    static void forgetOverruns() { overrunTables_.clear(); }

    std::optional<Server::Data::ConfigClass> config;
    bool ContryA = false;
    bool RateA = false;
    std::string contry;
    int numberGame = 0;
    int specialTime = 0;
    int Rtype = 0;
    Server::Data::Usertype Usertype;
    int skipTime = 0;
    int skipPrice = 0;

    static inline NewCelue* single = nullptr;
    static inline int giftday = 7;
    static inline bool fbFlag = false;
    static void resetStatics();

  private:
    // The strategy part of the applied document; zero values until one is applied.
    const Server::Data::StrategyBean& strategies() const;
    const Server::Data::UpdateBean& update() const;
    void applyCountry();
    void predictPayer();
    void chooseReviewGroup();
    void tuneVideo();
    void capEnglishLevels();

    // Tables already reported as overrun in this run.
    static inline std::set<std::string, std::less<>> overrunTables_;
};
WORDGAME_RESET_STATICS(NewCelue);

}  // namespace game
