#!/bin/sh
# Lists the same N small files as a JAR32 archive through Quib, and as a zip through
# the console listers a user would reach for instead, round by round: each round
# runs Quib's first listing in a fresh process and then every lister once, so a
# change of the machine's load between rounds moves both sides alike. Prints each
# round's times and Quib's lead over the fastest lister, then the medians.
#   sh quib/listing/bench/compare_listers.sh [-s flat|nested] [-r rounds] [-p cpus]... N [build folder]
# -s flat: one folder of short names; nested: top%03d/leaf%03d/ folders of 100
#    files each, 100 leaves to a top folder, whose names are longer.
# -p cpus: run everything pinned to these CPUs, a list as taskset -c takes it; given
#    more than once, every round runs once on each list.
# Needs the built project (bench_listing_end_to_end, the JAR32.EXE stand-in), zip or
# python3 to make the zip, taskset for -p, and for the window xvfb-run or Qt's
# offscreen platform.
set -eu
shape=flat
rounds=5
pins=""
while getopts "s:r:p:" option; do
    case "$option" in
        s) shape="$OPTARG" ;;
        r) rounds="$OPTARG" ;;
        p) pins="$pins $OPTARG" ;;
        *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
files="${1:?how many files}"
build="$(cd "${2:-$(dirname "$0")/../../../build}" && pwd)"
[ -n "$pins" ] || pins="all"
case "$shape" in flat | nested) ;; *) echo "shape is flat or nested" >&2; exit 2 ;; esac
export PATH="$build/tools:$PATH"

# The listers and the Debian package each comes in.
listers=""
missing=""
for lister in "unzip -l:unzip" "7z l:p7zip-full" "bsdtar -tvf:libarchive-tools"; do
    name="${lister%%:*}"
    if command -v "${name%% *}" > /dev/null; then
        listers="$listers${listers:+:}$name"
    else
        missing="$missing ${lister#*:}"
    fi
done
[ -z "$missing" ] || echo "missing listers; install them with: apt-get install$missing"
[ -n "$listers" ] || exit 1

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/files"
python3 - "$work/files" "$files" "$shape" <<'PY'
import os, sys
folder, count, shape = sys.argv[1], int(sys.argv[2]), sys.argv[3]
for i in range(count):
    if shape == "flat":
        name = "file%07d.txt" % i
    else:
        leaf = i // 100
        name = os.path.join("top%03d" % (leaf // 100), "leaf%03d" % (leaf % 100), "file%03d.txt" % (i % 100))
        os.makedirs(os.path.join(folder, os.path.dirname(name)), exist_ok=True)
    with open(os.path.join(folder, name), "w") as f:
        f.write("file %d\n" % i)
PY
(cd "$work/files" && JAR32.EXE a "$work/files.j" -r > /dev/null)
if command -v zip > /dev/null; then
    (cd "$work/files" && zip -q -r "$work/files.zip" .)
else
    python3 -c "import shutil, sys; shutil.make_archive(sys.argv[1], 'zip', sys.argv[2])" "$work/files" "$work/files"
fi

# The command pinned to the CPUs of $1 ("all": not pinned).
pinned() {
    cpus="$1"
    shift
    if [ "$cpus" = all ]; then "$@"; else taskset -c "$cpus" "$@"; fi
}

# The wall time of a command, in seconds.
seconds() {
    start=$(date +%s.%N)
    "$@" > /dev/null 2>&1
    end=$(date +%s.%N)
    echo "$end - $start" | bc
}

window="env QT_QPA_PLATFORM=offscreen"
[ -n "${DISPLAY:-}" ] && window="env"
command -v xvfb-run > /dev/null && [ -z "${DISPLAY:-}" ] && window="xvfb-run -a"

# Quib's first listing of a fresh process, until the window is painted, as the
# benchmark timed it; a listing that did not show every file is said.
quib_first() {
    out="$work/first.json"
    pinned "$1" env LISTING_BENCH_ARCHIVE="$work/files.j" $window "$build/bin/bench_listing_end_to_end" \
        --benchmark_filter='^FirstListingPainted' \
        --benchmark_out="$out" --benchmark_out_format=json > /dev/null 2>&1
    python3 - "$out" "$files" <<'PY'
import json, sys
run = json.load(open(sys.argv[1]))["benchmarks"][0]
if int(run["files"]) != int(sys.argv[2]):
    sys.stderr.write("Quib listed %d files of %s\n" % (run["files"], sys.argv[2]))
print(run["real_time"] / 1000.0)
PY
}

echo "$files files, $shape, load $(cut -d' ' -f1-3 /proc/loadavg) at the start"
for round in $(seq "$rounds"); do
    for cpus in $pins; do
        line="round $round cpus $cpus: Quib $(printf "%.3f" "$(quib_first "$cpus")")"
        old_ifs="$IFS"
        IFS=:
        for lister in $listers; do
            IFS="$old_ifs"
            line="$line, $lister $(seconds pinned "$cpus" $lister "$work/files.zip")"
        done
        IFS="$old_ifs"
        echo "$line, load $(cut -d' ' -f1 /proc/loadavg)"
    done
done | tee "$work/rounds.txt"

# Quib in one process, pinned to the last CPUs given: the stand-in's "lt" alone, a
# listing again while the last one is shown, with the process's peak memory, and
# sort clicks.
cpus="${pins##* }"
pinned "$cpus" env LISTING_BENCH_ARCHIVE="$work/files.j" $window "$build/bin/bench_listing_end_to_end" \
    --benchmark_filter='-FirstListingPainted' \
    --benchmark_repetitions=3 --benchmark_report_aggregates_only=true \
    --benchmark_out="$work/quib.json" --benchmark_out_format=json > /dev/null 2>&1

python3 - "$work/rounds.txt" "$work/quib.json" "$cpus" <<'PY'
import json, re, statistics, sys
rounds = {}
for line in open(sys.argv[1]):
    head, rest = line.split(": ", 1)
    cpus = head.split(" cpus ")[1]
    times = dict((name, float(value)) for name, value in
                 (re.match(r"(.*) ([0-9.]+)$", part.strip()).groups() for part in rest.split(", ")[:-1]))
    rounds.setdefault(cpus, []).append(times)
print("ratio per round (fastest lister / Quib's first listing):")
for cpus, runs in rounds.items():
    ratios = [min(t for n, t in run.items() if n != "Quib") / run["Quib"] for run in runs]
    medians = {name: statistics.median(run[name] for run in runs) for name in runs[0]}
    print("  cpus %s: %s; median %.2fx" % (cpus, " ".join("%.2fx" % r for r in ratios), statistics.median(ratios)))
    print("    medians: " + ", ".join("%s %.3f s" % item for item in medians.items()))
quib = {}
for b in json.load(open(sys.argv[2]))["benchmarks"]:
    if b.get("aggregate_name") == "median":
        quib[b["run_name"].split("/")[0]] = (b["real_time"] / 1000.0, b.get("process_peak_MB", 0))
lt = quib["StandInListing"][0]
listing, peak = quib["ListingPainted"]
print("one process, cpus %s:" % sys.argv[3])
print("  listing again to painted grid: %.3f s (of which lt %.3f s), process peak %.0f MB" % (listing, lt, peak))
for name, (seconds, _) in sorted(quib.items()):
    if name.startswith("SortClickPainted"):
        print("  %s: %.1f ms" % (name, seconds * 1000))
PY
