#include "platform/engine/graphics/Display.h"

#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>

#include "platform/engine/graphics/Texture.h"

namespace Ostrel {
namespace {

constexpr uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlack = 0xff000000;
/// SDL takes an extension set to 0 in the environment for one the driver lacks.
constexpr std::array kCopyExtensions{"GL_ARB_copy_image", "GL_EXT_copy_image", "GL_OES_copy_image"};

class DisplayTest : public testing::Test {
 protected:
  /// Red in its upper left quarter and green elsewhere.
  static Texture Quartered(uint64_t key, Vec2Int size) {
    return {key, size, [size] {
              Bitmap bitmap(size, kGreen);
              for (int y = 0; y < size.y / 2; ++y) std::fill_n(bitmap.Row(y), size.x / 2, kRed);
              return bitmap;
            }};
  }
  static Sprite SpriteOf(const Texture& texture, Insets slice = {}) {
    return {"", &texture, {{0, 1}, {1, 0}}, texture.size, slice};
  }

  Bitmap Shot(Display& from, const DrawList& of) const {
    const std::string path = fmt::format("{}display-{}.png", testing::TempDir(), getpid());
    from.SavePng(of, view, path);
    Bitmap picture = Bitmap::Load(path);
    std::remove(path.c_str());
    return picture;
  }
  void Shoot() { shot = Shot(display, list); }
  /// The textures side by side, over a large picture `under` when there is one, and a mark at `markX` that
  /// changes the frame.
  void PresentInARow(Display& to, DrawList& row, std::initializer_list<const Texture*> textures, float markX,
                     const Texture* under = nullptr) const {
    row.Clear();
    if (under) row.AddSprite(SpriteOf(*under), {}, {{0, -50}, {350, 150}}, {});
    float left = 0;
    for (const Texture* texture : textures) {
      row.AddSprite(SpriteOf(*texture), {}, {{left, 0}, {left + 20, 100}}, {});
      left += 25;
    }
    row.AddRect({}, {{markX, 95}, {markX + 2, 97}}, {});
    to.Present(row, view);
  }
  uint32_t At(int x, int y) const { return shot.Row(99 - y)[x]; }

  const Rect view{{0, 0}, {100, 100}};
  Display display{{.size = {100, 100}, .offscreen = true}};
  DrawList list;
  Bitmap shot{{0, 0}};
};

/// Opaque shapes take one call, and added light shares one with the shapes that blend.
TEST_F(DisplayTest, SlicesClipsAndAddsLightInOneCall) {
  const Texture texture = Quartered(1, {20, 20});
  list.AddRect({}, view, Color::FromRgb(0));
  list.SetClip(Rect{{5, 0}, {100, 100}});
  list.AddSprite(SpriteOf(texture, {12, 12, 4, 4}), {}, view, {}, Blend::Normal, {{0, 0}, {0.8f, 1}});
  list.SetClip(std::nullopt);
  list.AddRect({}, {{0, 0}, {2, 2}}, Color::FromRgb(0xffffff).WithAlpha(0.5f));
  list.AddSprite({}, {}, {{40, 40}, {60, 60}}, Color::FromRgb(0xff), Blend::Additive);
  Shoot();

  EXPECT_EQ(At(3, 95), kBlack);
  EXPECT_EQ(At(7, 95), kRed);
  EXPECT_EQ(At(13, 95), kGreen);
  EXPECT_EQ(At(7, 87), kGreen);
  EXPECT_EQ(At(79, 0), kGreen);
  EXPECT_EQ(At(81, 0), kBlack);
  EXPECT_EQ(At(50, 50), 0xff00ffffu);
  EXPECT_EQ(list.BatchCount(), 2u);
}

TEST_F(DisplayTest, MergesInterleavedPagesWithoutChangingWhatIsOnTop) {
  const Texture ownPage = Quartered(1, {2100, 4});
  for (float x = 0; x < 100; x += 10) {
    list.AddRect({}, {{x, 0}, {x + 6, 20}}, Color::FromRgb(0));
    list.AddSprite(SpriteOf(ownPage), {}, {{x, 0}, {x + 4, 20}}, {});
  }
  list.AddRect({}, {{50, 0}, {54, 20}}, Color::FromRgb(0));
  Shoot();

  EXPECT_EQ(At(42, 3), kGreen);
  EXPECT_EQ(At(52, 3), kBlack);
  EXPECT_EQ(list.BatchCount(), 3u);
}

TEST_F(DisplayTest, LeavesOutWhatAnOpaquePictureHides) {
  const Texture below = Quartered(1, {2100, 4});
  const Texture opaque{2, {4, 4}, [] { return Bitmap({4, 4}, kGreen); }};
  const Texture holed{3, {4, 4}, [] {
                        Bitmap bitmap({4, 4}, kGreen);
                        bitmap.pixels[15] = 0;
                        return bitmap;
                      }};
  struct Case {
    const char* name;
    const Texture& cover;
    Color color;
    Transform transform;
    Rect rect;
    bool hides;
  };
  const Rect around{{10, 10}, {90, 90}};
  const Case cases[] = {
      {"an opaque picture", opaque, {}, {}, view, true},
      {"one tinted", opaque, Color::FromRgb(0x808080), {}, view, true},
      {"one with a clear pixel", holed, {}, {}, view, false},
      {"one faded", opaque, Color{}.WithAlpha(0.5f), {}, view, false},
      {"one that covers a part", opaque, {}, {}, {{0, 0}, {100, 80}}, false},
      {"one turned", opaque, {}, Transform::From({50, 50}, 45, Vec2(1)), Rect::Around({}, {150, 150}), false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    list.Clear();
    list.AddSprite(SpriteOf(below), {}, around, {});
    list.AddSprite(SpriteOf(test.cover), test.transform, test.rect, test.color);
    Shoot();
    EXPECT_EQ(list.BatchCount(), test.hides ? 1u : 2u);
    EXPECT_EQ(At(20, 75) == kGreen, test.color == Color{});
  }
}

/// A shape whose points are the corners of its bounds hides nothing when its triangles leave a part open.
TEST_F(DisplayTest, LeavesInWhatAQuadWithAnOpenPartShows) {
  const Texture below = Quartered(1, {2100, 4});
  const Texture opaque{2, {4, 4}, [] { return Bitmap({4, 4}, kGreen); }};
  // Corner by corner along the rows, so that both triangles lie left of the diagonal that rises to the right.
  const std::array<Vertex, 4> rows{
      {{{0, 0}, {0, 1}, {}}, {{100, 0}, {1, 1}, {}}, {{0, 100}, {0, 0}, {}}, {{100, 100}, {1, 0}, {}}}};
  const std::array<Vertex, 4> repeated{
      {{{0, 0}, {0, 1}, {}}, {{100, 0}, {1, 1}, {}}, {{100, 100}, {1, 0}, {}}, {{100, 100}, {1, 0}, {}}}};
  const std::array oneTriangle{0, 1, 2};
  const std::array quad{0, 1, 2, 0, 2, 3};
  const struct {
    const char* name;
    std::span<const Vertex> points;
    std::span<const int> indices;
    /// A pixel that the shape leaves open, with what lies under it.
    Vec2Int open;
    uint32_t under;
  } cases[] = {{"in rows", rows, quad, {85, 40}, kGreen},
               {"with a corner twice", repeated, quad, {15, 80}, kRed},
               {"one triangle", rows, oneTriangle, {80, 80}, kGreen}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    list.Clear();
    list.AddSprite(SpriteOf(below), {}, {{10, 10}, {90, 90}}, {});
    list.AddTriangles(&opaque, test.points, test.indices);
    Shoot();
    EXPECT_EQ(list.BatchCount(), 2u);
    EXPECT_EQ(At(test.open.x, test.open.y), test.under);
  }
}

/// The opaque rows of a picture are drawn apart, without a seam, and hide what lies wholly under them.
TEST_F(DisplayTest, LeavesOutWhatTheOpaqueRowsOfAPictureHide) {
  const Texture hidden = Quartered(1, {2100, 4}), shown = Quartered(2, {2100, 4});
  const Texture lowerHalf{3, {4, 64}, [] {
                            Bitmap bitmap({4, 64}, kGreen);
                            std::fill_n(bitmap.Row(0), 4 * 32, 0u);
                            return bitmap;
                          }};
  list.AddSprite(SpriteOf(hidden), {}, {{10, 5}, {90, 30}}, {});
  list.AddSprite(SpriteOf(shown), {}, {{10, 70}, {90, 90}}, {});
  list.AddSprite(SpriteOf(lowerHalf), {}, view, {});
  Shoot();

  EXPECT_EQ(list.BatchCount(), 3u);
  EXPECT_EQ(At(20, 85), kRed);
  for (int y = 0; y < 48; ++y) EXPECT_EQ(At(50, y), kGreen) << y;
}

/// A repaint within an opaque picture leaves out what it hides there, though that reaches beyond it.
TEST_F(DisplayTest, RepaintsUnderAnOpaquePictureAsIfWhole) {
  const Texture opaque{2, {4, 4}, [] { return Bitmap({4, 4}, kGreen); }};
  const auto picture = [&](DrawList& into, int step) {
    into.Clear();
    into.AddRect({}, {{0, 0}, {100, 60}}, Color::FromRgb(0x2040ff).WithAlpha(0.5f));
    into.AddRect({}, {{10.f + step, 30}, {20.f + step, 40}}, Color::FromRgb(0xffffff));
    into.AddSprite(SpriteOf(opaque), {}, {{0, 20}, {50, 100}}, {});
    into.AddRect({}, {{5, 60.f + step}, {15, 70.f + step}}, Color::FromRgb(0xff0000).WithAlpha(0.5f));
    // Apart from the others, across the edge of the opaque picture, which covers only a part of it.
    into.AddRect({}, {{45, 30.f + step}, {55, 40.f + step}}, Color::FromRgb(0xffffff).WithAlpha(0.5f));
  };
  for (int step = 0; step < 5; ++step) {
    picture(list, step);
    display.Present(list, view);
  }
  Shoot();
  Display whole{{.size = {100, 100}, .offscreen = true}};
  DrawList fresh;
  picture(fresh, 4);
  EXPECT_TRUE(std::ranges::equal(shot.pixels, Shot(whole, fresh).pixels));
}

TEST_F(DisplayTest, DrawsOnlyWhatChangedAndLoadsOnlyWhatIsSeen) {
  const Texture unseen{2, {1, 1}, []() -> Bitmap { throw std::logic_error("Loaded."); }};
  const auto present = [&](float x) {
    list.Clear();
    list.AddRect({}, {{x, 0}, {50, 50}}, {});
    list.AddSprite(SpriteOf(unseen), {}, {{200, 0}, {250, 50}}, {});
    return display.Present(list, view);
  };
  EXPECT_TRUE(present(0));
  EXPECT_FALSE(present(0));
  EXPECT_TRUE(present(1));
}

TEST_F(DisplayTest, LetsGoOfABackgroundLongUnseenAndOfAllPicturesForANewScene) {
  int paints = 0;
  const Texture background{4, {2100, 4}, [&paints] {
                             ++paints;
                             return Bitmap({2100, 4}, kRed);
                           }};
  const auto present = [&](bool withBackground, float x) {
    list.Clear();
    if (withBackground) list.AddSprite(SpriteOf(background), {}, view, {});
    list.AddRect({}, {{x, 0}, {x + 5, 5}}, {});
    display.Present(list, view);
  };
  present(true, 0);
  for (int frame = 1; frame <= 30; ++frame) present(false, frame % 2);
  present(true, 0);
  EXPECT_EQ(paints, 1);
  for (int frame = 1; frame <= 200; ++frame) present(false, frame % 2);
  present(true, 0);
  EXPECT_EQ(paints, 2);
  Shoot();
  EXPECT_EQ(At(50, 50), kRed);

  list.Clear();
  list.AddSprite(SpriteOf(background), {}, view, {});
  list.SetSceneReplaced(true);
  display.Present(list, view);
  EXPECT_EQ(paints, 3);
}

/// A page grows while a scene fills it, from the pixels it keeps meanwhile, and later, for two pictures that
/// come in one frame and wait for its other pictures, by the renderer copying its rows, so that none of its
/// pictures, a part kept of a large one among them, is painted again; where the renderer cannot copy, by
/// painting them again. What it held stays where it was drawn. Both of the renderers that the game can draw
/// with copy, and either without the copy paints.
TEST_F(DisplayTest, GrowsAPageAsItFillsAndLater) {
  const struct {
    const char* renderer;
    bool copies;
  } cases[] = {{"opengl", true}, {"opengles2", true}, {"opengl", false}, {"opengles2", false}};
  for (const auto& [renderer, copies] : cases) {
    SCOPED_TRACE(fmt::format("{}, {}", renderer, copies ? "copying" : "without the copy"));
    if (!copies) {
      for (const char* extension : kCopyExtensions) setenv(extension, "0", 1);
    }
    // A renderer named by the environment sends each call on its own, unless told to batch as the game's
    // does.
    setenv("SDL_RENDER_DRIVER", renderer, 1);
    setenv("SDL_RENDER_BATCHING", "1", 1);
    Display ownDisplay{{.size = {100, 100}, .offscreen = true}};
    unsetenv("SDL_RENDER_DRIVER");
    unsetenv("SDL_RENDER_BATCHING");
    DrawList ownList;
    int paints = 0;
    const auto counted = [&paints](Texture texture) {
      texture.paint = [&paints, paint = texture.paint] {
        ++paints;
        return paint();
      };
      return texture;
    };
    const Texture small = counted(Quartered(7, {20, 20})), wide = counted(Quartered(8, {2040, 150})),
                  late = counted(Quartered(9, {2040, 150})), later = counted(Quartered(10, {2040, 150})),
                  large = counted(Quartered(12, {1400, 400}));
    const auto present = [&](std::initializer_list<const Texture*> textures, float x) {
      PresentInARow(ownDisplay, ownList, textures, x, &large);
    };
    present({&small}, 0);
    present({&small, &wide}, 1);
    EXPECT_EQ(paints, 3);
    for (int frame = 0; frame < 130; ++frame) present({&small, &wide}, frame % 2);
    const size_t texturesBefore = ownDisplay.PageTexturesMade();
    present({&small, &wide, &late, &later}, 0);
    // Painting again takes in the small and the wide one, and the part kept of the large one.
    EXPECT_EQ(paints, copies ? 5 : 8);
    EXPECT_EQ(ownDisplay.PageTexturesMade() - texturesBefore, 1u);
    // Drawn again after a frame without them, so that what the shot shows comes from the page as it is now.
    ownList.Clear();
    ownDisplay.Present(ownList, view);
    present({&small, &wide, &late, &later}, 0);
    shot = Shot(ownDisplay, ownList);
    for (const int left : {0, 25, 50, 75}) {
      SCOPED_TRACE(left);
      EXPECT_EQ(At(left + 4, 80), kRed);
      EXPECT_EQ(At(left + 16, 80), kGreen);
      EXPECT_EQ(At(left + 4, 20), kGreen);
    }
    EXPECT_EQ(At(22, 75), kRed);
    EXPECT_EQ(At(22, 25), kGreen);
    EXPECT_EQ(ownList.BatchCount(), 1u);
    for (const char* extension : kCopyExtensions) unsetenv(extension);
  }
}

/// A scene's first frame fills a page from the pixels it keeps, and makes its texture once, however many of
/// its pictures go below the rows.
TEST_F(DisplayTest, GrowsAFillingPageOnceAFrame) {
  const std::array textures{Quartered(7, {2040, 150}), Quartered(8, {2040, 150}), Quartered(9, {2040, 150})};
  for (size_t each = 0; each < textures.size(); ++each) {
    const float left = 30.f * static_cast<float>(each);
    list.AddSprite(SpriteOf(textures[each]), {}, {{left, 0}, {left + 20, 100}}, {});
  }
  Shoot();

  EXPECT_EQ(display.PageTexturesMade(), 1u);
  for (const int left : {0, 30, 60}) {
    SCOPED_TRACE(left);
    EXPECT_EQ(At(left + 4, 80), kRed);
    EXPECT_EQ(At(left + 16, 80), kGreen);
    EXPECT_EQ(At(left + 4, 20), kGreen);
  }
}

/// A picture is kept only in the sizes that were drawn: another is painted when it is first needed.
TEST_F(DisplayTest, PaintsEachSizeOfAPictureWhenItIsFirstDrawn) {
  int paints = 0;
  Texture icon = Quartered(10, {64, 64});
  icon.mipmapped = true;
  icon.paint = [&paints, paint = icon.paint] {
    ++paints;
    return paint();
  };
  const auto present = [&](float size) {
    list.Clear();
    list.AddSprite(SpriteOf(icon), {}, {{0, 0}, {size, size}}, {});
    display.Present(list, view);
  };
  // Whole, a quarter and a half across: each size once.
  const struct {
    float size;
    int paints;
  } steps[] = {{64, 1}, {10, 2}, {20, 3}, {12, 3}, {40, 3}, {10, 3}, {64, 3}};
  for (const auto& step : steps) {
    present(step.size);
    EXPECT_EQ(paints, step.paints) << step.size;
  }
  Shoot();
  EXPECT_EQ(At(20, 50), kRed);
  EXPECT_EQ(At(40, 50), kGreen);
  EXPECT_EQ(At(20, 20), kGreen);
}

/// A large picture of which the window shows only a part keeps only that part, until it shows more; then it
/// is painted once more, whole.
TEST_F(DisplayTest, KeepsThePartOfALargePictureThatTheWindowShows) {
  int paints = 0;
  Texture large = Quartered(11, {1400, 400});
  large.paint = [&paints, paint = large.paint] {
    ++paints;
    return paint();
  };
  // The view shows the middle half of the picture's rows, across its red quarter and the green below.
  const auto present = [&](float left) {
    list.Clear();
    list.AddSprite(SpriteOf(large), {}, {{left, -50}, {left + 350, 150}}, {});
    display.Present(list, view);
  };
  const struct {
    float left;
    uint32_t upper;
    int paints;
  } steps[] = {{0, kRed, 1}, {0, kRed, 1}, {-250, kGreen, 2}, {-100, kRed, 2}, {0, kRed, 2}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.left);
    present(step.left);
    Shoot();
    EXPECT_EQ(At(50, 75), step.upper);
    EXPECT_EQ(At(50, 25), kGreen);
    EXPECT_EQ(At(1, 99), step.upper);
    EXPECT_EQ(paints, step.paints);
  }
}

/// A small part kept of a large picture shares a page with other pictures: neither painting the picture
/// again whole nor letting it go once it is long unseen may take that page from them.
TEST_F(DisplayTest, KeepsThePicturesBesideASmallPartOfALargeOne) {
  const Texture small = Quartered(7, {20, 20}), slid = Quartered(13, {1400, 400}),
                left = Quartered(14, {1400, 400});
  const auto present = [&](const Texture* large, float x, float dot) {
    list.Clear();
    // The view shows less than a third of its width and half its rows.
    if (large) list.AddSprite(SpriteOf(*large), {}, {{x, -50}, {x + 350, 150}}, {});
    list.AddSprite(SpriteOf(small), {}, {{60, 0}, {90, 30}}, {});
    list.AddRect({}, {{dot, 95}, {dot + 2, 97}}, {});
    display.Present(list, view);
  };
  const auto expectSmall = [&] {
    Shoot();
    EXPECT_EQ(At(65, 25), kRed);
    EXPECT_EQ(At(85, 5), kGreen);
  };
  // Slid along, more of it shows, and it is painted again whole.
  present(&slid, 0, 0);
  present(&slid, -250, 1);
  expectSmall();
  // Taken off the screen, it is let go.
  present(&left, 0, 0);
  for (int frame = 0; frame < 200; ++frame) present(nullptr, 0, frame % 2);
  expectSmall();
}

TEST_F(DisplayTest, KeepsAPictureOnScreenThatNoRepaintReaches) {
  int paints = 0;
  const Texture panel{6, {2100, 4}, [&paints] {
                        ++paints;
                        return Bitmap({2100, 4}, kRed);
                      }};
  const auto present = [&](float x) {
    list.Clear();
    list.AddSprite(SpriteOf(panel), {}, {{0, 0}, {40, 100}}, {});
    list.AddRect({}, {{x, 0}, {x + 5, 5}}, {});
    display.Present(list, view);
  };
  for (int frame = 0; frame <= 200; ++frame) present(60 + frame % 2);
  present(20);
  EXPECT_EQ(paints, 1);
  Shoot();
  EXPECT_EQ(At(10, 50), kRed);
}

TEST_F(DisplayTest, DrawsWholeAgainAfterAPictureFailedToPaint) {
  const Texture broken{5, {1, 1}, []() -> Bitmap { throw std::runtime_error("Damaged."); }};
  const auto picture = [&](bool withBroken) {
    list.Clear();
    list.AddRect({}, view, Color::FromRgb(0));
    if (withBroken) list.AddSprite(SpriteOf(broken), {}, {{10, 10}, {30, 30}}, {});
  };
  picture(false);
  display.Present(list, view);
  picture(true);
  EXPECT_THROW(display.Present(list, view), std::runtime_error);
  picture(false);
  Shoot();
  EXPECT_EQ(At(20, 20), kBlack);
}

/// A page that grows by painting its pictures again, where one fails to paint, paints them all again in the
/// next frame, rather than taking what it painted before the failure for all that it held.
TEST_F(DisplayTest, AGrowthCutShortByAFailedPaintingPaintsAgainWhole) {
  for (const char* extension : kCopyExtensions) setenv(extension, "0", 1);
  setenv("SDL_RENDER_DRIVER", "opengl", 1);
  Display ownDisplay{{.size = {100, 100}, .offscreen = true}};
  unsetenv("SDL_RENDER_DRIVER");
  DrawList ownList;
  bool failing = false;
  const Texture flaky{7, {20, 20}, [&failing, paint = Quartered(7, {20, 20}).paint] {
                        if (failing) throw std::runtime_error("Gone.");
                        return paint();
                      }};
  const Texture wide = Quartered(8, {2040, 150}), late = Quartered(9, {2040, 150});
  const auto present = [&](std::initializer_list<const Texture*> textures, float x) {
    PresentInARow(ownDisplay, ownList, textures, x);
  };
  // Long enough for the page to let go of its pixels.
  for (int frame = 0; frame < 130; ++frame) present({&flaky, &wide}, frame % 2);
  failing = true;
  EXPECT_THROW(present({&flaky, &wide, &late}, 0), std::runtime_error);
  failing = false;
  present({&flaky, &wide, &late}, 1);
  shot = Shot(ownDisplay, ownList);
  for (const int left : {0, 25, 50}) {
    SCOPED_TRACE(left);
    EXPECT_EQ(At(left + 4, 80), kRed);
    EXPECT_EQ(At(left + 16, 80), kGreen);
    EXPECT_EQ(At(left + 4, 20), kGreen);
  }
  for (const char* extension : kCopyExtensions) unsetenv(extension);
}

/// A large picture that cannot be given a page when more of it shows is stored again when it is next drawn,
/// rather than drawn from the page that its part was let go with.
TEST_F(DisplayTest, APictureWhosePageCannotBeMadeIsStoredAgainWhenNextDrawn) {
  // Wider than the textures of any renderer, though a small part of it is not.
  const Texture huge = Quartered(15, {1 << 17, 4});
  const auto present = [&](float right) {
    list.Clear();
    list.AddSprite(SpriteOf(huge), {}, {{0, 0}, {right, 100}}, {});
    display.Present(list, view);
  };
  present(3000);
  EXPECT_THROW(present(110), std::exception);
  present(3000);
  Shoot();
  EXPECT_EQ(At(50, 75), kRed);
  EXPECT_EQ(At(50, 25), kGreen);
}

/// Each step moves, adds, removes or turns a few shapes over a picture that stays, in areas apart; what the
/// window keeps of the last picture must end as a picture drawn whole.
TEST_F(DisplayTest, RedrawsChangedPartsAsIfWhole) {
  const Texture texture = Quartered(3, {20, 20});
  const auto picture = [&](DrawList& into, int step) {
    into.Clear();
    into.AddSprite(SpriteOf(texture), {}, view, {});
    // These stay. One lies where nothing changes, and the other shows through where something does.
    into.AddRect({}, {{2, 80}, {20, 98}}, Color::FromRgb(0x2040ff));
    into.AddRect({}, {{0, 0}, {60, 14}}, Color::FromRgb(0x2040ff).WithAlpha(0.5f));
    for (int square = 0; square < step / 2 % 3; ++square) {
      const Vec2 corner(7.f * step + 20.f * square, 60.f - 9.f * square);
      into.AddRect({}, {corner, corner + 12.f}, Color::FromRgb(0x2040ff).WithAlpha(0.7f));
    }
    into.AddRect({}, {{3.f * step, 3}, {3.f * step + 5, 8}}, Color::FromRgb(0xffffff));
    // Turning, so that its triangles are cut slantwise where an area ends.
    into.AddSprite(SpriteOf(texture), Transform::From({80, 80}, 17.f * step, Vec2(1)), {{-12, -9}, {12, 9}},
                   Color::FromRgb(0xffffff).WithAlpha(0.8f));
  };
  Display whole{{.size = {100, 100}, .offscreen = true}};
  DrawList fresh;
  for (int step = 0; step < 7; ++step) {
    picture(list, step);
    display.Present(list, view);
  }
  Shoot();
  const Bitmap kept = shot;
  picture(fresh, 6);
  const Bitmap drawnWhole = Shot(whole, fresh);

  ASSERT_EQ(kept.size, drawnWhole.size);
  for (int y = 0; y < kept.size.y; ++y) {
    ASSERT_TRUE(std::equal(kept.Row(y), kept.Row(y) + kept.size.x, drawnWhole.Row(y))) << "row " << y;
  }
}

}  // namespace
}  // namespace Ostrel
