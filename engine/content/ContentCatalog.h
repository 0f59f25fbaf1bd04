#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/ContentNode.h"

namespace Engine {

// Assets of one kind by their string "id", in authored order, so that other content can refer
// to them by id. Duplicate ids and references to unknown ids are content errors naming the file
// and field. Built once at start-up; read-only afterwards.
template <class T>
class ContentCatalog {
public:
    // Reads the asset's "id" and keeps the value under it.
    void Add(const ContentNode& asset, T value) {
        std::string id = asset.Required<std::string>("id");
        if (id.empty()) asset.Fail("id", "must not be empty");
        if (const auto known = index.find(id); known != index.end()) {
            asset.Fail("id", "duplicate id \"" + id + "\" (first at " + entries[known->second].where + ")");
        }
        index.emplace(id, entries.size());
        entries.push_back({std::move(id), std::move(value), asset.Path().empty() ? asset.File() : asset.Path()});
    }

    // Every element of an array of assets, each read by read(node).
    template <class Read>
    void AddAll(const std::vector<ContentNode>& assets, Read read) {
        for (const ContentNode& asset : assets) Add(asset, read(asset));
    }

    const T* Find(std::string_view id) const {
        const auto found = index.find(std::string(id));
        return found == index.end() ? nullptr : &entries[found->second].value;
    }

    // The asset named by the referrer's string member.
    const T& Resolve(const ContentNode& referrer, std::string_view field) const {
        const std::string id = referrer.Required<std::string>(field);
        const T* found = Find(id);
        if (found == nullptr) referrer.Fail(field, "unknown id \"" + id + "\"");
        return *found;
    }

    std::size_t Size() const { return entries.size(); }
    const std::string& IdAt(std::size_t position) const { return entries.at(position).id; }
    const T& At(std::size_t position) const { return entries.at(position).value; }

private:
    struct Entry {
        std::string id;
        T value;
        std::string where;
    };

    std::vector<Entry> entries;
    std::unordered_map<std::string, std::size_t> index;
};

}  // namespace Engine
