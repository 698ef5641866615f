// The listing end to end in the real window: the JAR32.EXE stand-in found on the
// PATH lists the archive named by LISTING_BENCH_ARCHIVE, Quib reads the dump and
// fills the grids, and the window is painted. Also the stand-in's "lt" alone, and
// a click on a column's section until the window is painted again. Run one case
// per process to read its peak memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QApplication>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "platform/process.h"
#include "quib/listing/allocator_setting.h"
#include "quib/window/main.h"
#include "vcl/comctrls.h"
#include "vcl/grids.h"
#include "vcl/pages.h"
#include "vcl/qt/install.h"

namespace {

std::string ArchivePath() {
    const char* archive = std::getenv("LISTING_BENCH_ARCHIVE");
    return archive ? archive : "";
}

void ReportPeakMemory(benchmark::State& state) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["process_peak_MB"] = static_cast<double>(usage.ru_maxrss) * 1024 / 1e6;
}

void ListAndPaint() {
    FormMain->edArchive->SetText(ArchivePath());
    FormMain->LoadContents();
    FormMain->Repaint();
}

void StandInListing(benchmark::State& state) {
    const std::string dump = (std::filesystem::temp_directory_path() / "bench_listing_lt.dmp").string();
    for (auto _ : state) platform::StartWait({"JAR32.EXE", "lt", ArchivePath(), dump});
    ReportPeakMemory(state);
}

// The first listing of the process, into memory the process never used: run it
// alone, one process per run, for the time and the peak memory a person meets.
void FirstListingPainted(benchmark::State& state) {
    for (auto _ : state) ListAndPaint();
    state.counters["files"] = static_cast<double>(FormMain->stFile->RowCount());
    ReportPeakMemory(state);
}

// From the start of the listing until the window shows its files, the listing
// before it still shown while it is read.
void ListingPainted(benchmark::State& state) {
    for (auto _ : state) ListAndPaint();
    state.counters["files"] = static_cast<double>(FormMain->stFile->RowCount());
    ReportPeakMemory(state);
}

// From the click on the section until the window shows the rows in their new order;
// clicks on one column alternate the direction.
template <int Column>
void SortClickPainted(benchmark::State& state) {
    ListAndPaint();
    THeaderSection* section = FormMain->hcFile->Sections()[Column];
    for (auto _ : state) {
        FormMain->hcFileSectionClick(FormMain->hcFile, section);
        FormMain->Repaint();
    }
    ReportPeakMemory(state);
}

BENCHMARK(FirstListingPainted)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(StandInListing)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(ListingPainted)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(SortClickPainted<colName>)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(SortClickPainted<colSize>)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();
BENCHMARK(SortClickPainted<colModified>)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime();

// The main window on show at its View page, its program directory a folder of
// its own where the dump is written. The logo is unpacked there beforehand from
// the archive the build puts beside the programs, so no first-run box waits for
// an answer.
void ShowMainWindow() {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "bench_listing_quib";
    std::filesystem::create_directories(folder);
    const std::filesystem::path programs = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    std::filesystem::current_path(folder);
    platform::StartWait({"JAR32.EXE", "e", (programs / "BitMap").string(), "-y"});
    Application->SetExeName((folder / "Quib").string());
    InitialiseMainUnit();
    Application->Initialize();
    Application->CreateForm(FormMain);
    FormMain->book->SetActivePage(FormMain->taView);
    FormMain->Show();
}

}  // namespace

int main(int argc, char** argv) {
    // As the program sets it, since the peaks measured depend on it.
    ReturnBigBlocksWhenFreed();
    QApplication app(argc, argv);
    vclqt::Install(app);
    benchmark::Initialize(&argc, argv);
    if (ArchivePath().empty()) {
        std::cerr << "LISTING_BENCH_ARCHIVE names no archive\n";
        return 2;
    }
    ShowMainWindow();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
