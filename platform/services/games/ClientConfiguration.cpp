/*
 * Spells the flag out as the word true or false.
 */
#include "platform/services/games/ClientConfiguration.h"

namespace services {

std::string ClientConfiguration::ToString() const {
    return std::string("savedGames=") + (savedGamesEnabled ? "true" : "false");
}

}  // namespace services
