// Closest-point queries on a long traffic loop and the rebuild of a full road's paths.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/path/VertexPath.h"

using namespace holm;

namespace {

// The reference line of a road of `pieces` pieces: straights of 20, 40 or 80 units and curves of
// 45 degrees at radius 40 or 90 degrees at radius 30, with a point every 5 to 10 units on curves.
std::vector<Vec3> RoadLine(int pieces, unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<Vec3> points{{0, 0, 0}};
  Vec3 position(0.f);
  float heading = 0.f;  // radians, 0 = +z
  auto forward = [&heading] { return Vec3(std::sin(heading), 0.f, std::cos(heading)); };
  for (int p = 0; p < pieces; ++p) {
    const int kind = static_cast<int>(rng() % 6);
    if (kind < 3) {
      position += forward() * (kind == 0 ? 20.f : kind == 1 ? 40.f : 80.f);
      points.push_back(position);
      continue;
    }
    const bool sharp = kind == 5;
    const float turn = (sharp ? kPi / 2 : kPi / 4) * (rng() % 2 ? 1.f : -1.f);
    const float radius = sharp ? 30.f : 40.f;
    const int steps = sharp ? 6 : 4;
    for (int s = 0; s < steps; ++s) {
      const float step = turn / steps;
      const float chord = 2.f * radius * std::sin(std::abs(step) / 2.f);
      heading += step / 2.f;
      position += forward() * chord;
      heading += step / 2.f;
      points.push_back(position);
    }
  }
  return points;
}

// A traffic loop: out along the road on the right, back on the left.
std::vector<Vec3> TrafficLoop(const std::vector<Vec3>& line, float offset) {
  std::vector<Vec3> loop;
  const int n = static_cast<int>(line.size());
  auto right = [&line, n](int i) {
    const Vec3 along = line[std::min(i + 1, n - 1)] - line[std::max(i - 1, 0)];
    return glm::normalize(glm::cross(Math::Up, along));
  };
  for (int i = 0; i < n; ++i) loop.push_back(line[i] + right(i) * offset);
  for (int i = n - 2; i >= 1; --i) loop.push_back(line[i] - right(i) * offset);
  return loop;
}

BezierPath Closed(std::vector<Vec3> points) {
  BezierPath path(std::move(points), true);
  path.SetGlobalNormalsAngle(90.f);
  return path;
}

std::vector<Vec3> QueriesNear(const VertexPath& path, float spread, int count) {
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> along(0.f, path.length());
  std::uniform_real_distribution<float> offset(-spread, spread);
  std::vector<Vec3> queries;
  for (int i = 0; i < count; ++i)
    queries.push_back(path.GetPointAtDistance(along(rng)) + Vec3(offset(rng), 1.f, offset(rng)));
  return queries;
}

const VertexPath& LongLoop() {
  // 60 pieces out and back, sampled so that the loop holds about 5,000 vertices.
  static const VertexPath path = [] {
    const BezierPath bezier = Closed(TrafficLoop(RoadLine(60, 3), 6.7f));
    const float length = VertexPath(bezier).length();
    return VertexPath(bezier, Mat4(1.f), length / 5000.f);
  }();
  return path;
}

void RunClosest(benchmark::State& state, float spread) {
  const VertexPath& path = LongLoop();
  const std::vector<Vec3> queries = QueriesNear(path, spread, 4096);
  size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(path.GetClosestDistanceAlongPath(queries[i]));
    i = (i + 1) & 4095;
  }
  state.counters["vertices"] = path.NumPoints();
}

// A car on or beside the road.
void BM_ClosestDistanceNearRoad(benchmark::State& state) { RunClosest(state, 15.f); }
// Objects well off the road (buildings, far probes).
void BM_ClosestDistanceFarFromRoad(benchmark::State& state) { RunClosest(state, 200.f); }

void BM_RebuildRoadPath(benchmark::State& state) {
  const std::vector<Vec3> line = RoadLine(60, 3);
  const Mat4 placed = Math::TRS({5, 0, 5}, Math::Euler(0, 30, 0), Vec3(1.f));
  for (auto _ : state) {
    const VertexPath path(Closed(line), placed);
    benchmark::DoNotOptimize(path.length());
  }
  state.counters["anchors"] = static_cast<double>(line.size());
  state.counters["vertices"] = VertexPath(Closed(line), placed).NumPoints();
}

void BM_RebuildTrafficLoop(benchmark::State& state) {
  const std::vector<Vec3> loop = TrafficLoop(RoadLine(60, 3), 6.7f);
  for (auto _ : state) {
    const VertexPath path(Closed(loop));
    benchmark::DoNotOptimize(path.length());
  }
  state.counters["anchors"] = static_cast<double>(loop.size());
  state.counters["vertices"] = VertexPath(Closed(loop)).NumPoints();
}

BENCHMARK(BM_ClosestDistanceNearRoad)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_ClosestDistanceFarFromRoad)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RebuildRoadPath)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);
BENCHMARK(BM_RebuildTrafficLoop)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
