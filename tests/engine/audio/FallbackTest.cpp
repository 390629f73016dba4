/*
 * Checks that a machine without a sound device still gets a working AudioSystem, whose sources
 * start and end as usual.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "TestClips.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

using namespace holm;
using namespace holm::test;

TEST(AudioFallback, NoDeviceMeansTheNullBackendAndOneLogLine) {
  // No OpenAL driver by this name exists, so no device can open.
  setenv("ALSOFT_DRIVERS", "holm-no-such-driver", 1);
  Engine engine;
  LogCapture log;
  // The backend is chosen in this constructor, so the driver variable must be set before it.
  AudioSystem audio;
  engine.AddSystem(&audio);
  EXPECT_STREQ(audio.backend().name(), "null");
  ASSERT_EQ(log.Lines().size(), 1u);
  EXPECT_TRUE(log.Contains("running without sound"));

  auto* source = GameObject::Create("s")->AddComponent<AudioSource>();
  source->SetClip(ToneClip(0.5));
  source->Play();
  // The half-second clip still plays after 20 frames and is over after 40.
  engine.RunFrames(20);
  EXPECT_TRUE(source->isPlaying());
  engine.RunFrames(20);
  EXPECT_FALSE(source->isPlaying());
}
