/*
 * Answers false for each offer, so none counts as opened.
 */
#include "game/services/LevelOffers.h"

namespace game {

bool LevelSpecial::Open() {
    return false;
}

bool NormalTwenty::Open() {
    return false;
}

bool RemoveAds::isAds() {
    return false;
}

}  // namespace game
