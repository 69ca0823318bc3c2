/*
 * Opens a real SDL window on the dummy video driver and feeds it events through SDL's own queue,
 * so the path from desktop event to Player, Screen and Mouse is run as a whole. Send and
 * SDL_PushEvent only queue an event; the Step after them lets the player act on it, and the checks
 * follow that Step.
 */
#include <SDL2/SDL.h>

#include "engine/input/mouse.h"
#include "engine/render/drawing.h"
#include "engine/system/device.h"
#include "support/player_test_base.h"

namespace engine {
namespace {

// A window on SDL's display without a screen, which takes windows and events as a desktop does.
class WindowTest : public support::PlayerTest {
 protected:
  void SetUp() override {
    // SDL picks its driver when video starts, so the hint comes before the player is set up. The
    // override priority makes it win over an SDL_VIDEODRIVER from the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
    PlayerTest::SetUp();
  }

  void TearDown() override {
    PlayerTest::TearDown();
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }

  static void Send(Uint8 windowEvent) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = windowEvent;
    SDL_PushEvent(&event);
  }
};

TEST_F(WindowTest, TheDesktopsEventsReachThePlayerAsTheDevicesWould) {
  ASSERT_TRUE(Slot<Drawing>().OpenWindow("test"));
  const Screen& screen = Slot<Screen>();
  EXPECT_LE(screen.height, 1465) << "the window fits the desktop";
  EXPECT_NEAR(static_cast<float>(screen.width) / static_cast<float>(screen.height), 720.0F / 1465, 0.01F);

  Send(SDL_WINDOWEVENT_FOCUS_LOST);
  Send(SDL_WINDOWEVENT_MINIMIZED);
  Step();
  EXPECT_FALSE(player().focused());
  EXPECT_TRUE(player().paused());
  Send(SDL_WINDOWEVENT_RESTORED);
  Send(SDL_WINDOWEVENT_FOCUS_GAINED);
  SDL_Event press{};
  press.type = SDL_MOUSEBUTTONDOWN;
  // The last two fields are x and y from the window's top left, so y 20 becomes height - 20 for
  // Mouse.
  press.button = {SDL_MOUSEBUTTONDOWN, 0, 0, 0, SDL_BUTTON_LEFT, SDL_PRESSED, 1, 0, 10, 20};
  SDL_PushEvent(&press);
  Step();
  EXPECT_TRUE(player().focused());
  EXPECT_FALSE(player().paused());
  EXPECT_TRUE(Slot<Mouse>().WentDown(0));
  EXPECT_EQ(Slot<Mouse>().position(), Vector2(10, static_cast<float>(screen.height - 20))) << "y counts from below";

  Send(SDL_WINDOWEVENT_CLOSE);
  Step();
  EXPECT_TRUE(player().quitRequested());
}

}  // namespace
}  // namespace engine
