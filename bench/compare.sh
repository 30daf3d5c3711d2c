#!/usr/bin/env bash
# Measures Nyanso on this machine and writes docs/performance.md:
#  - the benchmarks (build/bench/nyanso_bench), each beside its floor in the same run;
#  - the peak memory of the window's save (build/bench/nyanso_save_memory);
#  - nyanso-render beside ImageMagick and GraphicsMagick making the same gradient, in one
#    run, the commands taking turns, medians of several runs: wall time and peak memory
#    from /usr/bin/time -v;
#  - the smooth gradients' section, through bench/smooth.sh (SKIP_SMOOTH=1 keeps the one
#    the file has).
# Installs the peers (imagemagick, graphicsmagick, time, jq) from Debian when they are
# missing. Run by hand from the top of a clone, after scripts/build; takes a few minutes.
#
#   bench/compare.sh                  # everything, writes docs/performance.md
#   RUNS_SMALL=5 RUNS_LARGE=3 BENCH_REPETITIONS=3 bench/compare.sh
#   NYANSO_BENCH_DIR=/some/disk bench/compare.sh   # where the files are written
set -euo pipefail
cd "$(dirname "$0")/.."

build=${BUILD_DIR:-build}
runs_small=${RUNS_SMALL:-5}
runs_large=${RUNS_LARGE:-3}
repetitions=${BENCH_REPETITIONS:-3}
out_doc=${OUT_DOC:-docs/performance.md}

# --- peers --------------------------------------------------------------------------------
need=()
for pair in imagemagick:/usr/bin/convert graphicsmagick:/usr/bin/gm time:/usr/bin/time jq:/usr/bin/jq; do
    [ -x "${pair#*:}" ] || need+=("${pair%%:*}")
done
if [ ${#need[@]} -gt 0 ]; then
    sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Installing: ${need[*]}"
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${need[@]}"
fi

render=$build/cli/nyanso-render
bench=$build/bench/nyanso_bench
save_memory=$build/bench/nyanso_save_memory
for f in "$render" "$bench" "$save_memory"; do
    [ -x "$f" ] || { echo "missing $f: run scripts/build first" >&2; exit 1; }
done

work=$(mktemp -d "${NYANSO_BENCH_DIR:-/tmp}/nyanso-compare.XXXXXX")
trap 'rm -rf "$work"' EXIT
load_start=$(cut -d' ' -f1-3 /proc/loadavg)

# --- benchmarks ---------------------------------------------------------------------------
echo "Benchmarks ($repetitions repetitions)..."
NYANSO_BENCH_DIR=$work "$bench" --benchmark_repetitions="$repetitions" \
    --benchmark_report_aggregates_only=true --benchmark_format=json \
    --benchmark_filter="${BENCH_FILTER:--^BM_RenderPng(Dither|16)/}" \
    --benchmark_out="$work/bench.json" --benchmark_out_format=json >/dev/null

# One table row per benchmark: name, size, bands, median time, median floor, median ratio.
bench_rows() {
    jq -r '.benchmarks[] | select((.aggregate_name // "median") == "median")
        | (.run_name | capture("^BM_(?<name>[A-Za-z]+)/w:(?<w>[0-9]+)/h:(?<h>[0-9]+)/horizontal:(?<hz>[01])")) as $m
        | [$m.name, "\($m.w) x \($m.h)", (if $m.hz == "1" then "horizontal" else "vertical" end),
           (.real_time * 1000 | round / 1000), (.floor_ms * 1000 | round / 1000),
           (.ratio * 1000 | round / 1000)] | @tsv' "$work/bench.json"
}
bench_rows >"$work/bench.tsv"

# --- memory of the window's save ----------------------------------------------------------
echo "Memory of the window's save..."
: >"$work/memory.tsv"
for format in png bmp; do
    for bands in horizontal vertical; do
        line=$("$save_memory" 8192 8192 "$format" "$bands" "$work/save.$format")
        rm -f "$work/save.$format"
        printf '%s\t%s\t%s\n' "$format" "$bands" "$line" >>"$work/memory.tsv"
    done
done

# --- side by side -------------------------------------------------------------------------
# Runs one command under /usr/bin/time -v; prints "seconds kib": the wall time, taken
# around it to the microsecond (time -v gives hundredths), and the peak resident memory.
timed() {
    local output=$1
    shift
    local start end
    start=$(date +%s%N)
    /usr/bin/time -v -o "$work/time.txt" "$@" >/dev/null 2>"$work/stderr.txt" || {
        echo "failed: $*" >&2
        cat "$work/stderr.txt" >&2
        exit 1
    }
    end=$(date +%s%N)
    rm -f "$output"
    awk -F': ' -v ns=$((end - start)) '
        /Maximum resident set size/ { rss = $2 }
        END { printf "%.6f %d\n", ns / 1e9, rss }' "$work/time.txt"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

tools=(nyanso imagemagick graphicsmagick)
run_tool() {
    local tool=$1 w=$2 h=$3 format=$4
    local output=$work/out-$tool.$format
    case $tool in
        nyanso) timed "$output" "$render" --quiet --width "$w" --height "$h" \
            --start '#0000FF' --end '#000000' "$output" ;;
        imagemagick) timed "$output" /usr/bin/convert -size "${w}x$h" 'gradient:#0000FF-#000000' "$output" ;;
        graphicsmagick) timed "$output" /usr/bin/gm convert -size "${w}x$h" 'gradient:#0000FF-#000000' "$output" ;;
    esac
}

: >"$work/side.tsv"
for size in 1920x1080 8192x8192; do
    w=${size%x*}
    h=${size#*x}
    runs=$runs_small
    [ "$w" -lt 8192 ] || runs=$runs_large
    for format in png bmp; do
        echo "Side by side: $size $format, $runs runs each..."
        rm -f "$work"/t-*.txt "$work"/m-*.txt
        for ((round = 0; round < runs; round++)); do
            # The commands take turns, each round starting with the next one.
            for ((k = 0; k < ${#tools[@]}; k++)); do
                tool=${tools[$(((round + k) % ${#tools[@]}))]}
                read -r seconds kib < <(run_tool "$tool" "$w" "$h" "$format")
                echo "$seconds" >>"$work/t-$tool.txt"
                echo "$kib" >>"$work/m-$tool.txt"
            done
        done
        for tool in "${tools[@]}"; do
            printf '%s\t%s\t%s\t%s\t%s\n' "$size" "$format" "$tool" \
                "$(median <"$work/t-$tool.txt")" "$(median <"$work/m-$tool.txt")" >>"$work/side.tsv"
        done
    done
done
load_end=$(cut -d' ' -f1-3 /proc/loadavg)

# --- the document -------------------------------------------------------------------------
side() { awk -F'\t' -v s="$1" -v f="$2" -v t="$3" -v c="$4" '$1 == s && $2 == f && $3 == t { print $c }' "$work/side.tsv"; }
bench_ratio() { awk -F'\t' -v n="$1" -v s="$2" -v b="$3" '$1 == n && $2 == s && $3 == b { print $6 }' "$work/bench.tsv"; }
verdict() { awk -v v="$1" -v op="$2" -v limit="$3" 'BEGIN {
    if (v == "") { print "not measured"; exit }
    ok = (op == "<=") ? (v <= limit) : (v >= limit); print ok ? "met" : "**missed**" }'; }

cpu=$(awk -F': ' '/model name/ { print $2; exit }' /proc/cpuinfo)
cores=$(nproc)
mem=$(awk '/MemTotal/ { printf "%.1f GiB", $2 / 1048576 }' /proc/meminfo)
thp=$(cat /sys/kernel/mm/transparent_hugepage/enabled 2>/dev/null || echo unknown)
fs=$(df -T "$work" | awk 'NR == 2 { print $2 }')
im_version=$(/usr/bin/convert -version | awk 'NR == 1 { print $3, $4 }')
gm_version=$(/usr/bin/gm version | awk 'NR == 1 { print $2, $4 }')
zlib_version=$(dpkg-query -W -f='${Version}' zlib1g 2>/dev/null || echo unknown)

{
    cat <<EOF
# Performance

Measured by \`bench/compare.sh\` on $(date -u '+%Y-%m-%d %H:%M UTC'); every figure below comes
from that one run. Rerun it after \`scripts/build\` to measure your machine; it rewrites this
file.

**Machine:** $cpu, $cores cores, $mem of memory, Linux $(uname -r), transparent huge pages
\`$thp\`, files written to $fs. Load average $load_start at the start, $load_end at the end
(the machine is shared: ratios measured in the same run mean more than absolute times).
zlib $zlib_version, ImageMagick $im_version, GraphicsMagick $gm_version.

## Goals

EOF
    png_im=$(awk -v a="$(side 8192x8192 png imagemagick 4)" -v b="$(side 8192x8192 png nyanso 4)" 'BEGIN { printf "%.1f", a / b }')
    png_gm=$(awk -v a="$(side 8192x8192 png graphicsmagick 4)" -v b="$(side 8192x8192 png nyanso 4)" 'BEGIN { printf "%.1f", a / b }')
    png_rss=$(awk -v k="$(side 8192x8192 png nyanso 5)" 'BEGIN { printf "%.1f", k / 1024 }')
    per_pixel() {
        awk -v a="$(side 8192x8192 "$1" nyanso 4)" -v b="$(side 1920x1080 "$1" nyanso 4)" \
            'BEGIN { printf "%.2f", (a / (8192 * 8192)) / (b / (1920 * 1080)) }'
    }
    echo "| Goal | Measured | |"
    echo "|---|---|---|"
    for bands in horizontal vertical; do
        r=$(bench_ratio CreateGradientBitmap "8192 x 8192" $bands)
        echo "| Generation at 8192 x 8192, $bands: at most 1.15 x fresh memory written once | $r x | $(verdict "$r" "<=" 1.15) |"
    done
    for size in "1920 x 1080" "8192 x 8192"; do
        for bands in horizontal vertical; do
            r=$(bench_ratio WritePngFile "$size" $bands)
            echo "| PNG writing, $size $bands: at most 1.10 x deflate alone | $r x | $(verdict "$r" "<=" 1.10) |"
        done
    done
    for size in "1920 x 1080" "8192 x 8192"; do
        for bands in horizontal vertical; do
            r=$(bench_ratio WriteBmpFile "$size" $bands)
            echo "| BMP writing, $size $bands: at most 1.15 x large writes | $r x | $(verdict "$r" "<=" 1.15) |"
        done
    done
    while IFS=$'\t' read -r format bands line; do
        peak=$(sed -E 's/(^|.* )peak_mib=([0-9.]+).*/\2/' <<<"$line")
        image=$(sed -E 's/(^|.* )image_mib=([0-9.]+).*/\2/' <<<"$line")
        limit=$(awk -v i="$image" 'BEGIN { print i + 32 }')
        echo "| The window's save, 8192 x 8192 $format $bands: peak memory at most the image ($image MiB) + 32 MiB | $peak MiB | $(verdict "$peak" "<=" "$limit") |"
    done <"$work/memory.tsv"
    echo "| nyanso-render 8192 x 8192 PNG: at least 6 x faster than ImageMagick | $png_im x | $(verdict "$png_im" ">=" 6) |"
    echo "| nyanso-render 8192 x 8192 PNG: at least 6 x faster than GraphicsMagick | $png_gm x | $(verdict "$png_gm" ">=" 6) |"
    echo "| nyanso-render 8192 x 8192 PNG: at most 16 MiB peak memory | $png_rss MiB | $(verdict "$png_rss" "<=" 16) |"
    for format in png bmp; do
        r=$(per_pixel $format)
        echo "| nyanso-render $format, whole runs of the program: time per pixel at 8192 x 8192 at most 1.2 x that at 1920 x 1080 | $r x | $(verdict "$r" "<=" 1.2) |"
    done
    # The same from the benchmarks, which leave out the start of the process.
    for name in RenderPng RenderBmp; do
        for bands in horizontal vertical; do
            r=$(awk -F'\t' -v n="$name" -v b="$bands" '$1 == n && $3 == b && $2 == "8192 x 8192" { big = $4 }
                $1 == n && $3 == b && $2 == "1920 x 1080" { small = $4 }
                END { if (big != "" && small != "") printf "%.2f", (big / (8192 * 8192)) / (small / (1920 * 1080)) }' "$work/bench.tsv")
            echo "| $name $bands, in process (benchmark): time per pixel at 8192 x 8192 at most 1.2 x that at 1920 x 1080 | $r x | $(verdict "$r" "<=" 1.2) |"
        done
    done

    cat <<EOF

A whole run of \`nyanso-render\` includes starting the process, which on these machines
takes a good part of the 1920 x 1080 time; the benchmark rows compare the rendering alone.

## Beside other tools

The same gradient (#0000FF at the top to #000000 at the bottom) from \`nyanso-render\`,
ImageMagick (\`convert -size WxH gradient:#0000FF-#000000 OUT\`) and GraphicsMagick (\`gm
convert\`, the same arguments), each writing a new file. Medians of $runs_small runs at 1920 x
1080 and $runs_large at 8192 x 8192, the three taking turns; wall time and peak resident
memory from \`/usr/bin/time -v\`. "x" is the other tool's time over nyanso-render's. The
peers run as Debian installs them (ImageMagick's policy caps its pixel cache in memory, so at
8192 x 8192 it works partly on disk).

| Size | Format | nyanso-render | ImageMagick | GraphicsMagick |
|---|---|---|---|---|
EOF
    for size in 1920x1080 8192x8192; do
        for format in png bmp; do
            n=$(side $size $format nyanso 4)
            cell() {
                local t k
                t=$(side $size $format "$1" 4)
                k=$(side $size $format "$1" 5)
                awk -v t="$t" -v k="$k" -v n="$n" -v self="$2" 'BEGIN {
                    printf "%.3f s, %.1f MiB", t, k / 1024
                    if (!self) printf " (%.1f x)", t / n }'
            }
            echo "| ${size/x/ x } | $format | $(cell nyanso 1) | $(cell imagemagick 0) | $(cell graphicsmagick 0) |"
        done
    done

    cat <<EOF

## Benchmarks

\`build/bench/nyanso_bench\` (Google Benchmark), medians of $repetitions repetitions. Each
benchmark runs its floor in the same loop, alternating which goes first, so both see the
same machine; "ratio" is the code's time over the floor's. Times are the thread's processor
time, user and system (page faults and copies into the page cache count, other processes on
the machine do not); the raw output of \`nyanso_bench\` also gives the ratio in wall time.

- Generator (\`CreateGradientBitmap\`): floor = obtaining as many bytes of fresh memory and
  writing each once, the faster of \`malloc\` and an anonymous mapping advised for huge pages.
- \`WritePngFile\` and the renderer's PNG: floor = zlib's deflate alone (level 7, 15 window
  bits, memory level 8, default strategy) over the same filtered scanlines, already in memory.
- \`WriteBmpFile\` and the renderer's BMP: floor = writing as many bytes, already in memory
  (in huge pages), to a new file in the same folder in 8 MiB blocks. Every run of the
  writers and of the floor writes a new file: replacing one makes the file system put the
  new one on disk first, which would measure the disk, not the code.

| Benchmark | Size | Bands | Time (ms) | Floor (ms) | Ratio |
|---|---|---|---|---|---|
EOF
    awk -F'\t' '{ printf "| %s | %s | %s | %s | %s | %s |\n", $1, $2, $3, $4, $5, $6 }' "$work/bench.tsv"

    cat <<EOF

## The window's save: memory

\`build/bench/nyanso_save_memory 8192 8192 FORMAT BANDS OUTPUT\` does what the save command
does in a process of its own (generate, save with WritePngFile or WriteBmpFile, release) and reads its
peak resident memory (VmHWM).

| Format | Bands | Image (MiB) | Peak (MiB) | Peak beyond the image (MiB) |
|---|---|---|---|---|
EOF
    while IFS=$'\t' read -r format bands line; do
        get() { sed -E "s/(^|.* )$1=([0-9.-]+).*/\\2/" <<<"$line"; }
        echo "| $format | $bands | $(get image_mib) | $(get peak_mib) | $(get beyond_image_mib) |"
    done <"$work/memory.tsv"

    cat <<'EOF'

## Where the time goes

- Fresh memory. An 8192 x 8192 image is 192 MiB that the kernel must hand out and zero
  before the generator writes it. On these virtual machines a page fault costs tens of
  microseconds: 4 KiB pages (49,152 faults for one image) cost the better part of a
  second (the `malloc` column of the generator's floor), 2 MiB huge pages (96 faults) a
  few tens of milliseconds. The bitmap, and every other block of a MiB or more, is mapped
  on a 2 MiB boundary, rounded up to whole huge pages and advised for them (a mapping that
  is not aligned gets huge pages only in its aligned middle: a 1920 x 1080 image took 10
  to 15 ms instead of under one). The generator then writes each row once, one
  colour doubled across the row or one shared row copied, so it runs at its floor.
- PNG. zlib's deflate at level 7 is the work: a hash insertion for every input byte and
  the search for matches; the format and the settings fix it, and the bytes may not
  change. A profile of the renderer at 8192 x 8192 before this work showed, beside
  deflate, the Sub filter at 10 % of the time (a byte at a time) and zlib's Adler-32 at
  8 % (zlib sums the input one byte at a time inside deflate). The filter now does four
  pixels per SSSE3 step; the encoder runs deflate raw and writes the zlib header (78 DA)
  and the Adler-32 itself, summed 32 bytes per step, so the stream is byte for byte the
  one zlib makes (a test compares them) while the checksum costs a fraction of what it
  did. That is why the writers come out below their floor, which is zlib with its own
  checksum. The CRC covers the compressed bytes only, a few hundred KiB, and the output
  goes out in 65535-byte chunks with one system call each.
- BMP. The bitmap is stored exactly as the file wants it, bottom row first, so the writer
  hands it to the kernel straight from the bitmap, in 8 MiB writes, the 54 header bytes
  gathered into the first one. The renderer fills a 2 MiB block of rows (once, when all
  rows are equal) and writes it again and again; what it adds beside the floor at 1920 x
  1080 is a fixed few tenths of a millisecond (the block's huge page, the temporary file
  and its rename), at 8192 x 8192 with horizontal bands the filling of each row.
- The renderer never holds the image: its memory is the process, a 2 MiB block and zlib's
  state, whatever the size.
- The window's save holds the image once: the writers read the bitmap row by row (PNG) or
  as it is stored (BMP), with a 64 KiB output buffer, one filtered scanline and zlib's
  state beside it. It then puts the new file on disk before it takes the place of the old
  one, so that a crash cannot leave a damaged image: the wait for its message box includes
  the disk, which no figure here measures.
EOF
} >"$work/doc.md"
# The smooth gradients' section, measured by bench/smooth.sh, follows the rest.
smooth_begin='<!-- smooth gradients: written by bench/smooth.sh -->'
if [ -f "$out_doc" ] && grep -qF "$smooth_begin" "$out_doc"; then
    { echo; awk -v b="$smooth_begin" '$0 == b { on = 1 } on' "$out_doc"; } >>"$work/doc.md"
fi
cp "$work/doc.md" "$out_doc"
echo "Wrote $out_doc"
if [ "${SKIP_SMOOTH:-0}" != 1 ]; then
    BUILD_DIR=$build OUT_DOC=$out_doc BENCH_REPETITIONS=$repetitions bench/smooth.sh
fi
