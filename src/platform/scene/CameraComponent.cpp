/*
 * Finds the camera a scene is seen through and turns its object's position and settings into a
 * render Camera. View builds that Camera anew on each call, so there is no cached copy to refresh
 * when the object moves or the screen size changes.
 */
#include "platform/scene/CameraComponent.h"

#include <nlohmann/json.hpp>

#include "platform/Engine.h"

namespace engine {

CameraComponent* CameraComponent::Main() {
    return Engine::HasCurrent() ? MainOf(Engine::Current().world()) : nullptr;
}

CameraComponent* CameraComponent::MainOf(const World& world) {
    std::vector<CameraComponent*> cameras = world.FindObjectsOfType<CameraComponent>();
    for (CameraComponent* camera : cameras)
        if (camera->gameObject().tag == MAIN_CAMERA_TAG) return camera;
    // The fallback waits until the whole list has been searched, so a tagged camera wins over an
    // untagged one listed before it.
    return cameras.empty() ? nullptr : cameras.front();
}

Camera CameraComponent::View() const {
    const ScreenSize screen = Engine::HasCurrent() ? Engine::Current().screen() : ScreenSize{};
    Camera camera(screen.width, screen.height);
    camera.SetOrthographicSize(orthographicSize);
    camera.SetPosition(transform().position().xy());
    return camera;
}

void CameraComponent::Read(const ContentReader& reader) {
    reader.AllowOnly({"orthographicSize", "backgroundColor", "colorGrade"});
    orthographicSize = reader.Float("orthographicSize", orthographicSize);
    if (orthographicSize <= 0) throw reader.Error("orthographicSize", "must be above 0");
    backgroundColor = reader.Color("backgroundColor", backgroundColor);
    if (reader.Has("colorGrade")) {
        // FromJson receives bare JSON, so the path for its errors is put together here: a reader
        // at "a.b" gives "a.b.colorGrade".
        std::string field = reader.Path().empty() ? "colorGrade" : reader.Path() + ".colorGrade";
        colorGrade = ColorGrade::FromJson(reader.Json()["colorGrade"], reader.File(), field);
    }
}

}  // namespace engine
