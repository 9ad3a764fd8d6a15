#pragma once
#include <functional>
#include <string_view>

namespace game {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };

// The Firebase Analytics service, by the operations the game uses.
class AnalyticsService {
public:
    using DependencyCheckDone = std::function<void(DependencyStatus)>;

    virtual ~AnalyticsService() = default;
    // Checks (and where it can, fixes) what the library needs. The completion may come on any
    // thread, like the vendor library's.
    virtual void checkAndFixDependencies(DependencyCheckDone done) = 0;
    virtual void logEvent(std::string_view name) = 0;
    // The name of the predefined login event.
    virtual std::string_view loginEventName() const = 0;
};

}  // namespace game
