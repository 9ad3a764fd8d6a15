#pragma once
#include <string_view>

namespace game {

// The Singular attribution service, by the operations the game uses. It takes its key and secret
// from its own configuration and starts only when told.
class SingularService {
public:
    virtual ~SingularService() = default;
    virtual void initialize() = 0;
    virtual bool isInitialized() const = 0;
    virtual void event(std::string_view name) = 0;
    virtual void adRevenue(std::string_view platform, std::string_view currencyCode, double amount) = 0;
};

}  // namespace game
