#pragma once
// Scenes as templates: "Scene/Main" is the template file Scene/Main.json, whose root is a
// container and whose children become the scene's root objects.
namespace holm {

class SceneManager;

// Makes `scenes` build every scene path from its template (see TemplateInstantiator::BuildScene).
void InstallTemplateSceneBuilder(SceneManager& scenes);

}  // namespace holm
