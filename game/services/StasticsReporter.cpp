#include "game/services/StasticsReporter.h"

namespace game {

void StasticsReporter::Init() {
    inited = true;
}

void StasticsReporter::reportCoindaystay() {}

void StasticsReporter::reportDicisUse() {}

void StasticsReporter::SkipLevelStateReport(int /*state*/) {}

void StasticsReporter::resetStatics() {
    inited = false;
}

}  // namespace game
