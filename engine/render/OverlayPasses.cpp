#include "engine/render/OverlayPasses.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/log/RunGuarded.h"

namespace Engine {

std::vector<OverlayPasses::Entry>& OverlayPasses::Entries() {
    static std::vector<Entry> entries;
    return entries;
}

int OverlayPasses::Add(int order, Pass pass) {
    static int nextId = 1;
    auto& entries = Entries();
    const auto at = std::upper_bound(entries.begin(), entries.end(), order, [](int o, const Entry& e) { return o < e.order; });
    const int id = nextId++;
    entries.insert(at, Entry{id, order, std::move(pass)});
    return id;
}

void OverlayPasses::Remove(int id) {
    std::erase_if(Entries(), [id](const Entry& e) { return e.id == id; });
}

void OverlayPasses::RunAll(DrawList& list) {
    // Ids first, because a pass may register or drop passes while it runs: a pass dropped
    // earlier in this frame is skipped, one added runs from the next frame on.
    std::vector<int> ids;
    ids.reserve(Entries().size());
    for (const Entry& entry : Entries()) ids.push_back(entry.id);
    for (const int id : ids) {
        const auto found = std::find_if(Entries().begin(), Entries().end(), [id](const Entry& e) { return e.id == id; });
        if (found == Entries().end()) continue;
        const Pass pass = found->pass;
        Guarded([&] { pass(list); }, [](std::string_view what) { Log::Error("[Renderer] overlay pass failed: {}", what); });
    }
}

}  // namespace Engine
