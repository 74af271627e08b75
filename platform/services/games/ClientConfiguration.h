#pragma once

#include <string>

namespace services {

// What the game asks of the games-services client when it configures it. Made with the builder:
//   ClientConfigurationBuilder().EnableSavedGames().Build()
struct ClientConfiguration {
    bool savedGamesEnabled = false;

    // "savedGames=true": how the call log shows it.
    std::string ToString() const;

    friend bool operator==(const ClientConfiguration&, const ClientConfiguration&) = default;
};

class ClientConfigurationBuilder {
public:
    ClientConfigurationBuilder& EnableSavedGames() {
        configuration.savedGamesEnabled = true;
        return *this;
    }
    ClientConfiguration Build() const { return configuration; }

private:
    ClientConfiguration configuration;
};

}  // namespace services
