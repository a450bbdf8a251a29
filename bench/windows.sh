#!/usr/bin/env bash
# smsdock.exe under Wine beside the Linux Qt build, measured side by side in one run against one
# demo site (the options of bench/run.sh), each figure printed beside its target:
#
#   1. the size of smsdock.exe (target: at most 6 MB);
#   2. start to the first listing shown: Linux, `smsdock-bench-start listed` timed by hyperfine
#      from exec to exit; Windows, smsdock.exe started by smsdock-bench-probe.exe
#      (bench/windows/bench_probe.cpp) in the same Wine prefix, timed from CreateProcess until
#      the number list holds the page's 20 rows;
#   3. the peak memory of a session of 10 listings (pages 1 to 10 through the page selector and
#      the fetch button) and 10 message pages (the first ten numbers double-clicked): Linux,
#      `smsdock-bench-start session 10 10` under /usr/bin/time -v (maximum resident set);
#      Windows, the same session driven from outside by the probe, which reads the peak working
#      set of smsdock.exe's process (GetProcessMemoryInfo) while this script reads VmHWM of the
#      Linux process that runs it. Target: Wine at most 0.6 times Linux;
#   4. for reference, the peak memory of a program that only shows an empty window under Wine.
#
# Builds what it needs: build-bench/ (Release, SMSDOCK_BENCH=ON; the Linux driver, the demo site)
# and build-windows/ (SMSDOCK_BENCH=ON; smsdock.exe and the probe). Runs Wine in a private prefix
# (build-windows/wine-bench-prefix) on a virtual display of its own (Xvfb). Everything it
# measured lands in build-bench/bench-results-windows/.
#
# Usage: bench/windows.sh [--quick]   (--quick: fewer runs, for a try)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
quick=0
[[ "${1:-}" == "--quick" ]] && quick=1
runs=10 sessions=3
((quick)) && runs=3 sessions=1

"$root/scripts/ensure-packages.sh"
"$root/scripts/ensure-packages.sh" "$root/bench/debian-packages.txt"
"$root/scripts/ensure-packages.sh" "$root/scripts/debian-packages-windows.txt"

# ---- Builds ---------------------------------------------------------------------------------
build="$root/build-bench"
if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSMSDOCK_BENCH=ON
fi
cmake --build "$build" --parallel "$(nproc)" \
    --target smsdock-bench-start smsdock-demo-site smsdock-cli

windows="${SMSDOCK_WINDOWS_BUILD_DIR:-$root/build-windows}"
third_party="$("$root/cmake/windows/third-party.sh" | tail -n 1)"
if [[ ! -f "$windows/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$windows" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
        -DCMAKE_PREFIX_PATH="$third_party" \
        -DSMSDOCK_NATIVE_BUILD_DIR="${SMSDOCK_BUILD_DIR:-$root/build}" -DSMSDOCK_BENCH=ON
else
    cmake "$windows" -DCMAKE_PREFIX_PATH="$third_party" -DSMSDOCK_BENCH=ON >/dev/null
fi
cmake --build "$windows" --parallel "$(nproc)" --target smsdock smsdock-bench-probe

smsdock_exe="$windows/app/smsdock.exe"
probe_exe="$windows/bench/windows/smsdock-bench-probe.exe"
prefix="$windows/wine-bench-prefix"
wine_run="$root/cmake/windows/wine-run.sh"

out="$build/bench-results-windows"
rm -rf "$out"
mkdir -p "$out"
work="$(mktemp -d "${TMPDIR:-/tmp}/smsdock-bench-windows.XXXXXX")"
pids=()
cleanup() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[$i]}" 2>/dev/null || true
        wait "${pids[$i]}" 2>/dev/null || true
    done
    WINEPREFIX="$prefix" wineserver --kill 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

{
    echo "nproc: $(nproc)"
    echo "cpu: $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2- | sed 's/^ *//')"
    echo "memory: $(grep MemTotal /proc/meminfo | awk '{printf "%.1f GiB", $2 / 1048576}')"
    echo "wine: $(wine --version 2>/dev/null || echo unknown)"
    echo "qt: $(dpkg-query -W -f='${Version}' libqt6widgets6 2>/dev/null || echo unknown)"
    echo "load before: $(uptime | sed 's/.*load average: //')"
} >"$out/machine.txt"
cat "$out/machine.txt"

# wait_for SECONDS COMMAND...: retries the command every tenth of a second.
wait_for() {
    local tries=$(($1 * 10))
    shift
    until "$@"; do
        ((--tries > 0)) || return 1
        sleep 0.1
    done
}

# ---- The display and the demo site ----------------------------------------------------------
display=90
while [[ -e "/tmp/.X11-unix/X$display" || -e "/tmp/.X$display-lock" ]]; do
    display=$((display + 1))
done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=("$!")
wait_for 10 test -e "/tmp/.X11-unix/X$display" || { cat "$work/xvfb.log" >&2; exit 1; }
export DISPLAY=":$display"
unset WAYLAND_DISPLAY

# Ten listing pages per platform; no notice box and no update pop-up window, which would wait
# for a click in the middle of the session.
"$build/demo/smsdock-demo-site" --quiet --state-dir "$work/demo" --env-file "$work/sites.env" \
    --primary-port 0 --secondary-port 0 --notice-port 0 --article-port 0 \
    --domestic-pages 10 --no-marker --none-values=notice >"$work/demo.log" 2>&1 &
pids+=("$!")
wait_for 15 test -s "$work/sites.env" || { cat "$work/demo.log" >&2; exit 1; }
set -a
# shellcheck disable=SC1091
. "$work/sites.env"
set +a
export no_proxy="127.0.0.1" NO_PROXY="127.0.0.1"

# ---- 1. Size ----------------------------------------------------------------------------------
# As built, and as the download carries it (stripped as cmake/windows/package.sh strips it).
x86_64-w64-mingw32-strip --strip-all -o "$work/smsdock.exe" "$smsdock_exe"
size_bytes="$(stat -c %s "$smsdock_exe")"
shipped_bytes="$(stat -c %s "$work/smsdock.exe")"

# ---- 2. and 3. Linux ------------------------------------------------------------------------
echo "== Linux: start to first listing shown (hyperfine), session peak memory (/usr/bin/time -v)"
QT_QPA_PLATFORM=offscreen hyperfine --style basic --warmup 2 --runs "$runs" \
    --export-json "$out/linux_start.json" -n listed "$build/bench/smsdock-bench-start listed"
for i in $(seq "$sessions"); do
    QT_QPA_PLATFORM=offscreen /usr/bin/time -v -o "$out/linux_session-$i.time" \
        "$build/bench/smsdock-bench-start" session 10 10 | tee "$out/linux_session-$i.txt"
done

# ---- 2. and 3. Windows under Wine -----------------------------------------------------------
# Windows paths: Z: is the root of the Unix file system.
windows_path() { echo "Z:${1//\//\\}"; }
in_prefix() { SMSDOCK_WINE_DISPLAY=1 "$wine_run" "$prefix" "$@"; }
SMSDOCK_CA_FILE="$(windows_path "$SMSDOCK_CA_FILE")"
# Chinese in the window's font: SimSun is not in Wine, a free font with the same characters is.
in_prefix reg add 'HKCU\Software\Wine\Fonts\Replacements' /v SimSun /d "WenQuanYi Micro Hei" \
    /f >/dev/null 2>&1

# linux_pid NAME: the process of this prefix that runs the Windows program NAME (Wine shows the
# program's path as the process's first argument).
linux_pid() {
    local dir first
    for dir in /proc/[0-9]*; do
        first="$(head -z -n 1 "$dir/cmdline" 2>/dev/null | tr -d '\0')" || continue
        [[ "${first##*[\\/]}" == "$1" ]] || continue
        tr '\0' '\n' <"$dir/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$prefix" || continue
        echo "${dir#/proc/}"
        return 0
    done
    return 1
}

# mappings PID: the process's resident memory by what is mapped, largest first.
mappings() {
    awk '/^[0-9a-f]+-[0-9a-f]+ / { name = NF >= 6 ? $6 : "[anonymous]" }
         /^Rss:/ { rss[name] += $2 }
         END { for (n in rss) if (rss[n] >= 256) printf "%8d KiB  %s\n", rss[n], n }' \
        "/proc/$1/smaps" | sort -rn
}

# held RESULT NAME PROBE-ARGUMENTS...: runs the probe with a hold file; once it has printed its
# figure, records VmHWM and the resident mappings of the Windows program NAME, then lets it close.
held() {
    local result="$1" name="$2" hold="$work/hold" pid
    shift 2
    rm -f "$hold"
    in_prefix "$probe_exe" "$@" "$(windows_path "$hold")" >"$result.txt" 2>"$result.err" &
    local probe=$!
    wait_for 120 grep -q 'peak working set' "$result.txt" ||
        { cat "$result.err" >&2; kill "$probe"; exit 1; }
    pid="$(linux_pid "$name")" || { echo "no Linux process runs $name" >&2; exit 1; }
    grep -E '^Vm(HWM|RSS)' "/proc/$pid/status" >"$result.vm"
    mappings "$pid" >"$result.mappings"
    touch "$hold"
    wait "$probe" || { cat "$result.err" >&2; exit 1; }
    cat "$result.txt"
}

echo "== Wine: start to first listing shown, session peak memory (smsdock-bench-probe.exe)"
in_prefix "$probe_exe" listed "$(windows_path "$smsdock_exe")" >/dev/null  # warm-up
in_prefix "$probe_exe" listed "$(windows_path "$smsdock_exe")" >/dev/null
for i in $(seq "$runs"); do
    in_prefix "$probe_exe" listed "$(windows_path "$smsdock_exe")" | tee -a "$out/wine_start.txt"
done
for i in $(seq "$sessions"); do
    held "$out/wine_session-$i" smsdock.exe session "$(windows_path "$smsdock_exe")" 10 10
done
held "$out/wine_blank" smsdock-bench-probe.exe blank

echo "load after: $(uptime | sed 's/.*load average: //')" >>"$out/machine.txt"

# ---- Figures against targets ----------------------------------------------------------------
python3 - "$out" "$size_bytes" "$shipped_bytes" <<'EOF' | tee "$out/summary.txt"
import glob, json, os, re, statistics, sys

out, size, shipped = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])

def number(pattern, path):
    with open(path) as f:
        return float(re.search(pattern, f.read()).group(1))

linux_start = json.load(open(os.path.join(out, "linux_start.json")))["results"][0]["times"]
linux_start_ms = [t * 1e3 for t in linux_start]
with open(os.path.join(out, "wine_start.txt")) as f:
    wine_start_ms = [float(m) for m in re.findall(r"listed ([\d.]+) ms", f.read())]
linux_kib = [number(r"Maximum resident set size \(kbytes\): (\d+)", p)
             for p in glob.glob(os.path.join(out, "linux_session-*.time"))]
wine_kib = [number(r"peak working set (\d+) KiB", p)
            for p in glob.glob(os.path.join(out, "wine_session-*.txt"))]
wine_hwm = [number(r"VmHWM:\s+(\d+) kB", p)
            for p in glob.glob(os.path.join(out, "wine_session-*.vm"))]
blank_kib = number(r"peak working set (\d+) KiB", os.path.join(out, "wine_blank.txt"))
blank_hwm = number(r"VmHWM:\s+(\d+) kB", os.path.join(out, "wine_blank.vm"))

rows = []
def row(figure, value, target="", met=None):
    rows.append((figure, value, target, "" if met is None else ("met" if met else "MISSED")))

def spread(values, unit, scale=1.0):
    v = [x * scale for x in values]
    return f"{statistics.median(v):.1f} {unit} (median; {min(v):.1f}-{max(v):.1f}, {len(v)} runs)"

mib = 1 / 1024
def size_text(n):
    return f"{n} bytes ({n / 1e6:.2f} MB, {n / 2**20:.2f} MiB)"
row("smsdock.exe size, as the download carries it", size_text(shipped), "<= 6 MB",
    shipped <= 6_000_000)
row("smsdock.exe size, as built (with symbols)", size_text(size), "<= 6 MB", size <= 6_000_000)
row("start to first listing, Linux Qt (exec to exit)", spread(linux_start_ms, "ms"), "reported")
row("start to first listing, Wine (CreateProcess to rows)", spread(wine_start_ms, "ms"),
    "reported")
row("session peak, Linux Qt (max RSS)", spread(linux_kib, "MiB", mib), "reported")
row("session peak, Wine (PeakWorkingSetSize)", spread(wine_kib, "MiB", mib), "reported")
row("session peak, Wine (VmHWM of its Linux process)", spread(wine_hwm, "MiB", mib), "reported")
ratio = statistics.median(wine_kib) / statistics.median(linux_kib)
row("session peak, Wine / Linux Qt", f"{ratio:.2f}x", "<= 0.6x", ratio <= 0.6)
row("an empty window alone under Wine (PeakWorkingSetSize / VmHWM)",
    f"{blank_kib * mib:.1f} / {blank_hwm * mib:.1f} MiB", "reference")

width = max(len(r[0]) for r in rows)
vwidth = max(len(r[1]) for r in rows)
for figure, value, target, verdict in rows:
    print(f"{figure:<{width}}  {value:<{vwidth}}  {target:<9} {verdict}")
EOF
