// The definitions in force.
#include <QScopeGuard>

#include <array>
#include <atomic>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "zebprog/core/rec_def.h"

namespace {

struct HeldType {
    ZEBRecDef* asItem = nullptr;
    ZEBRecDef* asSub = nullptr;
    /// The generation at which the type was last set or dropped.
    std::uint64_t changedAt = 0;

    ZEBRecDef*& def(bool isSub) { return isSub ? asSub : asItem; }
};

struct DefList {
    std::mutex mutex;
    std::map<RecType, HeldType> types;
    std::vector<std::unique_ptr<ZEBRecDef>> owned;
};

/// Never destroyed: at exit, the libraries that made the definitions may be gone already.
DefList& Defs() {
    static auto& list = *new DefList;
    return list;
}

std::atomic<std::uint64_t> currentGeneration = 1;

/// Null for a type that this thread is loading already, which would otherwise ask for itself for ever.
std::unique_ptr<ZEBRecDef> Load(RecType type, bool isSub) {
    thread_local std::set<std::pair<RecType, bool>> loading;
    if (!ZEBRecDef::loadItemDefFPtr || !loading.emplace(type, isSub).second) return nullptr;
    const auto done = qScopeGuard([&] { loading.erase({type, isSub}); });
    return ZEBRecDef::loadItemDefFPtr(type, isSub);
}

ZEBRecDef* FindOrLoad(RecType type, bool isSub) {
    DefList& defs = Defs();
    for (;;) {
        std::unique_ptr<ZEBRecDef> loaded;
        std::unique_lock lock(defs.mutex);
        if (ZEBRecDef* def = defs.types[type].def(isSub)) return def;
        const std::uint64_t changedAt = defs.types[type].changedAt;

        // The loader reads the database and asks for other definitions, so it runs unlocked.
        lock.unlock();
        loaded = Load(type, isSub);
        if (!loaded) return nullptr;
        lock.lock();

        // Meanwhile another thread may have loaded the type too, or saved a newer definition of it.
        HeldType& held = defs.types[type];
        if (held.changedAt == changedAt && !held.def(isSub)) {
            held.def(isSub) = loaded.get();
            return defs.owned.emplace_back(std::move(loaded)).get();
        }
    }
}

}  // namespace

ZEBRecDef* ZEBRecDef::getItemDef(RecType type, bool isSub) {
    // Every record of a walk asks, so each thread remembers its latest answers and takes no lock for them.
    struct Answer {
        std::uint64_t generation;
        RecType type;
        ZEBRecDef* def;
    };
    constexpr std::size_t remembered = 32;
    thread_local std::array<std::array<Answer, remembered>, 2> answers{};

    Answer& answer = answers[isSub][type % remembered];
    const std::uint64_t now = generation();
    if (answer.generation == now && answer.type == type) return answer.def;
    ZEBRecDef* def = FindOrLoad(type, isSub);
    if (def) answer = {now, type, def};
    return def;
}

void ZEBRecDef::setItemDefList(RecType type, std::unique_ptr<ZEBRecDef> def) {
    DefList& defs = Defs();
    const std::lock_guard lock(defs.mutex);
    defs.types[type] = {def.get(), def.get(), ++currentGeneration};
    if (def) defs.owned.push_back(std::move(def));
}

RecType ZEBRecDef::getDefTypeIfSet(const ZEBString& name) {
    DefList& defs = Defs();
    const std::lock_guard lock(defs.mutex);
    for (const auto& [type, held] : defs.types) {
        const ZEBRecDef* def = held.asItem ? held.asItem : held.asSub;
        if (type != 0 && def && SameText(def->name(), name)) return type;
    }
    return 0;
}

std::uint64_t ZEBRecDef::generation() {
    return currentGeneration;
}

void ZEBRecDef::clearItemDefList() {
    DefList& defs = Defs();
    std::unique_lock lock(defs.mutex);
    auto owned = std::exchange(defs.owned, {});
    defs.types.clear();
    ++currentGeneration;
    lock.unlock();
    // Later definitions use the database that an earlier one owns.
    while (!owned.empty()) owned.pop_back();
}
