#!/usr/bin/env bash
# Builds Scrivlet for release and prints the benchmark table: every figure beside its anchor (a
# bare Qt window, GNU sort, QString::indexOf, a plain QSaveFile writer), measured in the same run
# in interleaved rounds, as the median with the smallest and largest round. Not a test: CI does
# not run it. It installs what it needs, so it runs on a fresh machine.
#
#   BENCH_ROUNDS   rounds per row (default 5); a slow work stops early, after its time budget
#   BENCH_LOCALE   a user's locale that both sorts run in besides C.UTF-8 (default en_US.UTF-8,
#                  made when missing)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
rounds=${BENCH_ROUNDS:-5}
locale_name=${BENCH_LOCALE:-en_US.UTF-8}

bash scripts/deps.sh
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
# An X server of its own, the damage and test extensions' client libraries for the start-up
# clock, and the locale data.
packages=(xvfb libx11-dev libxdamage-dev libxtst-dev locales)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update -q || true
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
normalised() { echo "$1" | tr 'A-Z' 'a-z' | sed 's/utf-8/utf8/'; }
if ! locale -a | tr 'A-Z' 'a-z' | grep -qx "$(normalised "$locale_name")"; then
    echo "Making the locale $locale_name"
    $sudo localedef -i "${locale_name%%.*}" -f UTF-8 "$locale_name"
    # A shell started before the locale existed cannot switch to it: start again.
    exec bash "$root/scripts/bench.sh" "$@"
fi

echo "Building (Release) ..."
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release -j "$(nproc)" --target Veskme bare_window plain_writer table_works \
    startclock >/dev/null
bin=$root/build-release/bench

work=$(mktemp -d)
xvfb=""
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb did not start"; cat "$work/xvfb.log"; exit 1; }
mkdir -p "$work/home" "$work/run" "$work/out"
chmod 700 "$work/run"
export DISPLAY=":$(cat "$work/display")" HOME="$work/home" XDG_RUNTIME_DIR="$work/run"
export XDG_CONFIG_HOME="$work/data/config" QT_QPA_PLATFORM=xcb LC_ALL="$locale_name" LANG="$locale_name"
out=$work/out

echo "Generating the data ..."
"$bin/table_works" generate "$work/data"
for s in 0 1 10; do cp build-release/Veskme "$work/data/scrivlet-$s/"; done
mkdir -p "$work/plain"
cp "$work"/data/scrivlet-10/VS?.QZT "$work/plain/"

# Start-up, memory and exit, from outside: each round starts every program once, in turn.
echo "Start-up, memory and exit ($rounds rounds) ..."
for r in $(seq "$rounds"); do
    for s in 0 1 10; do
        "$bin/startclock" --steps-back 4 -- "$work/data/scrivlet-$s/Veskme" \
            >"$out/start-scrivlet-$s.$r" 2>>"$out/start-scrivlet-$s.err" || echo "error run $r failed" >>"$out/start-scrivlet-$s.$r"
        "$bin/startclock" --kill -- "$bin/bare_window" "$work/data/bare-$s.txt" \
            >"$out/start-bare-$s.$r" 2>>"$out/start-bare-$s.err" || echo "error run $r failed" >>"$out/start-bare-$s.$r"
    done
    "$bin/startclock" --ready-line -- "$bin/plain_writer" "$work"/plain/VS?.QZT \
        >"$out/plain.$r" 2>>"$out/plain.err" || echo "error run $r failed" >>"$out/plain.$r"
done

# The works inside the process: name, time budget in seconds, cut-off in seconds.
# The sort runs once in the C locale (where GNU sort compares fastest) and once in the user's.
run_work() {
    local name=$1 locale=${5:-$locale_name}
    echo "  $name ..."
    LC_ALL=$locale LANG=$locale timeout "$4" "$bin/table_works" "$2" --rounds "$rounds" --budget "$3" \
        >"$out/$name" 2>"$out/$name.err" \
        || echo "error cut off after $4 s or failed ($(tail -1 "$out/$name.err"))" >>"$out/$name"
}
echo "Works inside the process ..."
run_work keystroke keystroke 20 300
run_work find find 20 300
run_work sort-C sort 45 600 C.UTF-8
run_work sort-user sort 45 600
run_work wrap wrap 30 300
run_work listpage listpage 30 300
run_work longline longline 40 300

# ---- the table -----------------------------------------------------------------------------

# Every value of a key in the files given ("key value" pairs anywhere on a line), sorted.
values() {
    local key=$1
    shift
    awk -v k="$key" '{ for (i = 1; i < NF; i++) if ($i == k) print $(i + 1) }' "$@" 2>/dev/null | sort -g
}
# "median min max count" of a key, or nothing.
stats() {
    values "$@" | awk '{ v[NR] = $1 } END { if (NR == 0) exit; m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR], NR }'
}
median() { stats "$@" | awk '{ print $1 }'; }
errors() { grep -h -o 'error.*' "$@" 2>/dev/null | sort -u | head -2 | tr '\n' ' '; }
ms() { awk -v v="$1" 'BEGIN { if (v >= 1000) printf "%.2f s", v / 1000; else if (v >= 100) printf "%.0f ms", v; else if (v >= 10) printf "%.1f ms", v; else printf "%.2f ms", v }'; }
num() { awk -v v="$1" 'BEGIN { if (v >= 1000) printf "%.2f", v / 1000; else if (v >= 100) printf "%.0f", v; else if (v >= 10) printf "%.1f", v; else printf "%.2f", v }'; }
# A time cell: "median (min-max)".
cell() {
    local s
    s=$(stats "$@")
    [ -z "$s" ] && { echo "not measured: $(errors "${@:2}")"; return; }
    set -- $s
    echo "$(ms "$1") ($(num "$2")-$(num "$3"))"
}
mib() {
    local s
    s=$(stats "$@")
    [ -z "$s" ] && { echo "?"; return; }
    set -- $s
    awk -v m="$1" -v a="$2" -v b="$3" -v d="${DIV:-1024}" 'BEGIN { lo = sprintf("%.0f", a / d); hi = sprintf("%.0f", b / d); if (lo == hi) printf "%.0f", m / d; else printf "%.0f (%s-%s)", m / d, lo, hi }'
}
ratio() {
    [ -z "$1" ] || [ -z "$2" ] && { echo "—"; return; }
    awk -v a="$1" -v b="$2" 'BEGIN { if (b > 0) printf "%.2fx", a / b; else print "—" }'
}
count() { stats "$@" | awk '{ print $4 }'; }

s0=$(median paint_ms "$out"/start-scrivlet-0.*)
b0=$(median paint_ms "$out"/start-bare-0.*)
s1=$(median paint_ms "$out"/start-scrivlet-1.*)
b1=$(median paint_ms "$out"/start-bare-1.*)
s10=$(median paint_ms "$out"/start-scrivlet-10.*)
b10=$(median paint_ms "$out"/start-bare-10.*)
startup_cell() { # size
    local e
    e=$(errors "$out"/start-scrivlet-"$1".*)
    echo "$(cell paint_ms "$out"/start-scrivlet-"$1".*), busy until $(cell busy_ms "$out"/start-scrivlet-"$1".*)${e:+; $e}"
}
memory_cell() { # prefix
    echo "$(mib rss_kib "$out/start-$1-1".*) / $(mib hwm_kib "$out/start-$1-1".*) MiB; $(mib rss_kib "$out/start-$1-10".*) / $(mib hwm_kib "$out/start-$1-10".*) MiB"
}
memory_ratio() {
    echo "$(ratio "$(median rss_kib "$out"/start-scrivlet-1.*)" "$(median rss_kib "$out"/start-bare-1.*)") / $(ratio "$(median hwm_kib "$out"/start-scrivlet-1.*)" "$(median hwm_kib "$out"/start-bare-1.*)"); $(ratio "$(median rss_kib "$out"/start-scrivlet-10.*)" "$(median rss_kib "$out"/start-bare-10.*)") / $(ratio "$(median hwm_kib "$out"/start-scrivlet-10.*)" "$(median hwm_kib "$out"/start-bare-10.*)")"
}
titles=$(grep -h '^title' "$out"/start-scrivlet-*.* | sort | uniq -c | tr -s ' ' | tr '\n' ';')

sort_row() { # file, locale
    local f=$out/$1 info lines mb press ordering settext gnusort plainset both c a q
    info=$(grep -h '^info' "$f" 2>/dev/null | head -1)
    lines=$(echo "$info" | awk '{ print $3 }')
    mb=$(echo "$info" | awk '{ printf "%.0f", $5 / 1e6 }')
    press=$(median press_ms "$f")
    ordering=$(median ordering_ms "$f")
    settext=$(median settext_ms "$f")
    gnusort=$(median gnusort_ms "$f")
    plainset=$(median plain_settext_ms "$f")
    if [ -n "$press" ]; then
        both=$(awk -v a="$gnusort" -v b="$plainset" 'BEGIN { print a + b }')
        c="$(cell press_ms "$f"): ordering $(cell ordering_ms "$f") (a setText of the sorted text alone $(cell settext_ms "$f")); memory $(DIV=1 mib rss_before_mib "$f") -> $(DIV=1 mib hwm_mib "$f") MiB at the peak of the first press"
        a="sort -f $(cell gnusort_ms "$f"); + setPlainText $(cell plain_settext_ms "$f") = $(ms "$both")"
        q="ordering $(ratio "$ordering" "$gnusort"); press $(ratio "$press" "$both")"
    else
        c="not measured: $(errors "$f")"
        a="$(cell gnusort_ms "$f")"
        q="—"
    fi
    echo "| sorting a ${lines:-?}-line workspace (${mb:-?} MB) / GNU \`sort -f --parallel=$(nproc)\` on the same lines, both in $2 [$(count gnusort_ms "$f") rounds] | $c | $a | $q | ordering <= 1.0x; whole press <= \`sort -f\` + the bare window's \`setPlainText\` |"
}

longline_cell() {
    local c black hit
    c=$(cell open_ms "$out/longline")
    black=$(values black_rows "$out/longline" | tail -1)
    hit=$(values hit_in_view "$out/longline" | head -1)
    [ -n "$black" ] && { if [ "${black%.*}" -gt 0 ]; then c="$c, drawn as a black band (${black%.*} rows of the editor almost all black)"; else c="$c, drawn as text"; fi; }
    [ -n "$hit" ] && { if [ "${hit%.*}" -gt 0 ]; then c="$c, a hit at its end scrolled into view (find $(cell find_ms "$out/longline"))"; else c="$c, a hit at its end not scrolled into view"; fi; }
    echo "$c"
}

n_start=$(count paint_ms "$out"/start-scrivlet-1.*)
echo
echo "Scrivlet benchmark table, $(date -u '+%Y-%m-%d %H:%M UTC'), $(git log -1 --format='%h %s' 2>/dev/null | cut -c1-60)"
echo "$(nproc) cores (nproc), Release build, Xvfb; each cell: median (min-max) of its rounds; start-up times from the program's start"
echo
echo "| work | Scrivlet | anchor | ratio | goal |"
echo "|---|---|---|---|---|"
echo "| start to the first full paint, three 1 MiB lists / bare window with one 1 MiB file [$n_start rounds] | $(startup_cell 1) (no lists: $(cell paint_ms "$out"/start-scrivlet-0.*); bare with no file $(cell paint_ms "$out"/start-bare-0.*)) | $(cell paint_ms "$out"/start-bare-1.*) | $(ratio "$s1" "$b1") (no lists $(ratio "$s0" "$b0")) | <= 1.0x |"
echo "| the same with three 10 MiB lists / one 10 MiB file | $(startup_cell 10) | $(cell paint_ms "$out"/start-bare-10.*) | $(ratio "$s10" "$b10") | <= 0.5x |"
echo "| resident memory (VmRSS / VmHWM) once every list is in its editor (every list page shown), 1 MiB; 10 MiB lists | $(memory_cell scrivlet) | $(memory_cell bare) | $(memory_ratio) | <= 1.3x |"
sort_row sort-C C.UTF-8
sort_row sort-user "$locale_name"
echo "| switching wrapping on with one 1 MB line without spaces [$(count on_ms "$out/wrap") rounds] | $(cell on_ms "$out/wrap") (off again: $(cell off_ms "$out/wrap")) | — | — | < 1 s |"
echo "| showing a list page that holds one 1 MB line without spaces [$(count show_ms "$out/listpage") rounds] | $(cell show_ms "$out/listpage") | — | — | < 1 s |"
echo "| opening a 20 MB file that is one line [$(count open_ms "$out/longline") rounds] | $(longline_cell) | — | — | < 2 s, never a black band |"
echo "| find-next over a 50 MiB workspace, hit at the end / QString::indexOf on the same text [$(count press_ms "$out/find") rounds] | $(cell press_ms "$out/find") | $(cell indexof_ms "$out/find") | $(ratio "$(median press_ms "$out/find")" "$(median indexof_ms "$out/find")") | <= 1.2x |"
echo "| SIGTERM to exit with three 10 MiB lists / a plain program writing the same 3 x 10 MiB through QSaveFile | $(cell exit_ms "$out"/start-scrivlet-10.*) | $(cell exit_ms "$out"/plain.*) | $(ratio "$(median exit_ms "$out"/start-scrivlet-10.*)" "$(median exit_ms "$out"/plain.*)") | <= 1.2x |"
echo "| a keystroke at the end of a 10 MiB list / the same in the bare window (median of 21 per round) [$(count key_ms "$out/keystroke") rounds] | $(cell key_ms "$out/keystroke") | $(cell bare_key_ms "$out/keystroke") | $(ratio "$(median key_ms "$out/keystroke")" "$(median bare_key_ms "$out/keystroke")") | keep |"
echo
echo "Page stepping before the memory reading ended on: ${titles:-?}"
other=$(errors "$out"/* | tr -s ' ' || true)
[ -n "$other" ] && echo "Errors: $other"
exit 0
