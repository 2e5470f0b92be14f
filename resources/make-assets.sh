#!/bin/sh
# Draws the program's pictures again and writes them to resources/pictures/, and synthesises
# the quiz game's sound clips into resources/sounds/.
# Needs Qt 6 (Gui), CMake, a C++20 compiler, ImageMagick's convert and the fonts
# "WenQuanYi Zen Hei" (fonts-wqy-zenhei) and "AR PL UMing CN" (fonts-arphic-uming).
# Usage: resources/make-assets.sh [BUILD_DIR]    (default /tmp/mathdrill-assets)
#        PREVIEW=/tmp/window.png resources/make-assets.sh   also writes a look-at picture;
#        QUIZ_PREVIEW=/tmp/quiz.png does the same for the quiz windows.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
build=${1:-/tmp/mathdrill-assets}
pictures="$here/pictures"
drawn="$build/drawn"

cmake -S "$here/tools" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" >/dev/null

rm -rf "$drawn"
QT_QPA_PLATFORM=offscreen "$build/make_assets" "$drawn"
mkdir -p "$pictures"

# Each PNG already has at most 256 colours, so convert keeps them exactly; no dithering,
# no colour reduction of its own.
to_gif() {
  convert "$drawn/$1.png" +dither -strip "gif:$pictures/$1.gif"
}

# Every picture the tool drew as PNG becomes a GIF, but the icon, which stays a PNG; its BMP
# files are written as they are (24 bits per pixel).
for png in "$drawn"/*.png; do
  name=$(basename "$png" .png)
  [ "$name" = icon ] || to_gif "$name"
done
cp "$drawn"/*.bmp "$pictures/"

# The window's three pictures have fixed file sizes: pad each up with a GIF comment.
"$build/gif_pad" "$pictures/main_background.gif" 21357
"$build/gif_pad" "$pictures/main_shape.gif" 1263
"$build/gif_pad" "$pictures/status_strip.gif" 2402

# The icon: a PNG for the picture box that shows it, an ICO for the windows.
cp "$drawn/icon.png" "$pictures/icon.png"
convert "$pictures/icon.png" "$pictures/icon.ico"

mkdir -p "$here/sounds"
"$build/make_sounds" "$here/sounds"

if [ -n "${PREVIEW:-}" ]; then
  QT_QPA_PLATFORM=offscreen "$build/make_assets" preview "$pictures" "$PREVIEW"
fi
if [ -n "${QUIZ_PREVIEW:-}" ]; then
  QT_QPA_PLATFORM=offscreen "$build/make_assets" quiz-preview "$pictures" "$QUIZ_PREVIEW"
fi
ls -l "$pictures"
