/*
 * Builds a template by walking its content recursively, one object per level, and checks values as
 * it goes. For each object it sets the transform, then adds the body, colliders, skeleton, sprite
 * and children, and lastly the class component looked up in a table by name. A bad value throws
 * and abandons the whole template, so a partly read one is neither returned nor cached. Load adds
 * a cache on top, sharing one constant object per resource.
 */
#include "battle/TemplateReader.h"

#include <map>

#include "battle/HealthTick.h"
#include "battle/IncomeText.h"
#include "battle/MainStatue.h"
#include "battle/Mine.h"
#include "battle/Miner.h"
#include "battle/PooledEffect.h"
#include "battle/Statue.h"
#include "battle/Unit.h"
#include "platform/scene/SkeletonAnimation.h"
#include "platform/scene/SpriteRenderer.h"
#include "platform/Resources.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

// The table is built on the first call, so a class may be registered during static initialisation
// without depending on the order in which files are initialised.
std::map<std::string, TemplateReader::ClassReader>& Classes() {
    static std::map<std::string, TemplateReader::ClassReader> classes = {
        {"Unit", &TemplateReader::AddAndRead<Unit>},
        {"Statue", &TemplateReader::AddAndRead<Statue>},
        {"Miner", &TemplateReader::AddAndRead<Miner>},
        {"MainStatue", &TemplateReader::AddAndRead<MainStatue>},
        {"Mine", &TemplateReader::AddAndRead<Mine>},
        {"HealthTick", &TemplateReader::AddAndRead<HealthTick>},
        {"IncomeText", &TemplateReader::AddAndRead<IncomeText>},
        {"PooledEffect", &TemplateReader::AddAndRead<PooledEffect>},
    };
    return classes;
}

// What a template may hold. Box2D pairs every collider of a body with every other in reach: a
// few hundred on one body take minutes a step.
constexpr size_t MAX_COLLIDERS = 16;
// This limits one object's direct children, while MAX_OBJECTS limits the whole tree. The latter
// also bounds how deep ReadInto can recurse.
constexpr size_t MAX_CHILDREN = 64;
constexpr int MAX_OBJECTS = 256;

// Room for every field and battle at the game's scale; far beyond it, Box2D's bodies and
// shapes lose their precision and its checks abort.
constexpr float MAX_POSITION = 1000;
// The range is used with both signs, so a negative scale, which mirrors the object, is accepted.
constexpr float MAX_SCALE = 100;
constexpr float MAX_SIZE = 100;

// "units/Sword" gives "Sword"; a path without a slash is returned whole. Load uses it as the name
// of a template that states none.
std::string LastPart(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

// Must run before a template naming the class is read, or that read fails as an unknown class.
// Registering a name again replaces its reader, built-in ones included.
void TemplateReader::RegisterClass(const std::string& name, ClassReader reader) { Classes()[name] = std::move(reader); }

std::shared_ptr<const engine::GameObject> TemplateReader::Load(std::string_view resourcePath) {
    struct Cached {
        std::shared_ptr<const engine::Resource> resource;
        std::shared_ptr<const engine::GameObject> object;
    };
    // The transparent comparison lets `find` take the string_view without building a string first.
    static std::map<std::string, Cached, std::less<>> cache;
    std::shared_ptr<const engine::Resource> resource = engine::Resources::Load(resourcePath);
    auto found = cache.find(resourcePath);
    // An entry is valid only while the path still yields the very same resource object. The entry
    // holds that resource, so its address cannot be reused by a new one and pass for a match. If
    // it differs, the template is read again and the entry replaced; holders of the old template
    // keep it alive.
    if (found != cache.end() && found->second.resource == resource) return found->second.object;
    std::shared_ptr<const engine::GameObject> object = Read(resource->Reader(), LastPart(resourcePath));
    cache[std::string(resourcePath)] = {resource, object};
    return object;
}

std::unique_ptr<engine::GameObject> TemplateReader::Read(const engine::ContentReader& reader,
                                                         const std::string& fallbackName) {
    auto object = engine::GameObject::CreateTemplate(reader.String("name", fallbackName));
    // One counter is passed by reference through the whole recursion, so it counts the tree and
    // not a single branch.
    int objects = 0;
    ReadInto(*object, reader, objects);
    return object;
}

void TemplateReader::ReadInto(engine::GameObject& object, const engine::ContentReader& reader, int& objects) {
    // Counts before testing, so the 256th object is accepted and the 257th throws before its
    // content is read.
    if (++objects > MAX_OBJECTS)
        throw reader.Error("a template holds at most " + std::to_string(MAX_OBJECTS) + " objects");
    object.tag = reader.String("tag", object.tag);
    const engine::Vec2 position = reader.Vec2("position", {0, 0}, -MAX_POSITION, MAX_POSITION);
    object.transform().localPosition = {position, reader.Float("z", 0, -MAX_POSITION, MAX_POSITION)};
    const engine::Vec2 scale = reader.Vec2("scale", {1, 1}, -MAX_SCALE, MAX_SCALE);
    object.transform().localScale = {scale.x, scale.y, 1};
    object.SetActive(reader.Bool("active", true));
    ReadBody(object, reader);
    ReadColliders(object, reader);
    ReadSkeleton(object, reader);
    ReadSprite(object, reader);
    const std::vector<engine::ContentReader> children = reader.Array("children");
    // Checked before the first child is created. A child must state its name, unlike the root,
    // which has a fallback.
    if (children.size() > MAX_CHILDREN) throw reader.Error("children", "at most " + std::to_string(MAX_CHILDREN));
    for (const engine::ContentReader& child : children)
        ReadInto(object.CreateChild(child.RequireString("name")), child, objects);
    // The class comes last, so its reader finds the object with its body, colliders, look and
    // children in place. Children have run their own class readers by then.
    if (reader.Has("class")) {
        const std::string name = reader.RequireString("class");
        auto found = Classes().find(name);
        if (found == Classes().end()) throw reader.Error("class", "unknown class \"" + name + "\"");
        found->second(object, reader);
    }
}

void TemplateReader::ReadBody(engine::GameObject& object, const engine::ContentReader& reader) {
    // Without this entry the object gets no rigid body, and the defaults below do not apply.
    if (!reader.Has("body")) return;
    const engine::ContentReader body = reader.RequireChild("body");
    auto& rigidbody = object.AddComponent<engine::Rigidbody2D>();
    const float mass = body.Float("mass", 1, 0, 100000);
    // The range above includes 0, so a mass of exactly 0 passes it and has to be refused here.
    if (mass <= 0) throw body.Error("mass", "must be above 0");
    rigidbody.SetMass(mass);
    // By default a body feels no gravity and does not rotate; content must ask for either.
    rigidbody.SetGravityScale(body.Float("gravityScale", 0, -100, 100));
    rigidbody.SetFreezeRotation(body.Bool("freezeRotation", true));
    rigidbody.SetDrag(body.Float("drag", 0, 0, 1000));
}

void TemplateReader::ReadColliders(engine::GameObject& object, const engine::ContentReader& reader) {
    const std::vector<engine::ContentReader> colliders = reader.Array("colliders");
    if (colliders.size() > MAX_COLLIDERS) throw reader.Error("colliders", "at most " + std::to_string(MAX_COLLIDERS));
    for (const engine::ContentReader& entry : colliders) {
        const std::string shape = entry.RequireString("shape");
        // Each accepted shape sets this pointer and an unknown shape throws, so it is not null
        // when the shared offset and trigger are set below.
        engine::Collider2D* collider = nullptr;
        if (shape == "box") {
            auto& box = object.AddComponent<engine::BoxCollider2D>();
            const engine::Vec2 size = entry.RequireVec2("size");
            // The size is read without a range, so both ends are checked by hand: 0 is refused,
            // 100 is accepted. The radius of a circle follows the same rule.
            if (size.x <= 0 || size.y <= 0) throw entry.Error("size", "must be above 0");
            if (size.x > MAX_SIZE || size.y > MAX_SIZE) throw entry.Error("size", engine::ContentReader::RangeProblem(0.0f, MAX_SIZE));
            box.SetSize(size);
            collider = &box;
        } else if (shape == "circle") {
            auto& circle = object.AddComponent<engine::CircleCollider2D>();
            const float radius = entry.RequireFloat("radius");
            if (radius <= 0) throw entry.Error("radius", "must be above 0");
            if (radius > MAX_SIZE) throw entry.Error("radius", engine::ContentReader::RangeProblem(0.0f, MAX_SIZE));
            circle.SetRadius(radius);
            collider = &circle;
        } else {
            throw entry.Error("shape", "unknown collider shape \"" + shape + "\" (expected box or circle)");
        }
        collider->SetOffset(entry.Vec2("offset", {0, 0}, -MAX_SIZE, MAX_SIZE));
        collider->SetTrigger(entry.Bool("trigger", false));
    }
}

void TemplateReader::ReadSkeleton(engine::GameObject& object, const engine::ContentReader& reader) {
    if (!reader.Has("skeleton")) return;
    // The look sits on a child so the battle can scale and mirror it without touching the body.
    engine::GameObject& holder = object.CreateChild("Skeleton");
    holder.AddComponent<engine::SkeletonAnimation>().Read(reader.RequireChild("skeleton"), engine::SortingLayers(),
                                                          engine::SkeletonAnimation::Parsing::WHEN_FIRST_NEEDED);
}

void TemplateReader::ReadSprite(engine::GameObject& object, const engine::ContentReader& reader) {
    if (!reader.Has("sprite")) return;
    // Unlike the skeleton, the sprite sits on the object itself and so shares its transform.
    object.AddComponent<engine::SpriteRenderer>().Read(reader.RequireChild("sprite"));
}
