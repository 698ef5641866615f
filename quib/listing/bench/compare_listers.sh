#!/bin/sh
# Lists the same N small files as a JAR32 archive through Quib, and as a zip through
# the console listers a user would reach for instead, in one run, and prints the
# times (medians) and Quib's lead over each.
#   sh quib/listing/bench/compare_listers.sh N [build folder]
# Needs the built project (bench_listing_end_to_end, the JAR32.EXE stand-in), zip or
# python3 to make the zip, and for the window xvfb-run or Qt's offscreen platform.
set -eu
files="${1:?how many files}"
build="$(cd "${2:-$(dirname "$0")/../../../build}" && pwd)"
runs=5
export PATH="$build/tools:$PATH"

# The listers and the Debian package each comes in.
missing=""
for lister in "unzip:unzip" "7z:p7zip-full" "bsdtar:libarchive-tools"; do
    command -v "${lister%%:*}" > /dev/null || missing="$missing ${lister#*:}"
done
[ -z "$missing" ] || echo "missing listers; install them with: apt-get install$missing"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/files"
python3 - "$work/files" "$files" <<'PY'
import os, sys
folder, count = sys.argv[1], int(sys.argv[2])
for i in range(count):
    with open(os.path.join(folder, "file%07d.txt" % i), "w") as f:
        f.write("file %d\n" % i)
PY
(cd "$work/files" && JAR32.EXE a "$work/files.j" > /dev/null)
if command -v zip > /dev/null; then
    (cd "$work/files" && zip -q -r "$work/files.zip" .)
else
    python3 -c "import shutil, sys; shutil.make_archive(sys.argv[1], 'zip', sys.argv[2])" "$work/files" "$work/files"
fi

# Median of the runs' wall times of a command, in seconds.
median() {
    for run in $(seq "$runs"); do
        start=$(date +%s.%N)
        "$@" > /dev/null 2>&1
        end=$(date +%s.%N)
        echo "$end - $start" | bc
    done | sort -n | sed -n "$(( (runs + 1) / 2 ))p"
}

# Quib in its window: the stand-in's "lt" alone, the listing until the window is
# painted, and sort clicks until it is painted again.
window="env QT_QPA_PLATFORM=offscreen"
[ -n "${DISPLAY:-}" ] && window="env"
command -v xvfb-run > /dev/null && [ -z "${DISPLAY:-}" ] && window="xvfb-run -a"
LISTING_BENCH_ARCHIVE="$work/files.j" $window "$build/bin/bench_listing_end_to_end" \
    --benchmark_filter='-FirstListingPainted' \
    --benchmark_repetitions="$runs" --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/quib.json" --benchmark_out_format=json > /dev/null 2>&1
# The first listing of a fresh process, one process per run.
for run in $(seq "$runs"); do
    LISTING_BENCH_ARCHIVE="$work/files.j" $window "$build/bin/bench_listing_end_to_end" \
        --benchmark_filter='^FirstListingPainted' \
        --benchmark_out="$work/first$run.json" --benchmark_out_format=json > /dev/null 2>&1
done

{
    for lister in "unzip -l" "7z l" "bsdtar -tvf"; do
        if command -v "${lister%% *}" > /dev/null; then
            echo "$lister $(median $lister "$work/files.zip")"
        fi
    done
} > "$work/listers.txt"

python3 - "$work/quib.json" "$work/listers.txt" "$files" "$work"/first*.json <<'PY'
import json, statistics, sys
quib = {}
for b in json.load(open(sys.argv[1]))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        quib[b["run_name"]] = (b["real_time"] / 1000.0, b.get("process_peak_MB", 0))
firsts = [json.load(open(name))["benchmarks"][0] for name in sys.argv[4:]]
first = statistics.median(b["real_time"] / 1000.0 for b in firsts)
first_peak = statistics.median(b["process_peak_MB"] for b in firsts)
lt = quib["StandInListing/min_time:1.000/real_time"][0]
listing, peak = quib["ListingPainted/min_time:1.000/real_time"]
print("%s files" % sys.argv[3])
print("  Quib, first listing of a fresh process to painted grid: %.3f s (Quib's own part %.3f s), peak %.0f MB"
      % (first, first - lt, first_peak))
print("  Quib, listing again to painted grid: %.3f s (of which lt %.3f s, Quib's own part %.3f s), peak %.0f MB"
      % (listing, lt, listing - lt, peak))
for name, (seconds, _) in sorted(quib.items()):
    if name.startswith("SortClickPainted"):
        print("  %s: %.1f ms" % (name.split("/")[0], seconds * 1000))
for line in open(sys.argv[2]):
    name, seconds = line.rsplit(" ", 1)
    seconds = float(seconds)
    print("  %-12s %.3f s   Quib's first listing is %.2fx as fast" % (name, seconds, seconds / first))
PY
