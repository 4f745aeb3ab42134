#!/bin/sh
# Rebuilds the resource tools and rewrites res/<number>.bmp, the glyph table
# res/glyph_table.txt and the practice board's sample frames. Run from anywhere; writes into the source tree.
set -e
root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-tools"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DTW_SANITIZER=none -DTW_BENCH=OFF >/dev/null
cmake --build "$build" -j8 --target cut_templates render_samples learn_glyphs
"$build/tools/cut_templates" "$root/res"
"$build/tools/learn_glyphs" --out "$root/res/glyph_table.txt"
samples="$root/practice/samples"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
"$build/tools/render_samples" "$tmp"
mkdir -p "$samples"
for f in "$tmp"/*.bmp; do
  # No metadata: the same frame gives the same file.
  convert "$f" -strip -define png:exclude-chunks=date,time "$samples/$(basename "$f" .bmp).png"
done
echo "regenerate: templates and glyph table in res/, samples in practice/samples/"
