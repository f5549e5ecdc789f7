/*
 * Opens libcurl at run time and fills a table with the addresses of its functions, so that the
 * program does not link against it. The first call of Curl() does the loading, and later calls
 * return the same table.
 */
#include "engine/net/curl_library.h"

#include <stdexcept>

#include <dlfcn.h>

namespace halvane::engine {
namespace {

CurlLibrary LoadCurl() {
    // The handle is not closed after loading, because the pointers in the table lead into the
    // library.
    void* const library = dlopen("libcurl.so.4", RTLD_LAZY);
    if (!library) throw std::runtime_error(dlerror());
    // Deduces the function's type from the member, so the untyped address gets the signature that
    // curl's header declares. A name that the library lacks throws here, not at its first use.
    const auto find = [library]<class Function>(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(dlsym(library, name));
        if (!function) throw std::runtime_error(dlerror());
    };

    CurlLibrary curl{};
    find(curl.global_init, "curl_global_init");
    find(curl.global_cleanup, "curl_global_cleanup");
    find(curl.easy_init, "curl_easy_init");
    find(curl.easy_setopt, "curl_easy_setopt");
    find(curl.easy_getinfo, "curl_easy_getinfo");
    find(curl.easy_nextheader, "curl_easy_nextheader");
    find(curl.easy_strerror, "curl_easy_strerror");
    find(curl.easy_cleanup, "curl_easy_cleanup");
    find(curl.multi_init, "curl_multi_init");
    find(curl.multi_add_handle, "curl_multi_add_handle");
    find(curl.multi_remove_handle, "curl_multi_remove_handle");
    find(curl.multi_perform, "curl_multi_perform");
    find(curl.multi_poll, "curl_multi_poll");
    find(curl.multi_info_read, "curl_multi_info_read");
    find(curl.multi_strerror, "curl_multi_strerror");
    find(curl.multi_cleanup, "curl_multi_cleanup");
    find(curl.slist_append, "curl_slist_append");
    find(curl.slist_free_all, "curl_slist_free_all");
    return curl;
}

}  // namespace

const CurlLibrary& Curl() {
    // When LoadCurl throws, the static stays uninitialised and the next call tries again.
    static const CurlLibrary curl = LoadCurl();
    return curl;
}

}  // namespace halvane::engine
