// Draws a sample screen offscreen and checks a few pixels; the picture is
// kept in the temporary folder for a person to look at.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#include <stb_image_write.h>

#include "engine/ui/input_field.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

namespace engine::ui {
namespace {

// A hidden window's GLES 3 context with a framebuffer of the screen's size.
class Offscreen {
 public:
  Offscreen(int width, int height) : width_(width), height_(height) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    window_ = SDL_CreateWindow("ui", 0, 0, 64, 64, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window_) return;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return;
    glGenRenderbuffers(1, &colour_);
    glBindRenderbuffer(GL_RENDERBUFFER, colour_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour_);
    ready_ = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  }
  ~Offscreen() {
    if (context_) {
      SDL_GL_MakeCurrent(window_, context_);
      glDeleteFramebuffers(1, &framebuffer_);
      glDeleteRenderbuffers(1, &colour_);
      SDL_GL_DeleteContext(context_);
    }
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  bool ready() const { return ready_; }
  int width() const { return width_; }
  int height() const { return height_; }

  // Clears, lets `ui` draw, saves the picture and returns its pixels.
  std::vector<uint8_t> Draw(UiSystem& ui, const std::string& file) const {
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    ui.DrawOverlay({width_, height_});
    std::vector<uint8_t> pixels = Read();
    const auto path = std::filesystem::temp_directory_path() / file;
    stbi_write_png(path.c_str(), width_, height_, 4, pixels.data(), width_ * 4);
    ui.ReleaseGpu();
    return pixels;
  }

  // Rows from the top, as a picture file wants them.
  std::vector<uint8_t> Read() const {
    std::vector<uint8_t> pixels(size_t(width_) * size_t(height_) * 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    std::vector<uint8_t> flipped(pixels.size());
    const size_t row = size_t(width_) * 4;
    for (int y = 0; y < height_; ++y)
      std::copy_n(&pixels[size_t(height_ - 1 - y) * row], row, &flipped[size_t(y) * row]);
    return flipped;
  }

 private:
  int width_, height_;
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
  GLuint framebuffer_ = 0, colour_ = 0;
  bool ready_ = false;
};

// At 1280 wide.
Vec4 PixelAt(const std::vector<uint8_t>& pixels, int x, int y_down) {
  const uint8_t* p = &pixels[(size_t(y_down) * 1280 + size_t(x)) * 4];
  return Vec4{p[0], p[1], p[2], p[3]} / 255.0f;
}

bool Near(Vec4 a, Vec4 b) { return glm::length(Vec3{a} - Vec3{b}) < 0.05f; }

TEST(UiPicture, APictureFileLoadsTopRowFirstAndARegionPointsIntoIt) {
  // 4x2: a red pixel at the top left, green at the bottom right, the rest white.
  std::vector<uint8_t> rgba(4 * 2 * 4, 255);
  rgba[1] = rgba[2] = 0;
  rgba[(7 * 4) + 0] = rgba[(7 * 4) + 2] = 0;
  const auto path = std::filesystem::temp_directory_path() / "wendaloo_ui_picture.png";
  ASSERT_TRUE(stbi_write_png(path.c_str(), 4, 2, 4, rgba.data(), 4 * 4));
  auto texture = Texture::Load(path.string());
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->pixels(), rgba);
  const Sprite right = Sprite::Region(texture, {2, 0}, {2, 2});
  EXPECT_EQ(right.uv.min, (Vec2{0.5f, 0}));
  EXPECT_EQ(right.uv.max, (Vec2{1, 1}));
  EXPECT_FALSE(Texture::Load((std::filesystem::temp_directory_path() / "no_such_picture.png").string()));
}

TEST_F(UiTest, ASampleScreenDrawsInThePaletteWithReadableText) {
  Offscreen gl(1280, 720);
  if (!gl.ready()) GTEST_SKIP() << "no GLES 3 context";
  // A pause menu over a sky-coloured backdrop, in both languages.
  Image& sky = MakePanel(canvas, "Backdrop", {{0.5f, 0.5f}, {0, 0}, {4000, 4000}}, palette::kSky);
  sky.radius = sky.border = 0;
  MakeLabel(canvas, "Clock", "Time:8:05", {{0, 1}, {24, -20}, {220, 56}});
  Image& menu = MakePanel(canvas, "Menu", {{0.5f, 0.5f}, {-200, 0}, {460, 520}});
  MakeLabel(menu.object(), "Title", "Paused 暂停", {{0.5f, 1}, {0, -24}, {400, 60}}, 40);
  MakeButton(menu.object(), "OnResume", "Resume", {{0.5f, 1}, {0, -110}, {360, 80}});
  MakeButton(menu.object(), "OnRestart", "重新开始", {{0.5f, 1}, {0, -210}, {360, 80}}, palette::kBrick);
  MakeToggle(menu.object(), "OnToggleBlood", "Blood 血液效果", {{0.5f, 1}, {0, -310}, {360, 72}})
      .SetIsOn(true, false);
  InputField& name =
      MakeInputField(menu.object(), "inputField_Male", "Your name", {{0.5f, 1}, {0, -406}, {360, 70}});
  name.SetText("青木 Aoi");
  ScrollList& list = MakeScrollList(canvas, "Phone", {{0.5f, 0.5f}, {300, 0}, {380, 520}});
  for (int i = 1; i <= 8; ++i)
    MakeButton(list.content->object(), "OnClick(" + std::to_string(i) + ")",
               i % 2 ? "Call the club leader" : "给社长打电话，问今天的活动", {{0.5f, 0.5f}, {0, 0}, {0, 80}},
               i % 2 ? palette::kGrass : palette::kBlossom);
  MakeJoystick(canvas, "Joystick", {{0, 0}, {60, 60}, {200, 200}});
  RichText& hint =
      MakeNode(canvas, "Hint", {{1, 0}, {-30, 30}, {320, 60}})
          .AddComponent<RichText>("<color=#ffd257><b>(△)</b></color> Talk <size=22>谈话</size>", 30);
  hint.color = palette::kInk;
  Settle();
  ui.PointerDown(3, 640 - 200, 360 - 110 + 40);  // hold Resume to show its pressed look
  ui.Focus(&name);

  const std::vector<uint8_t> pixels = gl.Draw(ui, "wendaloo_ui_sample.png");

  // Places below are in pixels from the top left; the menu spans x 210..670, y 100..620.
  EXPECT_TRUE(Near(PixelAt(pixels, 5, 700), palette::kSky));
  EXPECT_TRUE(Near(PixelAt(pixels, 600, 600), palette::kCream));
  // The restart button (y 310..390), and just outside its rounded corner.
  EXPECT_TRUE(Near(PixelAt(pixels, 275, 330), palette::kBrick));
  EXPECT_FALSE(Near(PixelAt(pixels, 261, 311), palette::kBrick));
  // Resume is held: darker than its normal navy.
  EXPECT_LT(PixelAt(pixels, 290, 225).b, palette::kNavy.b - 0.05f);
  // The placeholder hides once the field has a name.
  const std::vector<std::string> texts = ui.VisibleTexts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Your name"), 0);
  // Text was drawn: dark ink pixels inside the title's box (y 124..184).
  int ink = 0;
  for (int x = 290; x < 590; ++x)
    for (int y = 124; y < 184; ++y) ink += PixelAt(pixels, x, y).r < 0.5f;
  EXPECT_GT(ink, 200);
  // The same screen at 21:9 and at 4:3, for a look at how it stretches.
  for (const auto& [width, height, file] : {std::tuple{1680, 720, "wendaloo_ui_sample_wide.png"},
                                            std::tuple{960, 720, "wendaloo_ui_sample_narrow.png"}}) {
    Offscreen other(width, height);
    if (other.ready()) other.Draw(ui, file);
  }
}

}  // namespace
}  // namespace engine::ui
