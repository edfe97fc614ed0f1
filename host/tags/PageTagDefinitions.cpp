/*
 * Holds the tags of the open page's libraries and finds them by exact prefixed name. Set empties
 * the name map but leaves earlier definitions in the deque, so a pointer from a previous page's
 * Find does not dangle.
 */
#include "host/tags/PageTagDefinitions.h"

#include <deque>
#include <map>
#include <string>

namespace tp::tags {

namespace {

struct Registry {
    std::deque<TagDef> all; // never shrinks: definitions stay where they are
    std::map<std::string, const TagDef*, std::less<>> current; // the open page's, by prefixed name
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

} // namespace

void PageTagDefinitions::Set(std::vector<TagDef> tags) {
    Registry& registry = TheRegistry();
    registry.current.clear();
    for (TagDef& tag : tags) {
        tag.guid = std::string(kTagLibraryTagGuid);
        registry.all.push_back(std::move(tag));
        // Of two tags with the same name the first stays findable, because emplace does not
        // overwrite.
        registry.current.emplace(registry.all.back().name, &registry.all.back());
    }
}

const TagDef* PageTagDefinitions::Find(std::string_view prefixedName) {
    const Registry& registry = TheRegistry();
    auto found = registry.current.find(prefixedName);
    return found == registry.current.end() ? nullptr : found->second;
}

} // namespace tp::tags
