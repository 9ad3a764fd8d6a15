#include "engine/net/curl_library.h"

#include <dlfcn.h>

namespace engine {

namespace {

template <class Function>
bool find(void* handle, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(handle, name));
    return function != nullptr;
}

}  // namespace

std::shared_ptr<const CurlLibrary> CurlLibrary::open(const std::string& file) {
    std::shared_ptr<CurlLibrary> library(new CurlLibrary());
    // Bound at once and kept to itself: its relocations are done here, on the loading thread, and
    // its symbols do not lengthen the look-ups of libraries opened after it. It is never closed:
    // a leak checker could no longer name the library of what it keeps until exit.
    void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        library->failure_ = why ? why : file + " cannot be opened";
        return library;
    }
    if (!library->bind(handle)) {
        library->failure_ = file + " lacks a function the HTTP client calls";
        return library;
    }
    // Reference-counted by the library; thread-safe since 7.84.
    if (library->globalInit_(CURL_GLOBAL_DEFAULT) != CURLE_OK) library->failure_ = file + " could not set itself up";
    return library;
}

CurlLibrary::~CurlLibrary() {
    if (usable()) globalCleanup_();
}

bool CurlLibrary::bind(void* handle) {
    return find(handle, "curl_global_init", globalInit_) && find(handle, "curl_global_cleanup", globalCleanup_) &&
           find(handle, "curl_easy_init", easyInit) && find(handle, "curl_easy_cleanup", easyCleanup) &&
           find(handle, "curl_easy_setopt", easySetopt) && find(handle, "curl_easy_getinfo", easyGetinfo) &&
           find(handle, "curl_easy_strerror", easyStrerror) && find(handle, "curl_multi_init", multiInit) &&
           find(handle, "curl_multi_cleanup", multiCleanup) &&
           find(handle, "curl_multi_add_handle", multiAddHandle) &&
           find(handle, "curl_multi_remove_handle", multiRemoveHandle) &&
           find(handle, "curl_multi_perform", multiPerform) && find(handle, "curl_multi_info_read", multiInfoRead);
}

}  // namespace engine
