#!/usr/bin/env bash
# Prepares the WebAssembly build: the compiler and the test browser from
# Debian's archive, then SDL2 and the libraries under it built for wasm32 from
# Debian's own source packages. The libraries go into a cache folder keyed by
# the compiler's and the sources' versions, shared by every clone on the
# machine, so a second clone (or CI) only links against them.
#
# Prints the install folder (the prefix to hand to CMake) on its last line.
# HS_WEB_CACHE overrides the cache root; JOBS the build parallelism.
set -euo pipefail

say() { echo "web-setup: $*" >&2; }
die() {
  say "$*"
  exit 1
}

# --- 1. Packages ------------------------------------------------------------
PACKAGES=(emscripten chromium dpkg-dev xz-utils python3 python3-fonttools python3-pil)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep "install ok installed" >/dev/null ||
    missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  say "installing missing packages: ${missing[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || die "need root or sudo to install: ${missing[*]}"
    SUDO="sudo"
  fi
  export DEBIAN_FRONTEND=noninteractive
  APT_WAIT=(-o DPkg::Lock::Timeout=300)
  $SUDO apt-get "${APT_WAIT[@]}" update -qq || die "'apt-get update' failed"
  # Recommends would pull a desktop's worth of services in with the browser.
  $SUDO apt-get "${APT_WAIT[@]}" install -y -qq --no-install-recommends "${missing[@]}" ||
    die "'apt-get install' failed for: ${missing[*]}"
fi

# emcc runs its JavaScript tools with the machine's node; Debian's emscripten
# finds its node modules (acorn) only on Debian's module path.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
# (Readers here take the whole output: with pipefail, a reader that stops
# early fails the writer, and so the pipeline.)
EMCC_VERSION=$(emcc --version | sed -n '1s/.* \([0-9][0-9.]*\) .*/\1/p')
JOBS=${JOBS:-$(nproc)}

# --- 2. Sources through a private apt configuration ---------------------------
# The system's own apt sources are read, never changed: their archive URIs are
# copied into a deb-src entry that only this folder's apt calls see.
. /etc/os-release
SUITE=${VERSION_CODENAME:?no codename in /etc/os-release}
CACHE_ROOT=${HS_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/headscratch-web}
APTDIR=$CACHE_ROOT/apt
mkdir -p "$APTDIR/parts" "$APTDIR/lists/partial" "$APTDIR/cache/archives/partial"
APT_OPTS=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$APTDIR/parts"
  -o "Dir::State::Lists=$APTDIR/lists" -o "Dir::Cache=$APTDIR/cache"
  -o Acquire::Languages=none -o APT::Sandbox::User=root)

# Only the release's own suite: a point-release or security suite may list a
# binary whose source is not (yet) published beside it.
apt-get indextargets --format '$(REPO_URI) $(RELEASE) $(COMPONENT)' |
  awk -v s="$SUITE" '$2 == s' | sort -u |
  while read -r uri rel comp; do echo "deb-src $uri $rel $comp"; done >"$APTDIR/parts/sources.list.new"
[ -s "$APTDIR/parts/sources.list.new" ] || die "no apt source for '$SUITE' found to copy"
mv "$APTDIR/parts/sources.list.new" "$APTDIR/parts/sources.list"

# Source package names, in build order.
SOURCES=(zlib libpng1.6 freetype harfbuzz libogg libvorbis libsdl2 libsdl2-ttf libsdl2-image libsdl2-mixer)
# Built into the same prefix when their source can be fetched, after the
# others and outside their key: the page has a stand-in for each (the line
# breaker's condensed rules, engine/render/LineBreakRules.cpp), so a mirror
# that lacks the source costs the page nothing but the library.
OPTIONAL=(libunibreak)

versions() {
  local p
  for p in "${SOURCES[@]}"; do
    apt-cache "${APT_OPTS[@]}" showsrc "$p" 2>/dev/null | awk -v p="$p" '
      /^Package:/ { pk = $2 } /^Version:/ && pk == p && !done { print p "=" $2; done = 1 }'
  done
}

# libunibreak: its C files and headers, as its own Makefile lists them (the
# library is a few files and a table; no configure step is needed).
build_libunibreak() {
  local s=$1 srcs f objs=()
  srcs=$(sed -n '/^libunibreak_la_SOURCES/,/[^\\]$/p' "$s/src/Makefile.am" | tr -d '\\' |
    sed 's/^[^=]*=//' | tr ' \t' '\n\n' | grep '\.c$') || return 1
  [ -n "$srcs" ] || return 1
  mkdir -p "$WORK/build/libunibreak" "$PREFIX/lib" "$PREFIX/include"
  for f in $srcs; do
    emcc -O2 -I"$s/src" -c "$s/src/$f" -o "$WORK/build/libunibreak/${f%.c}.o" || return 1
    objs+=("$WORK/build/libunibreak/${f%.c}.o")
  done
  rm -f "$PREFIX/lib/libunibreak.a"
  emar rcs "$PREFIX/lib/libunibreak.a" "${objs[@]}" || return 1
  cp "$s"/src/*.h "$PREFIX/include/"
}

# Each optional library once per version: built, or noted as unavailable so
# that later runs do not ask the network again.
optional_libs() {
  local p v t s
  for p in "${OPTIONAL[@]}"; do
    [ -f "$PREFIX/.done-$p" ] && continue
    v=$(apt-cache "${APT_OPTS[@]}" showsrc "$p" 2>/dev/null | awk -v p="$p" '
      /^Package:/ { pk = $2 } /^Version:/ && pk == p && !done { print $2; done = 1 }')
    [ -n "$v" ] || continue
    [ -f "$PREFIX/.unavailable-$p-$v" ] && continue
    t=$(date +%s)
    rm -rf "$WORK/opt/$p"
    mkdir -p "$WORK/opt/$p" "$WORK/build"
    if (cd "$WORK/opt/$p" && apt-get "${APT_OPTS[@]}" source -qq --download-only "$p=$v" >/dev/null 2>&1 &&
      dpkg-source --no-check -x ./*.dsc >/dev/null 2>&1); then
      s=$(find "$WORK/opt/$p" -maxdepth 1 -type d -name "$p-[0-9]*" -print -quit)
      if [ -n "$s" ] && "build_$p" "$s" >"$WORK/build/$p.log" 2>&1; then
        say "  $p (optional) built"
        echo "$p $(($(date +%s) - t)) s" >>"$PREFIX/build-times"
        touch "$PREFIX/.done-$p"
      else
        say "  $p (optional) did not build (see $WORK/build/$p.log): the page uses its stand-in"
        touch "$PREFIX/.unavailable-$p-$v"
      fi
    else
      say "  $p (optional): its source could not be fetched; the page uses its stand-in"
      touch "$PREFIX/.unavailable-$p-$v"
    fi
    rm -rf "$WORK/opt/$p"
  done
}

# Prints the prefix and stops, the optional libraries tried first (one
# builder at a time per key).
finish() {
  WORK=$(dirname "$PREFIX")
  exec 9>"$WORK/lock"
  flock 9
  optional_libs
  echo "$PREFIX"
  exit 0
}

# The recipe below is part of the key: change RECIPE when a build flag changes.
RECIPE=3
key_of() { { echo "recipe $RECIPE emcc $EMCC_VERSION"; cat; } | sha256sum | cut -c1-16; }

VERSIONS=""
if [ -n "$(ls -A "$APTDIR/lists" 2>/dev/null | grep -v partial)" ]; then
  VERSIONS=$(versions)
fi
# With a complete cached build for the versions apt last listed, nothing needs
# the network: that is the common case on CI.
if [ -n "$VERSIONS" ]; then
  PREFIX=$CACHE_ROOT/$(echo "$VERSIONS" | key_of)/prefix
  [ -f "$PREFIX/.complete" ] && finish
fi

say "listing Debian's sources for $SUITE"
apt-get "${APT_OPTS[@]}" update -qq || die "apt-get update of the private source list failed"
VERSIONS=$(versions)
[ "$(echo "$VERSIONS" | wc -l)" -eq ${#SOURCES[@]} ] || die "some source packages were not found: $VERSIONS"
KEY=$(echo "$VERSIONS" | key_of)
WORK=$CACHE_ROOT/$KEY
PREFIX=$WORK/prefix
[ -f "$PREFIX/.complete" ] && finish

# One builder at a time per key (two clones running make web at once).
mkdir -p "$WORK"
exec 9>"$WORK/lock"
flock 9
[ -f "$PREFIX/.complete" ] && finish

say "building the web libraries into $PREFIX (once per machine and version set)"
# A build stopped half way resumes at the first library not yet installed.
mkdir -p "$WORK/src" "$WORK/build" "$PREFIX"
[ -f "$WORK/src/.unpacked" ] || (
  cd "$WORK/src"
  rm -rf ./*
  pins=()
  for v in $VERSIONS; do pins+=("${v%%=*}=${v#*=}"); done
  apt-get "${APT_OPTS[@]}" source -qq --download-only "${pins[@]}" >/dev/null
  for dsc in *.dsc; do
    # The archive's signatures were checked by apt; Debian's patches apply here.
    dpkg-source --no-check -x "$dsc" >/dev/null
  done
  touch .unpacked
)
srcdir() { find "$WORK/src" -maxdepth 1 -type d -name "$1-[0-9]*" -print -quit; }

T0=$(date +%s)
cm() { # name, then extra CMake flags
  local name=$1
  shift
  [ -f "$PREFIX/.done-$name" ] && return 0
  local s
  s=$(srcdir "$name")
  [ -n "$s" ] || die "no source folder for $name"
  say "  $name"
  local t=$(date +%s)
  rm -rf "$WORK/build/$name"
  emcmake cmake -S "$s" -B "$WORK/build/$name" -G "Unix Makefiles" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" \
    -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DBUILD_SHARED_LIBS=OFF -DCMAKE_POSITION_INDEPENDENT_CODE=OFF \
    -DCMAKE_C_FLAGS="-O2" -DCMAKE_CXX_FLAGS="-O2" \
    "$@" >"$WORK/build/$name.log" 2>&1 || die "configure of $name failed: see $WORK/build/$name.log"
  cmake --build "$WORK/build/$name" -j "$JOBS" >>"$WORK/build/$name.log" 2>&1 ||
    die "build of $name failed: see $WORK/build/$name.log"
  cmake --install "$WORK/build/$name" >>"$WORK/build/$name.log" 2>&1 ||
    die "install of $name failed: see $WORK/build/$name.log"
  echo "$name $(($(date +%s) - t)) s" >>"$PREFIX/build-times"
  touch "$PREFIX/.done-$name"
}

# zlib's CMake file names a Windows resource that Debian's tarball leaves
# out; the library is a handful of C files.
[ -f "$PREFIX/.done-zlib" ] || (
  s=$(srcdir zlib)
  say "  zlib"
  t=$(date +%s)
  mkdir -p "$WORK/build/zlib" "$PREFIX/lib" "$PREFIX/include"
  cd "$WORK/build/zlib"
  objs=()
  for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
    inftrees trees uncompr zutil; do
    emcc -O2 -DHAVE_UNISTD_H -c "$s/$f.c" -o "$f.o" &
    objs+=("$f.o")
  done
  wait
  emar rcs "$PREFIX/lib/libz.a" "${objs[@]}"
  cp "$s/zlib.h" "$s/zconf.h" "$PREFIX/include/"
  echo "zlib $(($(date +%s) - t)) s" >>"$PREFIX/build-times"
  touch "$PREFIX/.done-zlib"
) || die "build of zlib failed"
cm libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DZLIB_ROOT="$PREFIX" \
  -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include" -DM_LIBRARY=
# PNG for colour glyphs; no HarfBuzz inside FreeType (SDL2_ttf uses both side by side).
cm freetype -DFT_REQUIRE_PNG=ON -DFT_REQUIRE_ZLIB=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON \
  -DFT_DISABLE_BROTLI=ON -DZLIB_LIBRARY="$PREFIX/lib/libz.a" -DZLIB_INCLUDE_DIR="$PREFIX/include" \
  -DPNG_LIBRARY="$PREFIX/lib/libpng16.a" -DPNG_PNG_INCLUDE_DIR="$PREFIX/include"
cm harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF \
  -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2"
# libogg's type probe cannot run wasm: tell it the wasm32 sizes.
cm libogg -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF \
  -DHAVE_INT16_SIZE=TRUE -DINT16_SIZE=2 -DHAVE_UINT16_SIZE=TRUE -DUINT16_SIZE=2 \
  -DHAVE_U_INT16_SIZE=TRUE -DU_INT16_SIZE=2 -DHAVE_INT32_SIZE=TRUE -DINT32_SIZE=4 \
  -DHAVE_UINT32_SIZE=TRUE -DUINT32_SIZE=4 -DHAVE_U_INT32_SIZE=TRUE -DU_INT32_SIZE=4 \
  -DHAVE_INT64_SIZE=TRUE -DINT64_SIZE=8 -DHAVE_UINT64_SIZE=TRUE -DUINT64_SIZE=8 \
  -DHAVE_U_INT64_SIZE=TRUE -DU_INT64_SIZE=8 -DHAVE_SHORT_SIZE=TRUE -DSHORT_SIZE=2 \
  -DHAVE_INT_SIZE=TRUE -DINT_SIZE=4 -DHAVE_LONG_SIZE=TRUE -DLONG_SIZE=4 \
  -DHAVE_LONG_LONG_SIZE=TRUE -DLONG_LONG_SIZE=8
cm libvorbis -DOGG_ROOT="$PREFIX" -DOGG_LIBRARY="$PREFIX/lib/libogg.a" -DOGG_INCLUDE_DIR="$PREFIX/include"
# SDL's own emscripten backend (video on a canvas, Web Audio, touch).
cm libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
cm libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON \
  -DSDL2_DIR="$PREFIX/lib/cmake/SDL2" -DFREETYPE_LIBRARY="$PREFIX/lib/libfreetype.a" \
  -DFREETYPE_INCLUDE_DIRS="$PREFIX/include/freetype2" -Dharfbuzz_ROOT="$PREFIX"
cm libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_PNG_SHARED=OFF -DSDL2IMAGE_JPG=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2_DIR="$PREFIX/lib/cmake/SDL2" -DPNG_LIBRARY="$PREFIX/lib/libpng16.a" \
  -DPNG_PNG_INCLUDE_DIR="$PREFIX/include" -DZLIB_LIBRARY="$PREFIX/lib/libz.a" \
  -DZLIB_INCLUDE_DIR="$PREFIX/include"
# The game decodes its own clips and only opens the device through the mixer.
cm libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_VORBIS=VORBISFILE -DSDL2MIXER_VORBIS_VORBISFILE_SHARED=OFF -DSDL2MIXER_FLAC=OFF \
  -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF \
  -DSDL2MIXER_CMD=OFF -DSDL2_DIR="$PREFIX/lib/cmake/SDL2" -DOgg_ROOT="$PREFIX" -DVorbis_ROOT="$PREFIX"

echo "total $(($(date +%s) - T0)) s" >>"$PREFIX/build-times"
say "built in $(($(date +%s) - T0)) s: $(tr "\n" " " <"$PREFIX/build-times")"
echo "$VERSIONS" >"$PREFIX/versions"
touch "$PREFIX/.complete"
rm -rf "$WORK/src" "$WORK/build"
optional_libs
echo "$PREFIX"
