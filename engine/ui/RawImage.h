#pragma once
// A texture shown as it is (a mirror camera's render texture, a downloaded picture), through a
// rectangle of its texture coordinates.
#include <memory>

#include "engine/render/RenderFieldCodecs.h"
#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace holm::ui {

class RawImage : public Graphic {
 public:
  static void Describe(ComponentTypeBuilder<RawImage>& t);

  const std::shared_ptr<Texture>& texture() const { return _texture; }
  void SetTexture(std::shared_ptr<Texture> texture);
  // Texture coordinates shown: x, y, width, height (0..1, origin bottom left).
  const Rect& uvRect() const { return _uvRect; }
  void SetUvRect(const Rect& uv);
  // Sizes the rectangle to the texture's pixels.
  void SetNativeSize();

 protected:
  void PopulateMesh(UiMesh& mesh, const Rect& rect) override;

 private:
  std::shared_ptr<Texture> _texture;
  Rect _uvRect{0, 0, 1, 1};
};

}  // namespace holm::ui
