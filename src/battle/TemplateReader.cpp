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

std::string LastPart(std::string_view path) {
    const size_t slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

}  // namespace

void TemplateReader::RegisterClass(const std::string& name, ClassReader reader) { Classes()[name] = std::move(reader); }

std::shared_ptr<const engine::GameObject> TemplateReader::Load(std::string_view resourcePath) {
    struct Cached {
        std::shared_ptr<const engine::Resource> resource;
        std::shared_ptr<const engine::GameObject> object;
    };
    static std::map<std::string, Cached, std::less<>> cache;
    std::shared_ptr<const engine::Resource> resource = engine::Resources::Load(resourcePath);
    auto found = cache.find(resourcePath);
    if (found != cache.end() && found->second.resource == resource) return found->second.object;
    std::shared_ptr<const engine::GameObject> object = Read(resource->Reader(), LastPart(resourcePath));
    cache[std::string(resourcePath)] = {resource, object};
    return object;
}

std::unique_ptr<engine::GameObject> TemplateReader::Read(const engine::ContentReader& reader,
                                                         const std::string& fallbackName) {
    auto object = engine::GameObject::CreateTemplate(reader.String("name", fallbackName));
    ReadInto(*object, reader);
    return object;
}

void TemplateReader::ReadInto(engine::GameObject& object, const engine::ContentReader& reader) {
    object.tag = reader.String("tag", object.tag);
    const engine::Vec2 position = reader.Vec2("position", {0, 0});
    object.transform().localPosition = {position, reader.Float("z", 0)};
    const engine::Vec2 scale = reader.Vec2("scale", {1, 1});
    object.transform().localScale = {scale.x, scale.y, 1};
    object.SetActive(reader.Bool("active", true));
    ReadBody(object, reader);
    ReadColliders(object, reader);
    ReadSkeleton(object, reader);
    ReadSprite(object, reader);
    for (const engine::ContentReader& child : reader.Array("children"))
        ReadInto(object.CreateChild(child.RequireString("name")), child);
    if (reader.Has("class")) {
        const std::string name = reader.RequireString("class");
        auto found = Classes().find(name);
        if (found == Classes().end()) throw reader.Error("class", "unknown class \"" + name + "\"");
        found->second(object, reader);
    }
}

void TemplateReader::ReadBody(engine::GameObject& object, const engine::ContentReader& reader) {
    if (!reader.Has("body")) return;
    const engine::ContentReader body = reader.RequireChild("body");
    auto& rigidbody = object.AddComponent<engine::Rigidbody2D>();
    const float mass = body.Float("mass", 1);
    if (mass <= 0) throw body.Error("mass", "must be above 0");
    rigidbody.SetMass(mass);
    rigidbody.SetGravityScale(body.Float("gravityScale", 0));
    rigidbody.SetFreezeRotation(body.Bool("freezeRotation", true));
    rigidbody.SetDrag(body.Float("drag", 0));
}

void TemplateReader::ReadColliders(engine::GameObject& object, const engine::ContentReader& reader) {
    for (const engine::ContentReader& entry : reader.Array("colliders")) {
        const std::string shape = entry.RequireString("shape");
        engine::Collider2D* collider = nullptr;
        if (shape == "box") {
            auto& box = object.AddComponent<engine::BoxCollider2D>();
            const engine::Vec2 size = entry.RequireVec2("size");
            if (size.x <= 0 || size.y <= 0) throw entry.Error("size", "must be above 0");
            box.SetSize(size);
            collider = &box;
        } else if (shape == "circle") {
            auto& circle = object.AddComponent<engine::CircleCollider2D>();
            const float radius = entry.RequireFloat("radius");
            if (radius <= 0) throw entry.Error("radius", "must be above 0");
            circle.SetRadius(radius);
            collider = &circle;
        } else {
            throw entry.Error("shape", "unknown collider shape \"" + shape + "\" (expected box or circle)");
        }
        collider->SetOffset(entry.Vec2("offset", {0, 0}));
        collider->SetTrigger(entry.Bool("trigger", false));
    }
}

void TemplateReader::ReadSkeleton(engine::GameObject& object, const engine::ContentReader& reader) {
    if (!reader.Has("skeleton")) return;
    // The look sits on a child so the battle can scale and mirror it without touching the body.
    engine::GameObject& holder = object.CreateChild("Skeleton");
    holder.AddComponent<engine::SkeletonAnimation>().Read(reader.RequireChild("skeleton"));
}

void TemplateReader::ReadSprite(engine::GameObject& object, const engine::ContentReader& reader) {
    if (!reader.Has("sprite")) return;
    object.AddComponent<engine::SpriteRenderer>().Read(reader.RequireChild("sprite"));
}
