#!/usr/bin/env bash
# Builds the libraries of the web build with emscripten from Debian's source packages into one
# prefix: SDL2, SDL2_image (its own PNG reader), SDL2_mixer (its own OGG reader), freetype,
# SDL2_ttf, Dear ImGui and OpenSSL's libcrypto, all static. Emscripten's own library ports are
# not used: Debian's emscripten keeps its cache read-only, and the ports would be downloaded.
#
#   build-libraries.sh PREFIX
#
# PREFIX gets include/, lib/ and versions.txt; it is complete once PREFIX/.complete exists, so a
# build stopped half-way is started again from the beginning next time. OpenSSL and Dear ImGui
# build beside the SDL libraries (whose configure steps take most of the time), each with a log
# of its own in PREFIX.
set -euo pipefail

prefix=$1
jobs=${WATERSORT_WEB_JOBS:-6}
work=$(mktemp -d "${TMPDIR:-/tmp}/watersort-web-libs.XXXXXX")
others=""
trap '[ -z "$others" ] || kill "$others" 2>/dev/null; rm -rf "$work"' EXIT
rm -rf "$prefix"
mkdir -p "$prefix/include" "$prefix/lib"
log=$prefix/build.log
: >"$log"

step() { echo "web libraries: $*"; }
run() {
  if ! "$@" >>"$log" 2>&1; then
    echo "web libraries: failed: $*" >&2
    tail -n 40 "$log" | cut -c 1-300 >&2
    exit 1
  fi
}

# The unpacked folder of a Debian source package, with Debian's patches applied.
unpack() {
  local package=$1
  mkdir -p "$work/$package"
  (cd "$work/$package" && run apt-get source -qq "$package")
  find "$work/$package" -mindepth 1 -maxdepth 1 -type d | head -n 1
}

cmake_build() {
  local source=$1
  shift
  run emcmake cmake -S "$source" -B "$source/build-web" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DBUILD_SHARED_LIBS=OFF "$@"
  run cmake --build "$source/build-web" -j "$jobs"
  run cmake --install "$source/build-web"
}

export NODE_PATH=/usr/share/nodejs

# Beside the SDL libraries, with a log of their own.
(
  log=$prefix/build-imgui-openssl.log
  : >"$log"
  step "Dear ImGui"
  imgui=$(unpack imgui)
  mkdir -p "$prefix/include/imgui"
  for source in imgui imgui_draw imgui_tables imgui_widgets; do
    run em++ -O2 -c "$imgui/$source.cpp" -o "$work/$source.o"
  done
  run emar rcs "$prefix/lib/libimgui.a" "$work"/imgui*.o
  cp "$imgui"/imgui.h "$imgui"/imconfig.h "$imgui"/imgui_internal.h "$imgui"/imstb_*.h "$prefix/include/imgui/"

  step "OpenSSL libcrypto"
  openssl=$(unpack openssl)
  (cd "$openssl" &&
    run env CC=emcc AR=emar RANLIB=emranlib ./Configure linux-generic32 no-asm no-threads no-shared \
      no-dso no-engine no-afalgeng no-async no-sock no-ui-console no-tests \
      --prefix="$prefix" --libdir=lib &&
    run make -j "$jobs" build_generated &&
    run make -j "$jobs" libcrypto.a)
  cp "$openssl/libcrypto.a" "$prefix/lib/"
  cp -r "$openssl/include/openssl" "$prefix/include/"
) &
others=$!

step "SDL2"
sdl=$(unpack libsdl2)
cmake_build "$sdl" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF

step "SDL2_image"
image=$(unpack libsdl2-image)
cmake_build "$image" -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_TESTS=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF \
  -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF \
  -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF \
  -DSDL2IMAGE_XV=OFF

step "SDL2_mixer"
mixer=$(unpack libsdl2-mixer)
cmake_build "$mixer" -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_CMD=OFF

step "freetype"
freetype=$(unpack freetype)
cmake_build "$freetype" -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
  -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON

step "SDL2_ttf"
ttf=$(unpack libsdl2-ttf)
cmake_build "$ttf" -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF

if ! wait "$others"; then
  others=""
  exit 1
fi
others=""
touch "$prefix/.complete"
step "done in $prefix"
