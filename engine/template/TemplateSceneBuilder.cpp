#include "engine/template/TemplateSceneBuilder.h"

#include "engine/scene/SceneManager.h"
#include "engine/template/TemplateInstantiator.h"

namespace holm {

void InstallTemplateSceneBuilder(SceneManager& scenes) {
  scenes.SetBuilder([](const std::string& path, Scene& scene) {
    // A missing scene is reported by the scene manager, a broken one by the template loader.
    std::shared_ptr<Template> source = Template::Load(path);
    return source && TemplateInstantiator::BuildScene(*source, scene);
  });
}

}  // namespace holm
