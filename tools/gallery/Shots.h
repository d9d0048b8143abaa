#pragma once
// Every picture of the gallery: the scenes as a new player meets them, and each panel template of
// the game opened the way the game opens it, inside the scene it belongs to.
#include <functional>
#include <string>
#include <vector>

namespace gallery {

// Where a shot is taken, in the order a new player gets there.
enum class Place {
    Splash,      // the start-up screen, just after it appears
    FirstLevel,  // the first level, where a new player's start-up leads
    Home,        // the home screen, of a player who has finished a few levels
    Level,       // a later level of that player
};

// What a shot may do in the running game before it is drawn.
class Stage {
  public:
    virtual ~Stage() = default;
    virtual void step(double seconds) = 0;
    // Swipes the wheel's keys of `letters` in turn and lifts the finger, as a player would.
    virtual bool swipe(const std::u32string& letters) = 0;
};

struct Shot {
    std::string name;
    Place place;
    std::vector<std::string> panels;  // the panel templates the shot shows
    // Opens what the shot shows in the freshly entered place; null: the place as it comes.
    std::function<void(Stage&)> open;
    // Game seconds between opening and drawing (what comes in has settled; a notice is still up).
    double settle = 1.6;
};

// In the order they are taken.
const std::vector<Shot>& shots();

// Levels finished by the player of the `Level` shots.
inline constexpr int kSeasonedLevels = 3;

}  // namespace gallery
