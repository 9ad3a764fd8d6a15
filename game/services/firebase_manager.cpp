#include "game/services/firebase_manager.h"

#include "game/services/analytics_service.h"

namespace game {

engine::Instance<FirebaseManager> FirebaseManager::instance;

void FirebaseManager::onCreate() {
    if (instance) {
        object().destroy();
        return;
    }
    instance = this;
    object().keepAcrossLoads();
}

void FirebaseManager::start() {
    if (instance != this) return;
    // The check completes on the library's thread; what follows touches the game and so waits for
    // the main thread.
    engine::MainThreadQueue& mainThread = engine().mainThread();
    const engine::Ref<FirebaseManager> self(this);
    analytics_->checkAndFixDependencies([&mainThread, self](DependencyStatus status) {
        mainThread.post([self, status] {
            if (status != DependencyStatus::Available) return;
            if (FirebaseManager* manager = self.get()) {
                AnalyticsService& analytics = *manager->analytics_;
                analytics.logEvent(analytics.loginEventName());
            }
        }, "the analytics service");
    });
}

}  // namespace game
