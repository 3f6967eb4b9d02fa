/*
 * Keeps one process-wide list of named fields, each with a function that restores it and one that
 * checks it. Add admits a name and an address only once, and ResetAll and the queries walk the
 * list in the order of registration. Entries are not removed, so whatever their functions touch
 * has to live as long as the list is used.
 */
#include "engine/scene/ClassFields.h"

#include <algorithm>
#include <exception>

#include "engine/log/Log.h"

namespace eng {
namespace {

struct Entry {
    std::string name;
    const void* address;
    std::function<void()> reset;
    std::function<bool()> atStart;
};

std::vector<Entry>& Entries() {
    static std::vector<Entry> entries;
    return entries;
}

}  // namespace

void ClassFields::Add(std::string name, const void* address, std::function<void()> reset,
                      std::function<bool()> atStart) {
    auto& entries = Entries();
    for (const Entry& e : entries) {
        // Tested before the two clashes below, so that repeating a registration stays silent
        // instead of being logged as one.
        if (e.address == address && e.name == name) return;
        if (e.name == name) {
            LogError("ClassFields: \"" + name + "\" is registered for another field; the first keeps it");
            return;
        }
        if (e.address == address) {
            LogError("ClassFields: \"" + name + "\" names a field already registered as \"" + e.name + "\"");
            return;
        }
    }
    // Calling an empty std::function throws, so it is refused here rather than failing later in
    // ResetAll or NotAtStart.
    if (!reset || !atStart) {
        LogError("ClassFields: \"" + name + "\" needs both a reset and a check");
        return;
    }
    entries.push_back({std::move(name), address, std::move(reset), std::move(atStart)});
}

void ClassFields::ResetAll() {
    // A copy: a destructor run by a reset could register more.
    const auto entries = Entries();
    for (const Entry& e : entries) {
        // Caught per entry, so that one failing reset does not leave the fields after it
        // unrestored.
        try {
            e.reset();
        } catch (const std::exception& ex) {
            LogError("ClassFields: resetting \"" + e.name + "\" threw: " + ex.what());
        }
    }
}

std::vector<std::string> ClassFields::NotAtStart() {
    std::vector<std::string> names;
    // Walks the live list, unlike ResetAll, so a check must not register fields: growing the
    // vector would invalidate this loop.
    for (const Entry& e : Entries())
        if (!e.atStart()) names.push_back(e.name);
    return names;
}

std::vector<std::string> ClassFields::Names() {
    std::vector<std::string> names;
    for (const Entry& e : Entries()) names.push_back(e.name);
    return names;
}

bool ClassFields::Contains(std::string_view name) {
    const auto& entries = Entries();
    return std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; });
}

}  // namespace eng
