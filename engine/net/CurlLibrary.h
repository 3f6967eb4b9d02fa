#pragma once
// libcurl, opened on the first transfer instead of at process start: the library and the nearly thirty it
// brings in (TLS, Kerberos, LDAP ...) cost start time and memory that a run without requests never needs.

#include <curl/curl.h>

#include <string>

namespace eng {

/// The curl entry points HttpClient calls, resolved from a loaded library. When `error` is set the
/// library is unusable and the pointers must not be called.
struct CurlLibrary {
    std::string error;  // empty when every entry point resolved and the version is new enough

    decltype(&::curl_global_init) globalInit = nullptr;
    decltype(&::curl_version_info) versionInfo = nullptr;
    decltype(&::curl_free) free = nullptr;

    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_perform) easyPerform = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;

    decltype(&::curl_slist_append) slistAppend = nullptr;
    decltype(&::curl_slist_free_all) slistFreeAll = nullptr;

    decltype(&::curl_url) url = nullptr;
    decltype(&::curl_url_set) urlSet = nullptr;
    decltype(&::curl_url_get) urlGet = nullptr;
    decltype(&::curl_url_cleanup) urlCleanup = nullptr;

    decltype(&::curl_multi_init) multiInit = nullptr;
    decltype(&::curl_multi_cleanup) multiCleanup = nullptr;
    decltype(&::curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&::curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&::curl_multi_perform) multiPerform = nullptr;
    decltype(&::curl_multi_poll) multiPoll = nullptr;
    decltype(&::curl_multi_wakeup) multiWakeup = nullptr;
    decltype(&::curl_multi_info_read) multiInfoRead = nullptr;
};

/// The runtime library the game uses.
inline constexpr const char* kCurlLibraryName = "libcurl.so.4";

/// The process's libcurl: the first call, on whichever thread makes it, opens the library, resolves
/// its entry points and runs curl_global_init; every later call returns the same table (never
/// unloaded, never freed, so it outlives every client). A failure is logged once and kept.
const CurlLibrary& Curl();

/// Opens `name` (RTLD_NOW | RTLD_LOCAL) and resolves the entry points into a table, without
/// initialising curl or caching anything. On failure `error` names the library and dlerror's reason.
CurlLibrary LoadCurlLibrary(const char* name);

/// Empty when a libcurl of this version (curl_version_info's version_num, 0xXXYYZZ) has every
/// option HttpClient sets; otherwise why not.
std::string CurlVersionProblem(unsigned int versionNum);

/// Tests only: the library the first Curl() call opens (kCurlLibraryName unless set). No effect
/// once Curl() has run.
void SetCurlLibraryNameForTests(std::string name);

}  // namespace eng
