/*
 * Translates addresses inside registered memory blocks into addresses in their copies by keeping
 * the byte offset. Add fills the map and its outer bounds, and remapping and the stale check both
 * look addresses up through Holding, so the parts must be added before either runs. RemapListed
 * rewrites what a copy's Describe hands over; CheckCopy then scans the copy's raw bytes and throws
 * for a pointer still left.
 */
#include "platform/CloneMap.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <typeinfo>

#include "platform/Component.h"
#include "platform/Fields.h"

namespace engine {

namespace {

class ReferenceRemap : public Fields {
public:
    explicit ReferenceRemap(const CloneMap& map_) : map(map_) {}

protected:
    void Reference(std::string_view /*name*/, void*& address) override { address = map.MapAddress(address); }

private:
    const CloneMap& map;
};

std::string ClassName(const Component& component) {
    const char* mangled = typeid(component).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it has to be released with free.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    return status == 0 && name ? name.get() : mangled;
}

}  // namespace

void CloneMap::Add(const void* original, size_t size, void* copy) {
    const auto begin = reinterpret_cast<uintptr_t>(original);
    parts[begin] = {size, static_cast<char*>(copy)};
    lowest = std::min(lowest, begin);
    highest = std::max(highest, begin + size);
}

const std::pair<const uintptr_t, CloneMap::Part>* CloneMap::Holding(uintptr_t address) const {
    if (address < lowest || address >= highest) return nullptr;
    // The last part starting at or before the address is the one candidate. With a part at 100 of
    // size 20 and the next at 200, address 110 is held, while 150 also picks the first part but
    // lies beyond 120, giving null.
    auto after = parts.upper_bound(address);
    if (after == parts.begin()) return nullptr;
    const auto& part = *std::prev(after);
    return address < part.first + part.second.size ? &part : nullptr;
}

void* CloneMap::MapAddress(const void* original) const {
    const auto address = reinterpret_cast<uintptr_t>(original);
    const auto* part = Holding(address);
    if (!part) return const_cast<void*>(original);
    if (!part->second.copy) throw StaleReference("a reference points at a part of the template that was not copied");
    return part->second.copy + (address - part->first);
}

void CloneMap::RemapListed(Component& copy) const {
    ReferenceRemap remap(*this);
    copy.Describe(remap);
}

size_t CloneMap::FindStale(const Component& copy) const {
    const auto* bytes = reinterpret_cast<const unsigned char*>(&copy);
    const size_t size = copy.Footprint();
    for (size_t offset = 0; offset + sizeof(uintptr_t) <= size; offset += alignof(void*)) {
        uintptr_t word = 0;
        // Copied out byte by byte, since the memory may hold fields of other types than uintptr_t.
        std::memcpy(&word, bytes + offset, sizeof word);
        if (Holding(word)) return offset;
    }
    return NOT_FOUND;
}

void CloneMap::CheckCopy(const Component& copy) const {
    const size_t offset = FindStale(copy);
    if (offset == NOT_FOUND) return;
    uintptr_t word = 0;
    std::memcpy(&word, reinterpret_cast<const unsigned char*>(&copy) + offset, sizeof word);
    const auto* part = Holding(word);
    throw StaleReference("a copy of " + ClassName(copy) + " on \"" + copy.gameObject().name +
                         "\" still points into its template at byte " + std::to_string(offset) + " (byte " +
                         std::to_string(word - part->first) + " of a " + std::to_string(part->second.size) +
                         "-byte part): list the reference in its Describe");
}

}  // namespace engine
