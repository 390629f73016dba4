/*
 * Waits for game time to reach the next due second, then sums the drivers found in the current
 * world into one log line.
 */
#include "DemoReporter.h"

#include "DemoDriver.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/World.h"

namespace holm {

void DemoReporter::Update() {
  if (Time::time() + 1e-6 < _nextReport) return;
  // Stepping from the due time, not the current one, keeps late frames from shifting later
  // reports.
  _nextReport += 1.0;
  float distance = 0.f;
  int laps = 0;
  const auto drivers = World::Current().FindObjectsOfType<DemoDriver>();
  for (const DemoDriver* d : drivers) {
    distance += d->distance();
    laps += d->laps();
  }
  Log::Info("Demo: {:.0f} s, frame {}, {} cars, {:.1f} m driven, {} laps", Time::time(), Time::frameCount(),
            drivers.size(), distance, laps);
}

}  // namespace holm
