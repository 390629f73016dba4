// Sprites from the built SVGs and from sidecars, missing sprites, and view templates using them.
#include <filesystem>
#include <fstream>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/resources/ResourceStore.h"
#include "engine/template/Template.h"
#include "engine/template/TemplateInstantiator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace holm::ui::test {

namespace fs = std::filesystem;

// Points the shared ResourceStore at the source assets, the generated assets and a scratch folder
// of this test's own, so that real sprites and made-up ones load through the same Sprite::Load.
class Sprites : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The process id keeps test processes running side by side out of each other's folder.
    _scratch = fs::temp_directory_path() / ("holm-ui-sprites-" + std::to_string(::getpid()));
    fs::create_directories(_scratch / "Sprites_2");
    ResourceStore& store = ResourceStore::Get();
    // The store outlives each test, so mounts and cached sprites left by an earlier one are
    // dropped before the new mounts are added.
    store.UnmountAll();
    store.ClearCache();
    store.Mount(fs::path(HOLM_SOURCE_DIR) / "assets");
    store.Mount(fs::path(HOLM_BINARY_DIR) / "generated-assets");
    store.Mount(_scratch);
  }
  void TearDown() override {
    // The store lets go of the scratch folder before the folder is deleted.
    ResourceStore::Get().UnmountAll();
    ResourceStore::Get().ClearCache();
    fs::remove_all(_scratch);
    UiTest::TearDown();
  }
  // Writes a white picture of 20x10 pixels and a JSON sidecar of the same base name. The stream is
  // a temporary and closes at the end of its statement, so the sidecar is complete before a test
  // loads the sprite.
  void WriteScratch(const std::string& name, const std::string& sidecar) {
    holm::Image(20, 10, Vec4(1)).WritePng((_scratch / "Sprites_2" / (name + ".png")).string());
    std::ofstream(_scratch / "Sprites_2" / (name + ".json")) << sidecar;
  }

  fs::path _scratch;
};

TEST_F(Sprites, BuiltSpritesCarryTheirDensityAndSliceBorders) {
  const auto panel = Sprite::Load("Sprites_2/02_common/common_panel");
  ASSERT_FALSE(panel->placeholder);
  EXPECT_EQ(panel->texture->width(), 128);
  EXPECT_FLOAT_EQ(panel->pixelsPerUnit, 200);
  EXPECT_EQ(panel->border, Vec4(40));
  // At 200 pixels per unit one pixel is half a canvas unit: 128 pixels become 64 units and the 40
  // pixel border becomes 20.
  EXPECT_EQ(panel->nativeSize(), Vec2(64, 64));
  EXPECT_EQ(panel->borderUnits(), Vec4(20));

  const auto sign = Sprite::Load("Sprites_2/01_ingame/ingame_sign_parking");
  ASSERT_FALSE(sign->placeholder);
  EXPECT_FALSE(sign->hasBorder());
  // Blue plate at the edge, the white letter's stem left of the middle, clear corners.
  EXPECT_GT(sign->AlphaAt({0.5f, 0.02f}), 0.9f);
  const uint8_t* stem = sign->texture->image().At(80, 96);
  // The three channels add up to 765 at most, so a sum above 700 can only be close to white.
  EXPECT_GT(stem[0] + stem[1] + stem[2], 700);
  EXPECT_LT(sign->AlphaAt({0.005f, 0.005f}), 0.1f);
}

TEST_F(Sprites, SidecarsAreCheckedAndMissingSpritesShowThePlaceholderOnce) {
  // The rect takes 16 of the picture's 20 columns, hence a uv width of 0.8.
  WriteScratch("good", R"({ "border": [2, 3, 4, 5], "pivot": [0, 1], "rect": [0, 0, 16, 10] })");
  // Each of the three values is unusable: the border takes 12 twice, the density is negative, and
  // the rect would reach x = 30 in a picture 20 wide.
  WriteScratch("bad", R"({ "border": [12, 0, 12, 0], "pixelsPerUnit": -5, "rect": [10, 0, 20, 10] })");
  const auto good = Sprite::Load("Sprites_2/good");
  EXPECT_EQ(good->border, Vec4(2, 3, 4, 5));
  EXPECT_EQ(good->pivot, Vec2(0, 1));
  EXPECT_EQ(good->uvRect(), (Rect{0, 0, 0.8f, 1}));

  // Capturing starts after the good sprite has loaded, so the counts below belong to the bad and
  // the missing one.
  LogCapture log;
  const auto bad = Sprite::Load("Sprites_2/bad");
  // A bad field costs only itself: the picture still loads, with no border, 100 pixels per unit
  // and the whole image as its rect.
  EXPECT_FALSE(bad->placeholder);
  EXPECT_EQ(bad->border, Vec4(0));
  EXPECT_FLOAT_EQ(bad->pixelsPerUnit, 100);
  EXPECT_EQ(bad->rect, (Rect{0, 0, 20, 10}));
  EXPECT_EQ(log.Count("ignored"), 3);

  EXPECT_TRUE(Sprite::Load("Sprites_2/none_such")->placeholder);
  // The second load gets the placeholder too but adds no message, so a sprite asked for repeatedly
  // does not fill the log.
  EXPECT_TRUE(Sprite::Load("Sprites_2/none_such")->placeholder);
  EXPECT_EQ(log.Count("none_such"), 1);

  // The image starts at 1x1, so the 64x64 below can only come from SetNativeSize.
  Image* image = Picture("Icon", {0, 0}, {1, 1});
  image->SetSprite(Sprite::Load("Sprites_2/02_common/common_star_on"));
  image->SetNativeSize();
  EXPECT_EQ(image->rectTransform()->rect().size(), Vec2(64, 64));
}

TEST_F(Sprites, ViewTemplatesBuildWidgetsWithTheirFields) {
  // Enum fields are given both ways, imageType as the name "Sliced" and as the number 1, and
  // targetGraphic names an object whose Image is to be found.
  const auto view = Template::Parse(R"({ "name": "Popup", "components": [
      { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      { "type": "Image", "sprite": "Sprites_2/02_common/common_panel", "imageType": "Sliced", "color": "#00000099" } ],
    "children": [ { "name": "Ok", "components": [
        { "type": "RectTransform", "anchoredPosition": [0, -100], "sizeDelta": [240, 80] },
        { "type": "Image", "sprite": "Sprites_2/02_common/common_button", "imageType": 1 },
        { "type": "Button", "targetGraphic": "Ok", "colors": { "pressedColor": "#c0c0c0ff", "fadeDuration": 0 } } ],
      "children": [ { "name": "Label", "components": [
          { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
          { "type": "Text", "text": "OK", "fontSize": 32, "fontStyle": "Bold", "alignment": "MiddleCenter",
            "shadow": true, "raycastTarget": false } ] } ] } ] })",
                                    "UI/Popup/Test");
  ASSERT_TRUE(view);
  GameObject* popup = TemplateInstantiator::Instantiate(*view, &canvasObject->transform());
  ASSERT_TRUE(popup);
  const auto* panel = popup->GetComponent<Image>();
  ASSERT_TRUE(panel);
  EXPECT_EQ(panel->type(), ImageType::Sliced);
  // The last colour byte is alpha: 0x99 is 153, and 153 / 255 = 0.6.
  EXPECT_NEAR(panel->color().a, 0.6f, 0.01f);
  Transform* ok = popup->transform().Find("Ok");
  ASSERT_TRUE(ok);
  auto* button = ok->gameObject().GetComponent<Button>();
  ASSERT_TRUE(button);
  // The name "Ok" has to resolve to the Image on the button's own object, a component made from
  // the same template.
  EXPECT_EQ(button->targetGraphic.Get(), ok->gameObject().GetComponent<Image>());
  EXPECT_EQ(button->colors.pressedColor, Vec4(Vec3(192 / 255.f), 1));
  // Find takes a path through the children, here two levels down from the popup.
  const auto* label = popup->transform().Find("Ok/Label")->gameObject().GetComponent<Text>();
  EXPECT_EQ(label->fontStyle(), FontStyle::Bold);
  EXPECT_EQ(label->alignment(), TextAnchor::MiddleCenter);
  EXPECT_TRUE(label->shadow());
  EXPECT_FALSE(label->raycastTarget);
  // Laid out on the canvas: the button's centre 100 units below the middle.
  EXPECT_EQ(Vec2(ok->position()), Vec2(640, 260));
}

}  // namespace holm::ui::test
