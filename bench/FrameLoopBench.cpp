// The runtime's frame: 10,000 shown objects with an update, 10,000 routines on game-time waits of
// 0.1-2 s, and 5,000 running tweens. Reports ns per object per frame.
#include <benchmark/benchmark.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Tween.h"

namespace {

class Mover : public engine::Cloneable<Mover> {
public:
  float speed = 1;
  void Update() override {
    engine::Vec3 p = transform().localPosition();
    p.x += speed * static_cast<float>(engine::Time::deltaTime());
    // Speeds set below are positive, so only the right edge needs a check; the overshoot past 10
    // is dropped.
    if (p.x > 10) p.x = -10;
    transform().SetLocalPosition(p);
  }
};

// Never returns, so the number of sleeping routines stays constant. Both references live on in the
// coroutine frame and must stay valid for as long as it can be resumed.
engine::Routine Waiter(engine::Random& rng, int& wakeups) {
  for (;;) {
    co_await engine::WaitSeconds(rng.Range(0.1, 2.0));
    ++wakeups;
  }
}

void BM_FrameLoop(benchmark::State& state) {
  const int objects = static_cast<int>(state.range(0));
  engine::Runtime rt(42);
  int wakeups = 0;
  std::vector<engine::GameObject*> all;
  rt.BeginBuild();
  for (int i = 0; i < objects; ++i) {
    auto& go = rt.CreateObject("o");
    go.AddComponent<Mover>().speed = rt.random().Range(0.5f, 2.0f);
    all.push_back(&go);
  }
  rt.EndBuild();
  for (int i = 0; i < objects; ++i) all[i]->GetComponent<Mover>()->StartRoutine(Waiter(rt.random(), wakeups));
  for (int i = 0; i < objects / 2; ++i) {
    // Endless loops keep all objects / 2 tweens running through every timed frame.
    engine::tween::Scale(*all[i], 1.5f, rt.random().Range(0.5, 2.0)).SetLoops(-1, engine::LoopType::Yoyo);
  }
  rt.Step();  // starts
  for (auto _ : state) rt.Step(1.0 / 60);
  // Rate plus invert gives seconds / (objects × frames): a 1 ms frame with 10,000 objects reads as
  // 100 ns.
  state.counters["ns_per_object"] = benchmark::Counter(static_cast<double>(objects) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  // The extra 1 is the untimed first step. Waits average 1.05 s, so expect roughly 10,000 / (1.05
  // × 60), about 159.
  state.counters["wakeups_per_frame"] = static_cast<double>(wakeups) / static_cast<double>(state.iterations() + 1);
}
BENCHMARK(BM_FrameLoop)->Arg(10000)->Unit(benchmark::kMicrosecond);

// N routines asleep on long waits and none due: a frame's routine cost must not grow with N.
void BM_IdleRoutines(benchmark::State& state) {
  engine::Runtime rt(7);
  auto& host = rt.CreateObject("host").AddComponent<Mover>();
  int wakeups = 0;
  auto sleeper = [](int& w) -> engine::Routine {
    // At 1/60 s per step this takes 60 billion steps, so no sleeper wakes during a run.
    co_await engine::WaitSeconds(1e9);
    ++w;
  };
  for (int64_t i = 0; i < state.range(0); ++i) host.StartRoutine(sleeper(wakeups));
  rt.Step();
  for (auto _ : state) rt.Step(1.0 / 60);
  benchmark::DoNotOptimize(wakeups);
}
// Similar times at both sizes mean sleeping routines add no per-frame cost.
BENCHMARK(BM_IdleRoutines)->Arg(1000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace
