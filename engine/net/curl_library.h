#pragma once
#include <curl/curl.h>

#include <memory>
#include <string>

namespace engine {

// The transfer library, opened at run time rather than linked: it brings some thirty libraries of
// its own (TLS, name look-up, authentication), and loading and relocating them before the window
// opens would lengthen every start, though only the services need them, and only later. The
// library stays loaded once opened; its global state lives as long as this object.
class CurlLibrary {
public:
    // Opens the file and finds the functions the HTTP client calls. Never null: a library that is
    // missing or lacks a function answers !usable(), with failure() telling why.
    static std::shared_ptr<const CurlLibrary> open(const std::string& file);
    ~CurlLibrary();
    CurlLibrary(const CurlLibrary&) = delete;
    CurlLibrary& operator=(const CurlLibrary&) = delete;

    bool usable() const { return failure_.empty(); }
    const std::string& failure() const { return failure_; }

    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_multi_init) multiInit = nullptr;
    decltype(&::curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&::curl_multi_perform) multiPerform = nullptr;
    decltype(&::curl_multi_info_read) multiInfoRead = nullptr;

private:
    CurlLibrary() = default;
    bool bind(void* handle);

    decltype(&::curl_global_init) globalInit_ = nullptr;
    decltype(&::curl_global_cleanup) globalCleanup_ = nullptr;
    std::string failure_;
};

}  // namespace engine
