#!/usr/bin/env bash
# Measures the smooth gradients (bench/bench_smooth.cpp: dithered and 16-bit PNGs, each
# beside zlib's deflate alone over the same scanlines and beside the classic file in the
# same run) and writes the section "Smooth gradients" of docs/performance.md, leaving the
# rest of the file as it is. bench/compare.sh runs it too. After scripts/build:
#
#   bench/smooth.sh                     # 3 repetitions of each benchmark
#   BENCH_REPETITIONS=1 bench/smooth.sh
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build}
repetitions=${BENCH_REPETITIONS:-3}
out_doc=${OUT_DOC:-docs/performance.md}
bench=$build/bench/nyanso_bench
[ -x "$bench" ] || { echo "missing $bench: run scripts/build first" >&2; exit 1; }
command -v jq >/dev/null || { echo "jq is needed (apt-get install jq)" >&2; exit 1; }

work=$(mktemp -d "${NYANSO_BENCH_DIR:-/tmp}/nyanso-smooth.XXXXXX")
trap 'rm -rf "$work"' EXIT
load_start=$(cut -d' ' -f1-3 /proc/loadavg)
echo "Smooth-gradient benchmarks ($repetitions repetitions)..."
NYANSO_BENCH_DIR=$work "$bench" --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true --benchmark_format=json \
    --benchmark_filter="${BENCH_FILTER:-^BM_RenderPng(Dither|16)/}" \
    --benchmark_out="$work/bench.json" --benchmark_out_format=json >/dev/null
load_end=$(cut -d' ' -f1-3 /proc/loadavg)

# name, size, bands, time, deflate, classic, ratio, classic ratio, file bytes, classic bytes
jq -r '.benchmarks[] | select((.aggregate_name // "median") == "median")
    | (.run_name | capture("^BM_(?<name>[A-Za-z0-9]+)/w:(?<w>[0-9]+)/h:(?<h>[0-9]+)/horizontal:(?<hz>[01])")) as $m
    | [$m.name, "\($m.w) x \($m.h)", (if $m.hz == "1" then "horizontal" else "vertical" end),
       (.real_time * 1000 | round / 1000), (.deflate_ms * 1000 | round / 1000),
       (.classic_ms * 1000 | round / 1000), (.ratio * 1000 | round / 1000),
       (.classic_ratio * 1000 | round / 1000), (.file_bytes | round),
       (.classic_file_bytes | round)] | @tsv' "$work/bench.json" >"$work/bench.tsv"

field() { awk -F'\t' -v n="$1" -v s="$2" -v b="$3" -v c="$4" '$1 == n && $2 == s && $3 == b { print $c }' "$work/bench.tsv"; }
verdict() { awk -v v="$1" -v limit="$2" 'BEGIN {
    if (v == "") { print "not measured"; exit }
    print (v <= limit) ? "met" : "**missed**" }'; }
kib() { awk -v b="$1" 'BEGIN { if (b == "") print "?"; else printf "%.1f KiB", b / 1024 }'; }

section() {
    cat <<EOF
## Smooth gradients: dither and 16 bits

Measured by \`bench/smooth.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC'), $repetitions repetitions
of each benchmark (medians); load average $load_start at the start, $load_end at the end
(a shared machine: ratios within one run mean more than absolute times). The
gradient is the default one, #0000FF to #000000, sRGB blend (the blend changes only the n
band values, computed once per image). Each benchmark (\`BM_RenderPngDither\`,
\`BM_RenderPng16\` in bench/bench_smooth.cpp) streams the file as the renderer does and
runs in the same loop zlib's deflate alone over the same filtered scanlines already in
memory (the floor) and the classic rule's PNG of the same size, written the same way.
Times are the thread's processor time.

| Goal | Measured | |
|---|---|---|
EOF
    for bands in horizontal vertical; do
        r=$(field RenderPngDither "8192 x 8192" $bands 7)
        echo "| Dithered PNG, 8192 x 8192 $bands: at most 1.10 x deflate alone | $r x | $(verdict "$r" 1.10) |"
    done
    for bands in horizontal vertical; do
        r=$(field RenderPngDither "8192 x 8192" $bands 8)
        echo "| Dithered PNG, 8192 x 8192 $bands: at most 2 x the classic PNG | $r x | $(verdict "$r" 2) |"
    done
    for bands in horizontal vertical; do
        r=$(field RenderPng16 "8192 x 8192" $bands 7)
        echo "| 16-bit PNG, 8192 x 8192 $bands: at most 1.10 x deflate alone | $r x | $(verdict "$r" 1.10) |"
    done
    cat <<'EOF'

| Benchmark | Size | Bands | Time (ms) | Deflate alone (ms) | Classic PNG (ms) | Ratio to deflate | Ratio to classic |
|---|---|---|---|---|---|---|---|
EOF
    awk -F'\t' '{ printf "| %s | %s | %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6, $7, $8 }' "$work/bench.tsv"
    cat <<'EOF'

File sizes (the same bytes on every machine):

| Size | Bands | Classic PNG | Dithered PNG | 16-bit PNG |
|---|---|---|---|---|
EOF
    for size in "1920 x 1080" "8192 x 8192"; do
        for bands in horizontal vertical; do
            echo "| $size | $bands | $(kib "$(field RenderPngDither "$size" $bands 10)") | $(kib "$(field RenderPngDither "$size" $bands 9)") | $(kib "$(field RenderPng16 "$size" $bands 9)") |"
        done
    done
    cat <<'EOF'

Where the time goes: making a row is a table look-up per sample at most. With horizontal
bands a row holds one band value, so the 16 pixels of the row's dither pattern are made and
copied along; with vertical bands the rows repeat every 16 rows (every row, without
dither), so those are made once. Each band's value is turned once into its whole part and
the first matrix entry that steps it up, so a dithered sample is a compare and an add. The
rest is deflate, which has more to do than for the classic file: dithered rows are less
regular, and 16-bit rows are twice as long. Ratios a little below 1 come from the encoder
summing the Adler-32 itself, faster than zlib does inside deflate (the floor).
EOF
}

section >"$work/section.md"
begin='<!-- smooth gradients: written by bench/smooth.sh -->'
end='<!-- end of smooth gradients -->'
if [ -f "$out_doc" ] && grep -qF "$begin" "$out_doc"; then
    awk -v b="$begin" -v e="$end" -v f="$work/section.md" '
        $0 == b { print; while ((getline line < f) > 0) print line; skip = 1; next }
        $0 == e { skip = 0 }
        !skip' "$out_doc" >"$work/doc.md"
else
    {
        if [ -f "$out_doc" ]; then
            cat "$out_doc"
            echo
        fi
        echo "$begin"
        cat "$work/section.md"
        echo "$end"
    } >"$work/doc.md"
fi
cp "$work/doc.md" "$out_doc"
echo "Wrote the smooth-gradient section of $out_doc"
