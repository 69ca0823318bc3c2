#include "engine/render/texture.h"
#include "http_test_base.h"

namespace shell {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class TextureRequestTest : public HttpTest {
 protected:
  TextureRequestTest() {
    engine::Texture picture(4, 2);
    std::string pixels(4 * 2 * 4, '\0');
    pixels[0] = '\xFF';  // The top left pixel is red; the rest is transparent.
    pixels[3] = '\xFF';
    picture.LoadRawData(pixels);
    const std::string png = picture.EncodePng();
    images.routes.Get("/picture.png", [png](const httplib::Request&, httplib::Response& response) {
      response.set_content(png, "image/png");
    });
    images.routes.Get("/blocks.astc", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(std::string(2 * 16, '\x5A'), "application/octet-stream");
    });
    images.routes.Get("/text", [](const httplib::Request&, httplib::Response& response) {
      response.set_content("not an image", "text/plain");
    });
    images.Listen();
  }

  void SetUp() override {
    HttpTest::SetUp();
    Lua("images = '" + images.Url("") + "'");
    Lua("folder = '" + (root / "saved").string() + "'");
  }

  support::HttpServer images;
};

TEST_F(TextureRequestTest, ImagesArriveAsTexturesSpritesAndSavedFiles) {
  Lua(R"(
    got = {}
    Net:SendTextureHttpRequest(images .. "/picture.png", nil, function(t) got.texture = t end)
    Net:SendSpriteHttpRequest(images .. "/picture.png", nil, 2, 1, function(s) got.sprite = s end)
    Net:SendDownLoadHttpRequest(images .. "/picture.png", folder .. "/picture.png", nil, function(t) got.saved = t end)
    Net:SendTextureHttpRequestAstc(images .. "/blocks.astc", nil, function(t) got.astc = t end, 12, 6)
    Net:SendDownLoadHttpRequestAstc(images .. "/blocks.astc", folder .. "/blocks.astc", nil,
                                    function(t) got.savedAstc = t end, 12, 6)
    Net:SendDownLoadHttpRequestAstc(images .. "/blocks.astc", folder .. "/wrong.astc", nil,
                                    function(t) got.wrongAstc = t end, 60, 60)
    Net:SendTextureHttpRequest(images .. "/text", nil, function(t) got.text = t end))");
  ASSERT_TRUE(StepUntil([&] {
    return images.received().size() == 7 && !Logged(engine::LogType::Error).empty() &&
           Eval<bool>("not not (got.texture and got.sprite and got.saved and got.astc and got.savedAstc)");
  }));
  Step(3);
  Lua(R"(
    local Format = CS.Engine.TextureFormat
    local texture, sprite, saved = got.texture, got.sprite, got.saved
    expect({texture.width, texture.height, texture.isReadable, texture.format}, {4, 2, false, Format.RGBA32})
    expect({sprite.texture.width, sprite.rect.width, sprite.rect.height, sprite.pivot.x, sprite.pivot.y}, {4, 2, 1, 0, 0})
    expect({saved.isReadable, saved:GetPixel(0, 1).r, saved:GetPixel(0, 1).a, saved:GetPixel(1, 1).a}, {true, 1, 1, 0})
    local file = CS.Engine.Texture.Decode(io.open(folder .. "/picture.png", "rb"):read("a"))
    expect({file.width, file.height, file:GetPixel(0, 1).r}, {4, 2, 1})
    expect({got.astc.format, got.astc.width, got.savedAstc.height}, {Format.ASTC_6x6, 12, 6})
    expect(io.open(folder .. "/blocks.astc", "rb"):read("a"), ("\x5A"):rep(32))
    expect({got.wrongAstc, io.open(folder .. "/wrong.astc"), got.text}, {}))");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("neither PNG nor JPEG")))
      << "only the text that is no image is logged";
}

TEST_F(TextureRequestTest, BothTextureViewsShareOneTexture) {
  Lua(R"(
    local Response = CS.Pavex.Network.WebRequestResponse
    local blocks = Response(("\x5A"):rep(32))
    local first = blocks:InvokeWithParam(12, 6).RawDataAsTexture2D
    blocks:InvokeWithParam(6, 6)
    expect({blocks.RawDataAsTexture2D == first, blocks.DataAsTexture2D == first, first.width}, {true, true, 12})
    expect({Response(nil).DataAsTexture2D, Response(nil).RawDataAsTexture2D}, {})
    fails(function() return Response("no image").DataAsTexture2D end, "neither PNG nor JPEG")
    fails(function() return Response("short"):InvokeWithParam(6, 6).RawDataAsTexture2D end, "bytes"))");
}

}  // namespace
}  // namespace shell
