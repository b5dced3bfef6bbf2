#include "station_bench.h"

#include "allocation_trace.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <fstream>
#include <map>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "desktop/launch.h"
#include "desktop/launchers.h"
#include "engine/camera/virtual_camera.h"
#include "engine/content/content.h"
#include "engine/navigation/navigation_agent.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "game/world/buildings/buildings_controller.h"
#include "game/world/characters/appearance.h"
#include "game/world/characters/character.h"
#include "game/world/characters/character_spawner.h"
#include "game/world/idle_game_manager.h"
#include "platform/clock.h"
#include "support/engine/offscreen.h"
#include "support/platform/temporary_folder.h"

// The real station, with its own content, on a simulated clock and without a renderer unless one is asked for.
namespace Bench {
namespace {

using namespace Game;

std::atomic<long long> allocations = 0;

constexpr double frameSeconds = 1.0 / 60;
constexpr const char* crowdName = "BareCrowdStep";
constexpr const char* stationName = "StationFrame";

double CpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
}

/// The process's own memory that is resident: its heap and stacks, without the pages of the program and its libraries,
/// which the system may drop and read again at any time and so would make the growth wander.
double OwnResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("RssAnon:")) return std::atof(line.c_str() + 8) / 1024.0;
    }
    throw std::runtime_error("The process's resident memory cannot be read");
}

/// Of this thread alone, so that the time others take the core from a frame is not counted in it.
double ThreadCpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) * 1e-6;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024.0;
}

/// A new game on its own data folder. Any caught error ends the program: a figure of a broken station means nothing.
class Station {
public:
    Station() {
        launch.emplace(
            Desktop::Settings{.contentFolder = Desktop::Settings::DefaultContentFolder(), .dataFolder = folder.Path()},
            clock, std::make_shared<Desktop::RecordingLauncher>());
        launch->Start();
    }
    ~Station() {
        Character::Shutdown();
        launch.reset();
    }

    /// Runs frames until the station is set up and takes input.
    void RunUntilPlayable() {
        for (int frame = 0; frame < 6000 && !(game && station && station->GameManager()); ++frame) {
            RunFrame(frameSeconds);
            game = Engine::FindComponent<IdleGameManager>();
            station = Engine::FindComponent<BuildingsController>();
        }
        if (!game || !station || !station->GameManager()) throw std::runtime_error("The station never became playable");
    }
    /// Every area open and upgraded, as late in a game as it gets.
    void Complete() {
        game->SetUnlockAllAreas(true);
        game->SetUpgradeAllAreas(true);
        Run(5, 0.05);
    }
    /// Lands more recruits on the helipad until there are that many.
    void FillTo(int recruits) {
        game->SetMaxSoldiers(recruits);
        if (!prefab) {
            prefab = Engine::Slot<Engine::Content>().Load<Character>("world/recruits/recruit");
            looks = Engine::Slot<Engine::Content>().Load<CharacterAppearanceData>("world/recruits/looks");
            drop = Engine::FindComponent<CharacterSpawner>();
        }
        while (Character::NumberOfActiveCharacters() < recruits) {
            const Transform& point = drop->GetTransform();
            CharacterSpawner::Spawn(prefab, point.Position(), point.Rotation(), *station, looks->GetRandomCharacter(),
                                    looks->ErrorOutfit(), nullptr, nullptr, Json());
        }
    }
    void RunFrame(double seconds) {
        clock->Advance(seconds);
        launch->GetRuntime().RunFrame();
    }
    void Run(double seconds, double step) {
        for (double time = 0; time < seconds; time += step) RunFrame(step);
    }

    Base::CaughtErrorListener listener{[](std::string_view where, std::exception_ptr error) {
        fmt::print(stderr, "{}: {}\n", where, Base::MessageOf(error));
        std::exit(EXIT_FAILURE);
    }};
    Testing::TemporaryFolder folder;
    std::shared_ptr<Platform::SimulatedClock> clock = std::make_shared<Platform::SimulatedClock>();
    std::optional<Desktop::Launch> launch;
    Ref<IdleGameManager> game;
    Ref<BuildingsController> station;

private:
    Shared<Character> prefab;
    Shared<CharacterAppearanceData> looks;
    Ref<CharacterSpawner> drop;
};

struct Figures {
    double startCpuSeconds = 0;
    /// Of each run of the 500-recruit frames, CPU and wall time.
    std::vector<std::vector<double>> frameMilliseconds;
    std::vector<std::vector<double>> frameWallMilliseconds;
    long long frameAllocations = 0;
    double peakMegabytes = 0;
    double newGameMegabytes = 0;
    double firstHourMegabytes = 0;
    double lastHourMegabytes = 0;
    int drawCalls = 0;
    double hours = 8;
} figures;

void MeasureStart() {
    const double before = CpuSeconds();
    Station station;
    station.RunUntilPlayable();
    figures.startCpuSeconds = CpuSeconds() - before;
    // The first thing the process does, so its peak so far is that of a new game.
    figures.newGameMegabytes = PeakResidentMegabytes();
}

int WalkingRecruits() {
    return static_cast<int>(std::ranges::count_if(Character::AllCharacters(), [](const Ref<Character>& recruit) {
        return recruit && glm::length(recruit->Agent().Velocity()) > 0.1f;
    }));
}

/// One frame of the complete station, recruits kept at the count; only the 500 keep their frame times. The walking
/// recruits are counted every seventh frame, outside the timing.
void StationFrame(benchmark::State& state) {
    const int recruits = static_cast<int>(state.range(0));
    Station station;
    station.RunUntilPlayable();
    station.Complete();
    station.FillTo(recruits);
    station.Run(5, frameSeconds);
    const bool keeps = recruits == 500;
    if (keeps) {
        figures.frameMilliseconds.emplace_back();
        figures.frameWallMilliseconds.emplace_back();
    }
    const long long allocationsBefore = allocations;
    long long walking = 0, countings = 0, frame = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = ThreadCpuMilliseconds();
        station.RunFrame(frameSeconds);
        if (keeps) {
            figures.frameMilliseconds.back().push_back(ThreadCpuMilliseconds() - cpuStart);
            figures.frameWallMilliseconds.back().push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
        const bool counts = ++frame % 7 == 0;
        if (counts || Character::NumberOfActiveCharacters() < recruits) {
            state.PauseTiming();
            if (counts) {
                walking += WalkingRecruits();
                ++countings;
            }
            station.FillTo(recruits);
            state.ResumeTiming();
        }
    }
    if (keeps) {
        figures.frameAllocations = (allocations - allocationsBefore) / std::max<long long>(1, state.iterations());
        // After the first, as later runs would add what the ones before them left to the peak.
        if (figures.peakMegabytes == 0) figures.peakMegabytes = PeakResidentMegabytes();
    }
    state.counters["recruits"] = Character::NumberOfActiveCharacters();
    state.counters["walking"] = double(walking) / double(std::max(1LL, countings));
}
// Each game is the same game, frame for frame, so what other processes add to a run is taken out by keeping the least
// of five, frame by frame.
BENCHMARK(StationFrame)->Arg(500)->Arg(125)->Unit(benchmark::kMillisecond)->Iterations(1200)->Repetitions(5);

/// The station as the game keeps it, at 10 frames a second, from its first hour to its last.
void MeasureGrowth() {
    Station station;
    station.RunUntilPlayable();
    station.Complete();
    station.Run(3600, 0.1);
    figures.firstHourMegabytes = OwnResidentMegabytes();
    station.Run(3600 * (figures.hours - 1), 0.1);
    figures.lastHourMegabytes = OwnResidentMegabytes();
}

/// The whole station drawn once, with the display and 500 recruits.
void MeasureDrawCalls() {
    Station station;
    station.RunUntilPlayable();
    station.Complete();
    station.FillTo(500);
    Testing::Offscreen screen(540, 960);
    // Wider than a pinch may go, so that every area is in the picture.
    const Ref<Engine::FollowZoom> zoom = Engine::FindComponent<Engine::FollowZoom>();
    zoom->maximumFieldOfView = 110;
    zoom->width = 1e4f;
    zoom->damping = 0;
    station.Run(3, frameSeconds);
    screen.Draw();
    figures.drawCalls = screen.Statistics().drawCalls;
    if (const char* file = std::getenv("STATIONHOUSE_BENCH_SCREENSHOT")) screen.Screenshot(file);
}

/// Keeps the CPU time of each benchmark, per iteration in milliseconds and the least of its repetitions, and the
/// walking recruits of each station.
class Recorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration) continue;
            const auto& name = run.run_name;
            const std::string key = name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
            double& least = times.try_emplace(key, run.GetAdjustedCPUTime()).first->second;
            least = std::min(least, run.GetAdjustedCPUTime());
            if (const auto found = run.counters.find("walking"); found != run.counters.end())
                walking[key] = found->second.value;
        }
    }
    /// By the function's name and its arguments, as in "StationFrame/500".
    std::map<std::string, double> times;
    std::map<std::string, double> walking;
};

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    std::ranges::sort(values);
    return values[std::min(values.size() - 1, static_cast<size_t>(fraction * double(values.size())))];
}

/// Frame by frame, the least time over the runs.
std::vector<double> LeastOfEach(const std::vector<std::vector<double>>& runs) {
    std::vector<double> least;
    for (const std::vector<double>& run : runs) {
        if (least.empty()) least = run;
        for (size_t frame = 0; frame < std::min(least.size(), run.size()); ++frame)
            least[frame] = std::min(least[frame], run[frame]);
    }
    return least;
}

double Mean(const std::vector<double>& values) {
    double sum = 0;
    for (double value : values) sum += value;
    return values.empty() ? 0 : sum / double(values.size());
}

void Print(std::string_view name, double value) { fmt::print("{}: {:.4g}\n", name, value); }

/// The times within each frame at which the engine's phases end, to see what makes a frame slow.
class FrameSplits : public Tracked {
public:
    static constexpr std::array phases{Engine::FramePhase::Input,      Engine::FramePhase::Pointer,
                                       Engine::FramePhase::Navigation, Engine::FramePhase::Animation,
                                       Engine::FramePhase::Particles,  Engine::FramePhase::CameraRig,
                                       Engine::FramePhase::Audio,      Engine::FramePhase::Layout,
                                       Engine::FramePhase::Draw,       Engine::FramePhase::Overlay};
    /// What runs before each phase ends, since the one before it (see `Runtime::RunFrame`); the last is after all.
    static constexpr std::array<const char*, phases.size() + 1> names{"pump, input",
                                                                      "starts, pointer",
                                                                      "fixed steps, frame hooks, routines, navigation",
                                                                      "animation",
                                                                      "particles",
                                                                      "late hooks, camera rig",
                                                                      "audio",
                                                                      "layout",
                                                                      "draw",
                                                                      "overlay",
                                                                      "end routines, destruction, release"};
    using Split = std::array<double, names.size()>;

    FrameSplits() {
        for (size_t index = 0; index < phases.size(); ++index) {
            Engine::Runtime::Current().Phase(phases[index]).Add(this, [this, index] { marks[index] = Now(); });
        }
    }
    void Run(Station& station) {
        const double start = Now();
        station.RunFrame(frameSeconds);
        const double end = Now();
        Split split{};
        double last = start;
        for (size_t index = 0; index < phases.size(); ++index) {
            split[index] = marks[index] - last;
            last = marks[index];
        }
        split.back() = end - last;
        splits.push_back(split);
    }
    void PrintSlowest(std::FILE* out, size_t count) const {
        std::vector<size_t> order(splits.size());
        for (size_t index = 0; index < order.size(); ++index) order[index] = index;
        const auto total = [this](size_t frame) {
            double sum = 0;
            for (double part : splits[frame]) sum += part;
            return sum;
        };
        std::ranges::sort(order, std::greater(), total);
        Split mean{}, slow{};
        for (const Split& split : splits) {
            for (size_t index = 0; index < mean.size(); ++index) mean[index] += split[index] / double(splits.size());
        }
        count = std::min(count, order.size());
        for (size_t rank = 0; rank < count; ++rank) {
            for (size_t index = 0; index < slow.size(); ++index)
                slow[index] += splits[order[rank]][index] / double(count);
        }
        fmt::print(out, "\nWhere a frame goes, in ms: the mean of {} frames, and of the slowest {}\n", splits.size(),
                   count);
        for (size_t index = 0; index < names.size(); ++index) {
            fmt::print(out, "{:8.3f} {:8.3f}  {}\n", mean[index], slow[index], names[index]);
        }
        fmt::print(out, "\nThe slowest frames, in ms, with their two largest parts:\n");
        for (size_t rank = 0; rank < count; ++rank) {
            const Split& split = splits[order[rank]];
            std::array<size_t, names.size()> parts{};
            for (size_t index = 0; index < parts.size(); ++index) parts[index] = index;
            std::ranges::sort(parts, std::greater(), [&](size_t index) { return split[index]; });
            fmt::print(out, "frame {:5}: {:6.3f}  {:6.3f} {}; {:6.3f} {}\n", order[rank], total(order[rank]),
                       split[parts[0]], names[parts[0]], split[parts[1]], names[parts[1]]);
        }
    }

private:
    static double Now() {
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
    std::array<double, phases.size()> marks{};
    std::vector<Split> splits;
};

/// `--where=N`: N of the 500-recruit frames, timed by phase, then N more telling where their allocations come from.
/// Recording the allocations slows them, so the two are apart.
int PrintWhere(int frames) {
    Station station;
    station.RunUntilPlayable();
    station.Complete();
    station.FillTo(500);
    station.Run(5, frameSeconds);
    const auto runFrame = [&](const auto& run) {
        run();
        if (Character::NumberOfActiveCharacters() < 500) {
            AllocationTrace::Stop();
            station.FillTo(500);
        }
    };
    FrameSplits splits;
    for (int frame = 0; frame < frames; ++frame) runFrame([&] { splits.Run(station); });
    splits.PrintSlowest(stdout, std::max(1, frames / 100));

    fmt::print("\n");
    AllocationTrace::Start(size_t(frames) * 400);
    for (int frame = 0; frame < frames; ++frame) {
        runFrame([&] { station.RunFrame(frameSeconds); });
        AllocationTrace::Resume();
    }
    AllocationTrace::Print(stdout, 25, frames);
    return EXIT_SUCCESS;
}

}

void CountAllocation() {
    allocations.fetch_add(1, std::memory_order_relaxed);
    AllocationTrace::Record();
}

int Main(int count, char** arguments) {
    // `--hours=N` shortens the watch over memory and `--where=N` looks into N frames instead of measuring;
    // everything else is the benchmark library's. The repetitions of the two stations take turns, so that both see
    // the same load of a busy machine.
    std::string interleaving = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> kept{arguments[0], interleaving.data()};
    int whereFrames = 0;
    for (int index = 1; index < count; ++index) {
        const std::string_view argument = arguments[index];
        if (argument.starts_with("--hours="))
            figures.hours = std::max(1.0, std::atof(arguments[index] + 8));
        else if (argument.starts_with("--where="))
            whereFrames = std::max(1, std::atoi(arguments[index] + 8));
        else
            kept.push_back(arguments[index]);
    }
    if (whereFrames > 0) return PrintWhere(whereFrames);
    int keptCount = static_cast<int>(kept.size());
    benchmark::Initialize(&keptCount, kept.data());
    if (benchmark::ReportUnrecognizedArguments(keptCount, kept.data())) return EXIT_FAILURE;

    MeasureStart();
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);
    const double crowd = recorder.times[crowdName];
    const double frame500 = recorder.times[fmt::format("{}/500", stationName)];
    const double frame125 = recorder.times[fmt::format("{}/125", stationName)];
    const double walking500 = recorder.walking[fmt::format("{}/500", stationName)];
    const double walking125 = recorder.walking[fmt::format("{}/125", stationName)];
    if (crowd <= 0 || frame500 <= 0 || frame125 <= 0 || walking500 <= 0 || walking125 <= 0) {
        fmt::print(stderr, "Run the crowd and both station benchmarks for the figures\n");
        return EXIT_FAILURE;
    }
    MeasureGrowth();
    MeasureDrawCalls();

    fmt::print("\n");
    Print("frame_vs_crowd", frame500 / crowd);
    Print("frame_500_vs_125", frame500 / frame125);
    Print("frame_per_walker_500_vs_125", (frame500 / walking500) / (frame125 / walking125));
    Print("draw_calls", figures.drawCalls);
    Print("start_vs_crowd", figures.startCpuSeconds * 1000 / crowd);
    Print("memory_mb", figures.peakMegabytes);
    Print("new_game_mb", figures.newGameMegabytes);
    Print("memory_growth_percent",
          (figures.lastHourMegabytes - figures.firstHourMegabytes) / figures.firstHourMegabytes * 100);
    const std::vector<double> frames = LeastOfEach(figures.frameMilliseconds);
    const double p99 = Percentile(frames, 0.99);
    Print("frame_p99_ms", p99);
    Print("frame_p99_vs_mean", p99 / Mean(frames));
    Print("frame_p99_wall_ms", Percentile(LeastOfEach(figures.frameWallMilliseconds), 0.99));
    Print("allocations_per_frame", double(figures.frameAllocations));
    return EXIT_SUCCESS;
}

}
