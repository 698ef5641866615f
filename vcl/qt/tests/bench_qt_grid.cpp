// Filling a string grid with a hundred thousand rows and showing it, scrolled to
// the end, as real widgets.
#include <QApplication>
#include <QTableView>
#include <benchmark/benchmark.h>
#include <string>

#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/qt/install.h"

namespace {

constexpr int kRows = 100000;

void FillAndShowGrid(benchmark::State& state)
{
    for (auto _ : state) {
        TForm form(nullptr);
        form.SetBounds(0, 0, 640, 480);
        auto* grid = new TStringGrid(&form);
        grid->SetParent(&form);
        grid->SetAlign(alClient);
        grid->SetColCount(7);
        // The form is shown before the fill. Its peers therefore exist, and the timed work
        // includes passing the rows to live widgets.
        form.Show();
        grid->BeginUpdate();
        // There is one row more than kRows. Rows 1 to kRows receive cells; row 0 is not filled.
        grid->SetRowCount(kRows + 1);
        for (int r = 1; r <= kRows; ++r)
            grid->SetRowCells(r, {"file" + std::to_string(r) + ".txt", std::to_string(r * 37), "12/03/1999", "10:00",
                                  "-a--", "1", "JAR"});
        grid->EndUpdate();
        // Putting the last ten rows on top makes painting reach the far end of the hundred
        // thousand rows.
        grid->SetTopRow(kRows - 10);
        QWidget* window = vclqt::WidgetOf(form);
        // The synchronous repaint, followed by draining the event queue, places the drawing inside
        // the timed iteration.
        window->repaint();
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize(window);
    }
}
BENCHMARK(FillAndShowGrid)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // If no platform is chosen, Qt runs offscreen, so the benchmark needs no display. An existing
    // QT_QPA_PLATFORM setting is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vclqt::Install(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
