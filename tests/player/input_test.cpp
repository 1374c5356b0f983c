// The game pad and the keyboard feeding the pad state.

#include "player_world.h"

using Input = PlayerWorld;

TEST(DigitalDirection, EightWaysAndNone) {
  const struct {
    float h, v;
    bool some;
    float x, y;
  } cases[] = {
      {0, 1, true, 0, 1},
      {1, 1, true, 0.7071068f, 0.7071068f},
      {1, 0, true, 0.9998477f, -0.0174524f},  // a degree below the horizontal, as it always was
      {1, -1, true, 0.7071068f, -0.7071068f},
      {0, -1, true, 0, -1},
      {-1, -1, true, -0.7071068f, -0.7071068f},
      {-1, 0, true, -1, 0},
      {-1, 1, true, -0.7071068f, 0.7071068f},
      {0.1f, -0.1f, false, 0, 0},  // within the dead zone either way
  };
  for (const auto& c : cases) {
    engine::Vec2 axes{0};
    EXPECT_EQ(TPSPlayer::DigitalDirection(c.h, c.v, axes), c.some) << c.h << "," << c.v;
    EXPECT_FLOAT_EQ(axes.x, c.x);
    EXPECT_FLOAT_EQ(axes.y, c.y);
  }
}

TEST_F(Input, ADigitalDirectionBeatsTheStickAndIsHalvedUnlessDashing) {
  input->SetAxis("win_LeftX", 0.9f);
  input->SetAxis("win_Vertical", 1);
  Run(0.05f);
  EXPECT_FLOAT_EQ(Pad::m_InputX, 0);
  EXPECT_FLOAT_EQ(Pad::m_InputY, 0.5f);
  input->SetButton("win_L", true);
  Run(0.05f);
  EXPECT_FLOAT_EQ(Pad::m_InputY, 1);
  player->OffDash();  // the on-screen dash let go while L is still held
  Run(0.05f);
  EXPECT_FLOAT_EQ(Pad::m_InputY, 1);
  input->SetButton("win_L", false);
  Run(0.05f);
  EXPECT_FLOAT_EQ(Pad::m_InputY, 0.5f);
}

TEST_F(Input, AnIdlePadLeavesTheTouchSticksAlone) {
  Pad::Move({0.5f, 0.5f});
  input->SetAxis("win_LeftX", 0.05f);  // a worn stick near rest
  Run(0.1f);
  EXPECT_FLOAT_EQ(Pad::m_InputX, 0.5f);

  input->SetAxis("win_LeftX", 0.8f);
  Run(0.05f);
  EXPECT_FLOAT_EQ(Pad::m_InputX, 0.8f);
  input->SetAxis("win_LeftX", 0);
  Run(1 / 60.f);
  EXPECT_FLOAT_EQ(Pad::m_InputX, 0);  // let go: zeroed once
  Pad::Move({0.3f, 0});
  Run(0.1f);
  EXPECT_FLOAT_EQ(Pad::m_InputX, 0.3f);  // and the touch stick is heard again
}

TEST_F(Input, TheCameraStickIsInvertedVertically) {
  input->SetAxis("win_RightX", 0.5f);
  input->SetAxis("win_RightY", 0.5f);
  Run(0.05f);
  EXPECT_FLOAT_EQ(Pad::m_RotationX, 0.5f);
  EXPECT_FLOAT_EQ(Pad::m_RotationY, -0.5f);
}

TEST_F(Input, HeldButtonsFollowThePad) {
  input->SetButton("win_Y", true);
  Run(0.05f);
  EXPECT_TRUE(Pad::bPressY);
  input->SetButton("win_Y", false);
  Run(0.05f);
  EXPECT_FALSE(Pad::bPressY);
}
