// Speed of big listings: reading a generated dump of n files, filling the file grid
// with one chapter, and sorting it by a column of each key kind.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>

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

void ReadDump(benchmark::State& state) {
    const AnsiString& path = DumpPath(static_cast<int>(state.range(0)));
    FileEntryList fileEntries;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadListingDump(path, fileEntries));
    }
    state.SetComplexityN(state.range(0));
}

void FillChapter(benchmark::State& state) {
    FileEntryList fileEntries;
    ReadListingDump(DumpPath(static_cast<int>(state.range(0))), fileEntries);
    TStringGrid grid(nullptr);
    ShapeAsFileGrid(grid);
    for (auto _ : state) {
        benchmark::DoNotOptimize(FillChapterFiles(grid, fileEntries, 1));
    }
    state.SetComplexityN(state.range(0));
}

// Each iteration: a first click on the column (ascending), then a second
// (descending), on rows freshly filled in dump order.
template <int Column>
void SortColumn(benchmark::State& state) {
    FileEntryList fileEntries;
    ReadListingDump(DumpPath(static_cast<int>(state.range(0))), fileEntries);
    TStringGrid grid(nullptr);
    ShapeAsFileGrid(grid);
    for (auto _ : state) {
        state.PauseTiming();
        FillChapterFiles(grid, fileEntries, 1);
        FileSortState sort;
        state.ResumeTiming();
        SortFileGrid(grid, Column, sort);
        SortFileGrid(grid, Column, sort);
    }
    state.SetComplexityN(state.range(0));
}

void Sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->RangeMultiplier(10)->Range(1000, 100000)->Unit(benchmark::kMillisecond)->MinTime(1.0);
}

BENCHMARK(ReadDump)->Apply(Sizes)->Complexity(benchmark::oN);
BENCHMARK(FillChapter)->Apply(Sizes)->Complexity(benchmark::oN);
BENCHMARK(SortColumn<colName>)->Apply(Sizes)->Complexity(benchmark::oNLogN);
BENCHMARK(SortColumn<colSize>)->Apply(Sizes)->Complexity(benchmark::oNLogN);
BENCHMARK(SortColumn<colModified>)->Apply(Sizes)->Complexity(benchmark::oNLogN);

}  // namespace

BENCHMARK_MAIN();
