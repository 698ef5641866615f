// Speed of big listings: reading a generated dump of n files, filling the file grid
// with one chapter, and sorting it by a column of each key kind. Warm cases repeat
// the work in one process; cold cases do it in a fresh process each time, as a
// listing right after the program started, and report the memory it took.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <stdexcept>

#include "quib/listing/allocator_setting.h"
#include "quib/listing/bench/fresh_process.h"
#include "quib/listing/dump_file.h"
#include "quib/listing/file_grid.h"
#include "quib/listing/tests/file_grid_shape.h"

namespace {

long long Pick(std::mt19937& random, long long lowest, long long highest) {
    return std::uniform_int_distribution<long long>(lowest, highest)(random);
}

AnsiString DateTimeText(std::mt19937& random) {
    char text[32];
    std::snprintf(text, sizeof text, "%04lld-%02lld-%02lld %02lld:%02lld:%02lld", Pick(random, 1990, 2025),
                  Pick(random, 1, 12), Pick(random, 1, 28), Pick(random, 0, 23), Pick(random, 0, 59),
                  Pick(random, 0, 59));
    return text;
}

// A dump as the archiver writes it: the archive, two chapters, n files in the first.
void WriteDump(const std::filesystem::path& path, int files) {
    std::mt19937 random(static_cast<unsigned>(files));
    std::ofstream out(path);
    out << "ARCHIVE=BENCH.J\n  FLAGS=1\n  CREATED=2024-01-02 03:04:05\n  MODIFIED=2024-01-02 03:04:05\n"
           "  VERSIONUSED=1.00\n  VERSIONTOUPDATE=1.00\n  VERSIONTOEXTRACT=1.00\n  VERSIONTOLIST=1.00\n"
           "  MAXCHAPTER=2\n";
    for (int chapter = 1; chapter <= 2; ++chapter) {
        out << "CHAPTER=" << chapter << "\n  CREATED=2024-01-02 03:04:05\n  MODIFIED=2024-01-02 03:04:05\n  FLAGS=2\n";
    }
    for (int i = 0; i < files; ++i) {
        out << "FILE=folder" << Pick(random, 0, 99) << "/file" << random() << ".txt\n"
            << "  CREATED=" << DateTimeText(random) << "\n  MODIFIED=" << DateTimeText(random)
            << "\n  LASTACCESS=" << DateTimeText(random) << "\n  SIZE=" << Pick(random, 0, 5000000000)
            << "\n  CHAPTERSRANGE=1-1\n  ATTRIBUTES=" << Pick(random, 0, 31) << "\n";
    }
}

// One dump file per size, written once for the whole run.
const AnsiString& DumpPath(int files) {
    static std::map<int, AnsiString> paths;
    auto& path = paths[files];
    if (path.empty()) {
        const auto file = std::filesystem::temp_directory_path() / ("bench_listing_" + std::to_string(files) + ".dmp");
        WriteDump(file, files);
        path = file.string();
    }
    return path;
}

// The dump read whole: a read that stopped (short of memory) raises its message,
// which ends the run, since the figures after it would time a partial listing.
void ReadWhole(const AnsiString& path, FileEntryList& fileEntries) {
    const std::optional<ArchiveListing> listing = ReadListingDump(path, fileEntries);
    if (!listing) throw std::runtime_error("The dump " + path + " cannot be opened");
    if (!listing->error.empty()) throw std::runtime_error(listing->error);
}

// What the window holds of one listing: the entries and the file grid.
struct Listing {
    FileEntryList fileEntries;
    TStringGrid grid{nullptr};

    explicit Listing(int files) {
        ShapeAsFileGrid(grid);
        Read(files);
    }
    void Read(int files) { ReadWhole(DumpPath(files), fileEntries); }
    void Fill() { FillChapterFiles(grid, fileEntries, 1); }
};

int Files(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// The dump is written before the timing starts.
void ReadDump(benchmark::State& state) {
    const AnsiString& path = DumpPath(Files(state));
    FileEntryList fileEntries;
    for (auto _ : state) {
        ReadWhole(path, fileEntries);
        benchmark::DoNotOptimize(fileEntries);
    }
    state.SetComplexityN(state.range(0));
}

void FillChapter(benchmark::State& state) {
    Listing listing(Files(state));
    for (auto _ : state) listing.Fill();
    state.SetComplexityN(state.range(0));
}

// Each iteration: a first click on the column (ascending), then a second
// (descending), on rows freshly filled in dump order.
template <int Column>
void SortColumn(benchmark::State& state) {
    Listing listing(Files(state));
    for (auto _ : state) {
        state.PauseTiming();
        listing.Fill();
        FileSortState sort;
        state.ResumeTiming();
        SortFileGrid(listing.grid, Column, sort);
        SortFileGrid(listing.grid, Column, sort);
    }
    state.SetComplexityN(state.range(0));
}

// Cold: each iteration forks; prepare and work run in the child, work alone timed.
// The memory counter is the child's rise to its peak, everything it did included.
template <typename Prepare, typename Work>
void Fresh(benchmark::State& state, Prepare prepare, Work work) {
    double peak = 0;
    for (auto _ : state) {
        const FreshRun run = RunInFreshProcess(prepare, work);
        state.SetIterationTime(run.seconds);
        peak = std::max(peak, run.peakMegabytes);
    }
    state.counters["peak_MB"] = peak;
    state.counters["peak_bytes_per_file"] = peak * 1e6 / static_cast<double>(state.range(0));
    state.SetComplexityN(state.range(0));
}

void ColdRead(benchmark::State& state) {
    const AnsiString& path = DumpPath(Files(state));
    FileEntryList fileEntries;
    Fresh(state, [] {}, [&] { ReadWhole(path, fileEntries); });
}

// Quib's own part of a listing but the painting: the dump read, the grid filled.
void ColdReadAndFill(benchmark::State& state) {
    const AnsiString& path = DumpPath(Files(state));
    TStringGrid grid(nullptr);
    ShapeAsFileGrid(grid);
    FileEntryList fileEntries;
    Fresh(state, [] {}, [&] {
        ReadWhole(path, fileEntries);
        FillChapterFiles(grid, fileEntries, 1);
    });
}

void ColdFill(benchmark::State& state) {
    DumpPath(Files(state));
    std::unique_ptr<Listing> listing;
    Fresh(state, [&] { listing = std::make_unique<Listing>(Files(state)); }, [&] { listing->Fill(); });
}

// One click on the column of a grid just filled.
template <int Column>
void ColdSortColumn(benchmark::State& state) {
    DumpPath(Files(state));
    std::unique_ptr<Listing> listing;
    FileSortState sort;
    Fresh(state,
          [&] {
              listing = std::make_unique<Listing>(Files(state));
              listing->Fill();
          },
          [&] { SortFileGrid(listing->grid, Column, sort); });
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
}

// A fork per iteration: a fixed number of them, since a small piece of work would
// take a great many to fill the minimum time.
void FreshSizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(10)->Range(1000, 1000000)->Unit(benchmark::kMillisecond)->Iterations(5);
    benchmark->UseManualTime();
}

BENCHMARK(ColdRead)->Apply(FreshSizes)->Complexity(benchmark::oN);
BENCHMARK(ColdReadAndFill)->Apply(FreshSizes)->Complexity(benchmark::oN);
BENCHMARK(ColdFill)->Apply(FreshSizes)->Complexity(benchmark::oN);
BENCHMARK(ColdSortColumn<colName>)->Apply(FreshSizes)->Complexity(benchmark::oNLogN);
BENCHMARK(ColdSortColumn<colSize>)->Apply(FreshSizes)->Complexity(benchmark::oNLogN);
BENCHMARK(ColdSortColumn<colFlags>)->Apply(FreshSizes)->Complexity(benchmark::oNLogN);
BENCHMARK(ColdSortColumn<colModified>)->Apply(FreshSizes)->Complexity(benchmark::oNLogN);
BENCHMARK(ReadDump)->Apply(Sizes)->Complexity(benchmark::oN);
BENCHMARK(FillChapter)->Apply(Sizes)->Complexity(benchmark::oN);
BENCHMARK(SortColumn<colName>)->Apply(Sizes)->Complexity(benchmark::oNLogN);
BENCHMARK(SortColumn<colSize>)->Apply(Sizes)->Complexity(benchmark::oNLogN);
BENCHMARK(SortColumn<colFlags>)->Apply(Sizes)->Complexity(benchmark::oNLogN);
BENCHMARK(SortColumn<colModified>)->Apply(Sizes)->Complexity(benchmark::oNLogN);

}  // namespace

int main(int argc, char** argv) {
    // As the program sets it, since the cold cases' peaks depend on it.
    ReturnBigBlocksWhenFreed();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    // A listing or a sort that found no memory ends the run with its message.
    try {
        benchmark::RunSpecifiedBenchmarks();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "bench_listing: %s\n", failure.what());
        return 1;
    }
    benchmark::Shutdown();
    return 0;
}
