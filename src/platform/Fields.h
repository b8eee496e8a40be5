#pragma once
// A component's one field list: every designer field (with its valid range) and every
// reference it holds, named once in `void Describe(engine::Fields& f) override`, which calls
// its base's Describe first:
//
//     void Valkyrie::Describe(engine::Fields& f) {
//         Unit::Describe(f);
//         f.number("spearDamage", spearDamage, {0, 10000});
//         f.text("sword", sword);
//         f.child("madnessEffect", madnessEffect);              // named in content by its path
//         f.reference("skeletonAnimation", skeletonAnimation);  // found or set by code
//         f.references("targets", targets);                     // a list of pointers
//     }
//
// Walkers visit the list: ContentFields reads a template's fields from its content file
// (an absent field keeps the value the code gave it; a number outside its range is a
// ContentError naming the file and the field), the world repoints every listed reference of
// a fresh copy at the copy's own parts (CloneMap), and FieldRanges validates the numbers of a
// template built in code. The copy itself stays member-wise (ComponentOf::Clone), and the
// world checks every copy's memory for pointers left into its template, listed or not: a
// reference left out of the list fails the first instantiation instead of going unnoticed.
//
// Put Describe in the .cpp: this header is light, and the walkers need no referenced type
// complete. A field the list cannot express (an enum, a rule across fields) is read by the
// component's own ReadContent after the list; a plain record can have its own Describe, read
// with ContentFields::ReadBlock, and a list of such records is a `records` field. A designer number
// that live code rescales (an upgrade in Init) is listed in a design block that only
// content reading writes, and Init starts the live number from it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Math.h"

namespace engine {

class GameObject;

// The values a designer may give a number, both ends included.
struct Range {
    float min;
    float max;
};
struct IntRange {
    int32_t min;
    int32_t max;
};

class Fields {
public:
    virtual ~Fields() = default;

    virtual void number(std::string_view /*name*/, float& /*value*/, Range /*range*/) {}
    virtual void number(std::string_view /*name*/, int32_t& /*value*/, IntRange /*range*/) {}
    virtual void flag(std::string_view /*name*/, bool& /*value*/) {}
    virtual void text(std::string_view /*name*/, std::string& /*value*/) {}
    virtual void texts(std::string_view /*name*/, std::vector<std::string>& /*values*/) {}
    virtual void color(std::string_view /*name*/, Color& /*value*/) {}
    // A reference to a child object that content names by its path below the component's
    // object ("madnessEffect": "Skeleton/Madness").
    virtual void child(std::string_view name, GameObject*& object) { reference(name, object); }
    // Child objects that content names as a list of paths.
    virtual void children(std::string_view name, std::vector<GameObject*>& objects) { references(name, objects); }

    // A pointer at a component, an object or a part of one, set by code.
    template <class T>
    void reference(std::string_view name, T*& target) {
        void* address = const_cast<std::remove_const_t<T>*>(target);
        Reference(name, address);
        target = static_cast<T*>(address);
    }
    template <class T>
    void references(std::string_view name, std::vector<T*>& targets) {
        for (T*& target : targets) reference(name, target);
    }
    // A list of plain records, each naming its own fields in `void Describe(engine::Fields&)`;
    // content may give at most `maxCount` of them.
    template <class Record>
    void records(std::string_view name, std::vector<Record>& values, size_t maxCount) {
        Records(name, maxCount,
                {[&values] { return values.size(); }, [&values](size_t count) { values.resize(count); },
                 [&values](size_t i, Fields& f) { values[i].Describe(f); }});
    }

protected:
    struct RecordList {
        std::function<size_t()> size;
        std::function<void(size_t)> resize;
        std::function<void(size_t, Fields&)> describe;
    };
    // Walkers that read lists override this; the others visit every record's fields in place.
    virtual void Records(std::string_view /*name*/, size_t /*maxCount*/, const RecordList& list) {
        for (size_t i = 0; i < list.size(); ++i) list.describe(i, *this);
    }
    // Walkers that move references override this; the address keeps its type's layout.
    virtual void Reference(std::string_view /*name*/, void*& /*address*/) {}
};

}  // namespace engine
