#include "core/LazyLibrary.h"

#include <dlfcn.h>
#include <map>
#include <mutex>
#include <string>

namespace quarlo {

void *lazySymbol(const char *soname, const char *symbol) {
    static std::mutex mutex;
    static std::map<std::string, void *> handles;
    void *handle = nullptr;
    {
        const std::lock_guard lock(mutex);
        const auto found = handles.find(soname);
        if (found != handles.end()) {
            handle = found->second;
        } else {
            // A failed open is remembered too: the library will not appear during this run.
            handle = dlopen(soname, RTLD_LAZY | RTLD_LOCAL);
            handles.emplace(soname, handle);
        }
    }
    return handle ? dlsym(handle, symbol) : nullptr;
}

} // namespace quarlo
