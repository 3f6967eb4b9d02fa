/*
 * Opens libcurl at run time, fills a table with its functions and decides whether the process can
 * use it. Curl() does this once through LoadAndInitialise, which calls LoadCurlLibrary and then
 * curl_global_init, and keeps the outcome. Failures travel as text in the table's `error`, not as
 * exceptions, and the first problem found is the one reported.
 */
#include "engine/net/CurlLibrary.h"

#include <dlfcn.h>

#include <mutex>
#include <utility>

#include "engine/log/Log.h"

namespace eng {
namespace {

// CURLOPT_QUICK_EXIT, the newest option the client sets, arrived in 7.87.0 (CURLOPT_PROTOCOLS_STR
// in 7.85.0); an older library would refuse it and leave cancelling waiting on name look-ups.
constexpr unsigned int kMinimumVersion = 0x075700;

// Unpacks one byte for each part: 0x075700 holds 0x07, 0x57 and 0x00, which gives "7.87.0".
std::string VersionText(unsigned int versionNum) {
    return std::to_string((versionNum >> 16) & 0xff) + "." + std::to_string((versionNum >> 8) & 0xff) + "." +
           std::to_string(versionNum & 0xff);
}

// Resolves one entry point; on the first miss records dlerror's text and leaves the rest alone.
template <typename Function>
void Resolve(void* handle, const char* symbol, Function& into, std::string& missing) {
    if (!missing.empty()) return;
    dlerror();  // clear a stale error so the one read below is this look-up's
    void* found = dlsym(handle, symbol);
    if (found) {
        into = reinterpret_cast<Function>(found);
        return;
    }
    // dlerror gives null when the symbol exists but its address is null. The fallback text keeps
    // `missing` from staying empty, which would pass for success.
    const char* reason = dlerror();
    missing = reason ? reason : std::string("undefined symbol: ") + symbol;
}

// Returns an empty string when everything resolved. After a miss the table is only partly filled
// and must not be used. Each symbol name has to match its field, because the cast in Resolve hides
// a mix-up from the compiler.
std::string ResolveAll(void* handle, CurlLibrary& lib) {
    std::string missing;
    Resolve(handle, "curl_global_init", lib.globalInit, missing);
    Resolve(handle, "curl_version_info", lib.versionInfo, missing);
    Resolve(handle, "curl_free", lib.free, missing);
    Resolve(handle, "curl_easy_init", lib.easyInit, missing);
    Resolve(handle, "curl_easy_cleanup", lib.easyCleanup, missing);
    Resolve(handle, "curl_easy_setopt", lib.easySetopt, missing);
    Resolve(handle, "curl_easy_getinfo", lib.easyGetinfo, missing);
    Resolve(handle, "curl_easy_perform", lib.easyPerform, missing);
    Resolve(handle, "curl_easy_strerror", lib.easyStrerror, missing);
    Resolve(handle, "curl_slist_append", lib.slistAppend, missing);
    Resolve(handle, "curl_slist_free_all", lib.slistFreeAll, missing);
    Resolve(handle, "curl_url", lib.url, missing);
    Resolve(handle, "curl_url_set", lib.urlSet, missing);
    Resolve(handle, "curl_url_get", lib.urlGet, missing);
    Resolve(handle, "curl_url_cleanup", lib.urlCleanup, missing);
    Resolve(handle, "curl_multi_init", lib.multiInit, missing);
    Resolve(handle, "curl_multi_cleanup", lib.multiCleanup, missing);
    Resolve(handle, "curl_multi_add_handle", lib.multiAddHandle, missing);
    Resolve(handle, "curl_multi_remove_handle", lib.multiRemoveHandle, missing);
    Resolve(handle, "curl_multi_perform", lib.multiPerform, missing);
    Resolve(handle, "curl_multi_poll", lib.multiPoll, missing);
    Resolve(handle, "curl_multi_wakeup", lib.multiWakeup, missing);
    Resolve(handle, "curl_multi_info_read", lib.multiInfoRead, missing);
    return missing;
}

// Starts from a fresh table, so an error comes with null pointers and not with half-resolved ones.
CurlLibrary Unusable(std::string error) {
    CurlLibrary lib;
    lib.error = std::move(error);
    return lib;
}

std::mutex g_nameMutex;
std::string g_name = kCurlLibraryName;

// Returns a copy, so the lock is not held while the library loads.
std::string ChosenName() {
    std::lock_guard lock(g_nameMutex);
    return g_name;
}

const CurlLibrary* LoadAndInitialise() {
    const std::string name = ChosenName();
    auto* lib = new CurlLibrary(LoadCurlLibrary(name.c_str()));
    if (lib->error.empty()) {
        const CURLcode code = lib->globalInit(CURL_GLOBAL_DEFAULT);
        // The message is built with the old table's easyStrerror before the assignment replaces
        // that table with null pointers.
        if (code != CURLE_OK)
            *lib = Unusable("cannot use the network library " + name +
                            ": curl_global_init failed: " + lib->easyStrerror(code));
    }
    if (!lib->error.empty()) LogError("http: " + lib->error + "; every request fails");
    return lib;
}

}  // namespace

CurlLibrary LoadCurlLibrary(const char* name) {
    // RTLD_NOW makes unresolved function symbols fail here, where they can be reported, and not in
    // the middle of a later call.
    void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* reason = dlerror();
        return Unusable(std::string("cannot load the network library ") + name + ": " +
                        (reason ? reason : "unknown reason"));
    }
    CurlLibrary lib;
    std::string problem = ResolveAll(handle, lib);
    // versionInfo may be called only once every look-up has succeeded.
    if (problem.empty()) {
        const curl_version_info_data* info = lib.versionInfo(CURLVERSION_NOW);
        problem = info ? CurlVersionProblem(info->version_num) : "curl_version_info gave nothing";
    }
    if (problem.empty()) return lib;  // stays open for the life of the process
    // Closing can leave the pointers in `lib` dangling, so a fresh table is returned instead.
    // `problem` owns its text and outlives the library.
    dlclose(handle);
    return Unusable(std::string("cannot use the network library ") + name + ": " + problem);
}

// The major version sits in the highest byte, so a plain comparison orders versions: 0x080000
// passes, while 0x075600 is reported as 7.86.0 and too old.
std::string CurlVersionProblem(unsigned int versionNum) {
    if (versionNum >= kMinimumVersion) return {};
    return "libcurl " + VersionText(versionNum) + " is too old (" + VersionText(kMinimumVersion) +
           " or newer is needed)";
}

const CurlLibrary& Curl() {
    // Allocated once and never freed: clients destroyed at exit still call through it.
    static std::once_flag once;
    static const CurlLibrary* lib = nullptr;
    // Threads that arrive during the first load wait here until it ends, so `lib` is set by the
    // time it is dereferenced.
    std::call_once(once, [] { lib = LoadAndInitialise(); });
    return *lib;
}

void SetCurlLibraryNameForTests(std::string name) {
    std::lock_guard lock(g_nameMutex);
    g_name = std::move(name);
}

}  // namespace eng
