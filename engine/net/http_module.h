#pragma once
#include <string>

#include "engine/core/engine_module.h"
#include "engine/net/http.h"

namespace engine {

// Takes part in the frame for Http: polls its transfers at the start of every frame, so that a
// routine waiting on a request resumes in the frame after the transfer ended, and opens its
// library once the first frame is shown. Provides the Http service while it lives; it must
// outlive the engine's frames.
class HttpModule : public EngineModule {
public:
    // The transfer library is opened from libraryFile (tests name one that is missing).
    explicit HttpModule(Engine& engine, std::string libraryFile = Http::kLibraryFile);
    ~HttpModule() override;

    Http& http() { return http_; }
    void beginFrame(Engine&) override { http_.poll(); }
    // The frame is shown by now: the transfer library can open without delaying it.
    void pace(Engine&) override { http_.openLibrary(); }

private:
    Engine& engine_;
    Http http_;
};

}  // namespace engine
