// Materials, meshes and textures from the resource store, and what broken ones turn into.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/ProceduralMeshReader.h"
#include "engine/render/RenderAssets.h"
#include "engine/render/RenderFieldCodecs.h"

using namespace holm;
namespace fs = std::filesystem;

// Gives each test an empty resource folder as the only one mounted. The store is shared by the
// whole process, so it is cleared before and after, and nothing loaded from another folder can
// answer a path here.
class RenderResources : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs at the same time out of each other's folders. An old folder
    // of the same name is removed first.
    root = fs::temp_directory_path() / ("holm_render_res_" + std::to_string(::getpid()));
    fs::remove_all(root);
    for (const char* dir : {"Materials", "Meshes", "Textures"}) fs::create_directories(root / dir);
    ResourceStore::Get().UnmountAll();
    ResourceStore::Get().Mount(root);
    RenderAssets::Register();
    Log::ResetOnce();
  }
  void TearDown() override {
    ResourceStore::Get().UnmountAll();
    fs::remove_all(root);
  }
  // The stream is a temporary and closes at the end of the statement, so a load on the next line
  // finds the whole file.
  void Write(const std::string& name, const std::string& text) { std::ofstream(root / name, std::ios::binary) << text; }

  fs::path root;
};

TEST_F(RenderResources, MaterialJsonSetsEveryField) {
  Write("Materials/Ghost.json",
        R"({"shader":"Lit","color":"#7fd4ff73","transparent":true,"tiling":[2,3],"offset":[0.5,0.1],
            "vertexColors":false,"doubleSided":true,"fog":false,"blend":"additive"})");
  auto m = ResourceStore::Get().Load<Material>("Materials/Ghost");
  ASSERT_TRUE(m);
  EXPECT_EQ(m->shader, ShaderKind::Lit);
  EXPECT_NEAR(m->color.b, 1, 1e-6);
  // The last two of the eight hex digits are the alpha: 0x73 is 115, and 115 / 255 is about 0.45.
  EXPECT_NEAR(m->color.a, 0x73 / 255.f, 1e-6);
  EXPECT_TRUE(m->transparent);
  EXPECT_EQ(m->tiling, Vec2(2, 3));
  EXPECT_EQ(m->offset, Vec2(0.5f, 0.1f));
  EXPECT_FALSE(m->vertexColors);
  EXPECT_TRUE(m->doubleSided);
  EXPECT_FALSE(m->fog);
  EXPECT_EQ(m->blend, BlendMode::Additive);
  EXPECT_EQ(m->texture, nullptr);
  EXPECT_EQ(ResourceStore::Get().Load<Material>("Materials/Ghost"), m) << "shared by path";
}

TEST_F(RenderResources, BadMaterialFieldsKeepDefaultsAndAreReported) {
  // FromJson hands back the texture's path and the problems through these two strings. A bad field
  // costs only that field: an unknown shader name, a colour that is not in hex and a tiling with
  // one number instead of two each leave the default, and all three are named in the one problem
  // text.
  std::string texture, problem;
  auto m =
      Material::FromJson(nlohmann::json::parse(R"({"shader":"Glow","color":"red","tiling":[1]})"), texture, problem);
  ASSERT_TRUE(m);
  EXPECT_EQ(m->shader, ShaderKind::Lit);
  EXPECT_EQ(m->color, Vec4(1));
  EXPECT_EQ(m->tiling, Vec2(1));
  EXPECT_NE(problem.find("shader"), std::string::npos);
  EXPECT_NE(problem.find("color"), std::string::npos);
  EXPECT_NE(problem.find("tiling"), std::string::npos);
}

TEST_F(RenderResources, BrokenResourcesGivePlaceholdersAndOneLogLineEach) {
  Write("Textures/Garbage.png", "this is not a png");
  Write("Materials/Broken.json", "{ not json");
  Write("Materials/UsesGarbage.json", R"({"texture":"Textures/Garbage"})");
  Write("Meshes/Bad.json", R"({"primitive":"teapot"})");
  LogCapture log;
  // Every broken path is asked for three times, so the counts of 1 below show that a repeated load
  // stays quiet.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(RenderAssets::LoadTexture("Textures/Missing"), Texture::Placeholder());
    EXPECT_EQ(RenderAssets::LoadTexture("Textures/Garbage"), Texture::Placeholder());
    EXPECT_EQ(RenderAssets::LoadMaterial("Materials/Broken"), Material::Placeholder());
    EXPECT_EQ(RenderAssets::LoadMesh("Meshes/Bad"), Mesh::Placeholder());
    EXPECT_EQ(RenderAssets::LoadMesh("Meshes/Missing"), Mesh::Placeholder());
  }
  // The material itself is fine, so it is loaded as written and only its texture is replaced. The
  // texture's fault was logged in the loop above and must not be logged again here.
  auto user = RenderAssets::LoadMaterial("Materials/UsesGarbage");
  EXPECT_EQ(user->texture, Texture::Placeholder());
  EXPECT_EQ(log.Count("Textures/Missing"), 1);
  EXPECT_EQ(log.Count("Textures/Garbage"), 1);
  EXPECT_EQ(log.Count("Materials/Broken"), 1);
  EXPECT_EQ(log.Count("teapot"), 1);
  EXPECT_EQ(log.Count("Meshes/Missing"), 1);
  // The placeholders are what they promise: magenta, and a unit box.
  EXPECT_EQ(Texture::Placeholder()->image().At(0, 0)[1], 0);
  EXPECT_EQ(Texture::Placeholder()->image().At(0, 0)[0], 255);
  // Extents are half sizes, so 0.5 on each axis is a box with sides of 1.
  EXPECT_EQ(Mesh::Placeholder()->bounds().extents(), Vec3(0.5f));
}

TEST_F(RenderResources, PngTexturesDecodeAndRenderTexturesComeFromJson) {
  ASSERT_TRUE(Image(1, 1, Vec4(1, 0, 0, 1)).WritePng((root / "Textures" / "Red.png").string()));
  // The width is taken as given, while the height is far too large and has to come back as
  // kMaxSize.
  Write("Textures/Mirror.json", R"({"kind":"renderTexture","width":256,"height":100000})");
  auto red = RenderAssets::LoadTexture("Textures/Red");
  ASSERT_NE(red, Texture::Placeholder());
  EXPECT_EQ(red->width(), 1);
  EXPECT_EQ(red->image().At(0, 0)[0], 255);
  EXPECT_EQ(red->image().At(0, 0)[1], 0);
  auto mirror = RenderAssets::LoadRenderTexture("Textures/Mirror");
  ASSERT_TRUE(mirror);
  EXPECT_EQ(mirror->width(), 256);
  EXPECT_EQ(mirror->height(), RenderTexture::kMaxSize) << "sizes are clamped";
  // An ordinary picture is not a render texture, and asking for it as one gives null, not a
  // placeholder.
  EXPECT_EQ(RenderAssets::LoadRenderTexture("Textures/Red"), nullptr);
}

// Uploaded pixels are dropped and read from the file again; pixels made in memory stay.
TEST_F(RenderResources, TexturesFromFilesDropTheirPixelsAndReadThemAgain) {
  const fs::path file = root / "Textures" / "Sign.png";
  Image sign(3, 2, Vec4(0, 0, 1, 1));
  // One pixel differs from the plain blue, so the comparison after the reload also notices rows or
  // columns that were swapped.
  sign.At(2, 1)[0] = 200;
  ASSERT_TRUE(sign.WritePng(file.string()));
  auto texture = RenderAssets::LoadTexture("Textures/Sign");
  ASSERT_TRUE(texture->holdsPixels());

  texture->DropPixels();
  EXPECT_FALSE(texture->holdsPixels());
  EXPECT_EQ(texture->width(), 3) << "the size outlives the pixels";
  EXPECT_EQ(texture->height(), 2);
  // Calling image() is what brings the pixels back; DropPixels only lets them go.
  EXPECT_EQ(texture->image().pixels(), sign.pixels()) << "read again from the file";
  EXPECT_TRUE(texture->holdsPixels());

  // A file replaced by a picture of another size is not taken: the game laid out the old size.
  texture->DropPixels();
  ASSERT_TRUE(Image(5, 5).WritePng(file.string()));
  // The caller gets an empty image, while the texture goes on reporting its old size of 3 × 2.
  EXPECT_TRUE(texture->image().empty());
  EXPECT_EQ(texture->width(), 3);

  // The matching picture is put back first, because the pixels were dropped and EditImage has to
  // read them again. Once edited, the copy in memory differs from the file, so DropPixels must
  // keep it or the change would be lost.
  ASSERT_TRUE(sign.WritePng(file.string()));
  texture->EditImage().At(0, 0)[1] = 7;
  texture->DropPixels();
  EXPECT_EQ(texture->image().At(0, 0)[1], 7) << "edited pixels stay in memory";

  Texture made(Image(2, 2, Vec4(1, 0, 0, 1)));
  made.DropPixels();
  EXPECT_EQ(made.image().At(1, 1)[0], 255) << "nothing to read them from, so they stay";
  // SetImage also replaces the size and cuts the tie to the file, which still holds a picture 3
  // wide. Reading that file again would bring back the wrong pixels.
  texture->SetImage(Image(4, 1));
  texture->DropPixels();
  EXPECT_EQ(texture->image().width(), 4) << "pixels set in memory stay";
  EXPECT_EQ(texture->width(), 4);
}

TEST_F(RenderResources, ProceduralMeshPartsBecomeSubMeshesInNumberOrder) {
  // Slot 1 is listed before slot 0 and then used again, so the order of the sub-meshes must come
  // from the numbers and both parts of slot 1 must be joined. The turn by 90° lays the cylinder's
  // height of 0.2 along x, so it reaches 1 + 0.1 = 1.1, just past the box's side at 1.
  Write("Meshes/Car.json", R"({"parts":[
      {"primitive":"box","size":[2,1,4],"color":"#ff0000","submesh":1},
      {"primitive":"cylinder","radius":0.4,"height":0.2,"position":[1,0.4,1.5],"euler":[0,0,90],"submesh":0},
      {"primitive":"plane","size":[1,1],"submesh":1}]})");
  auto mesh = ResourceStore::Get().Load<Mesh>("Meshes/Car");
  ASSERT_TRUE(mesh);
  ASSERT_EQ(mesh->submeshCount(), 2);
  // Slot 0 holds the cylinder (16 segments: 4 triangles each), slot 1 the box and the plane.
  EXPECT_EQ(mesh->GetSubMesh(0).indexCount, 16u * 4 * 3);
  EXPECT_EQ(mesh->GetSubMesh(1).indexCount, (12u + 2) * 3);
  // The box is the first part listed for slot 1, so the slot's first index leads to one of its
  // vertices. A colour of six digits has no alpha and becomes opaque.
  const MeshVertex& boxVertex = mesh->vertices[mesh->indices[mesh->GetSubMesh(1).firstIndex]];
  EXPECT_EQ(boxVertex.color, Vec4(1, 0, 0, 1));
  // The cylinder turned on its side: its axis now runs along x, centred at x = 1.
  EXPECT_NEAR(mesh->bounds().max.x, 1.1f, 1e-4f);
}

TEST_F(RenderResources, ProceduralMeshRejectsMalformedDescriptions) {
  // All of these parse as JSON, so it is the reader that has to refuse them: a top level that is
  // no object, a size that is text, an empty list of parts, a slot number that is too high, a
  // strip with one short point, and a shape with no primitive named.
  const char* cases[] = {
      R"([1, 2])",
      R"({"primitive":"box","size":"big"})",
      R"({"parts":[]})",
      R"({"parts":[{"primitive":"box","submesh":99}]})",
      R"({"primitive":"strip","points":[[0,0]]})",
      R"({"size":[1,1,1]})",
  };
  for (const char* text : cases) {
    std::string problem;
    EXPECT_EQ(ProceduralMeshReader::Read(nlohmann::json::parse(text), problem), nullptr) << text;
    // A null mesh must come with a reason, which is the only thing a log line could be made from.
    EXPECT_FALSE(problem.empty()) << text;
  }
}

TEST_F(RenderResources, GltfModelsLoadWithVertexColoursAndAreMirroredIntoThisSpace) {
  // One triangle in glTF's right-handed space with colours, a base colour, and a node offset.
  // Buffer: 3 positions (36 bytes) + 3 RGBA float colours (48 bytes).
  std::vector<float> data = {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 1};
  // The 21 floats make 84 bytes, which must agree with the byteLength and the two views in the
  // JSON below: 36 for the positions and 48 for the colours.
  std::ofstream(root / "Meshes" / "tri.bin", std::ios::binary)
      .write(reinterpret_cast<const char*>(data.data()), data.size() * sizeof(float));
  Write("Meshes/Tri.gltf", R"({
    "asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
    "nodes": [{"mesh": 0, "translation": [2, 0, 0]}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0, "COLOR_0": 1}, "material": 0}]}],
    "materials": [{"pbrMetallicRoughness": {"baseColorFactor": [0.5, 1, 1, 1]}}],
    "buffers": [{"uri": "tri.bin", "byteLength": 84}],
    "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 48}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0,0,0], "max": [1,1,0]},
                  {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC4"}]})");
  // The file gives no normals, so the loader has to work them out. Mirroring one axis also turns
  // each triangle's winding round, which has to be undone for the front to keep facing +z.
  auto mesh = ResourceStore::Get().Load<Mesh>("Meshes/Tri");
  ASSERT_TRUE(mesh);
  ASSERT_EQ(mesh->triangleCount(), 1);
  // x is mirrored: the node at glTF x = 2 lands at x = -2 .. -3.
  EXPECT_NEAR(mesh->bounds().max.x, -2, 1e-5f);
  // The triangle spans x from 0 to 1 and the node adds 2, giving 2 to 3. Mirrored, that is -3 to
  // -2, which also shows that the offset is applied before the mirror.
  EXPECT_NEAR(mesh->bounds().min.x, -3, 1e-5f);
  bool sawRed = false;
  // The first vertex is red, (1,0,0,1), and the base colour is (0.5,1,1,1), so their product is
  // (0.5,0,0,1). These values are exact in a float, so == is enough.
  for (const MeshVertex& v : mesh->vertices)
    if (v.color == Vec4(0.5f, 0, 0, 1)) sawRed = true;
  EXPECT_TRUE(sawRed) << "vertex colour times base colour";
  // glTF's counter-clockwise front faced +z (towards a viewer at +z); it still does.
  EXPECT_GT(mesh->vertices[0].normal.z, 0.99f);
}

TEST_F(RenderResources, GltfBuffersOutsideTheModelFolderAreRefused) {
  // The file exists and has exactly the 36 bytes that three positions need, so the load can fail
  // only because of where the buffer lies, not because it is missing or too short.
  std::ofstream(root / "secret.bin", std::ios::binary) << std::string(36, '\0');
  Write("Meshes/Escape.gltf", R"({
    "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}],
    "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
    "buffers": [{"uri": "../secret.bin", "byteLength": 36}],
    "bufferViews": [{"buffer": 0, "byteLength": 36}],
    "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3"}]})");
  LogCapture log;
  EXPECT_EQ(RenderAssets::LoadMesh("Meshes/Escape"), Mesh::Placeholder());
  EXPECT_TRUE(log.Contains("Meshes/Escape"));
}

TEST_F(RenderResources, FieldCodecsReadPathsAndInlineDescriptions) {
  Write("Materials/Paint.json", R"({"color":"#00ff00"})");
  FieldContext ctx;
  std::shared_ptr<Material> material;
  // A string is taken as a resource path, an object as a description written in place. Both fill
  // the same pointer.
  ASSERT_TRUE(FieldCodec<std::shared_ptr<Material>>::Read("Materials/Paint", material, ctx));
  EXPECT_EQ(material->color, Vec4(0, 1, 0, 1));
  ASSERT_TRUE(
      FieldCodec<std::shared_ptr<Material>>::Read(nlohmann::json::parse(R"({"shader":"Unlit"})"), material, ctx));
  EXPECT_EQ(material->shader, ShaderKind::Unlit);
  LogCapture log;
  // A path that leads nowhere still counts as a successful read: the field gets the placeholder
  // and the fault goes to the log. False is kept for values of the wrong kind, such as the number
  // 42 at the end.
  ASSERT_TRUE(FieldCodec<std::shared_ptr<Material>>::Read("Materials/Nope", material, ctx));
  EXPECT_EQ(material, Material::Placeholder());
  EXPECT_TRUE(log.Contains("Materials/Nope"));
  std::shared_ptr<Mesh> mesh;
  ASSERT_TRUE(FieldCodec<std::shared_ptr<Mesh>>::Read(nlohmann::json::parse(R"({"primitive":"box"})"), mesh, ctx));
  EXPECT_EQ(mesh->triangleCount(), 12);
  EXPECT_FALSE(FieldCodec<std::shared_ptr<Mesh>>::Read(42, mesh, ctx));
}
