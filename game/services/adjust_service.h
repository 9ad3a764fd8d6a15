/*
 * Separates the game from the attribution service with plain data structs and an abstract
 * interface, so callers need no knowledge of the implementation behind it.
 */
#pragma once
#include <string>
#include <string_view>

namespace game {

struct AdjustConfig {
    enum class Environment { Production, Sandbox };
    std::string appToken;
    // Production applies unless the caller chooses Sandbox.
    Environment environment = Environment::Production;
};

struct AdjustAdRevenue {
    std::string source;
    double revenue = 0;
    std::string currencyCode;
    std::string adRevenueNetwork;
};

// The Adjust attribution service, by the operations the game uses.
class AdjustService {
public:
    virtual ~AdjustService() = default;
    virtual void start(const AdjustConfig& config) = 0;
    // The view only borrows its text, so an implementation that keeps the token after the call
    // must copy it.
    virtual void trackEvent(std::string_view eventToken) = 0;
    virtual void trackAdRevenue(const AdjustAdRevenue& revenue) = 0;
};

}  // namespace game
