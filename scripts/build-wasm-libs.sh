#!/usr/bin/env bash
# Builds the libraries of the browser build (pugixml, zlib, libzip, googletest, stb) for WebAssembly
# from Debian's source packages into a cache folder, and links the header-only libraries
# (glm, nlohmann json, stb, tinygltf) next to them. Does nothing when the folder already holds a build
# made by this version of the script. The folder is PROUD_WASM_LIBS, by default
# ~/.cache/proud-wasm; prints it on the last line.
#
# The source packages come through apt from the machine's own Debian mirrors, with a private
# list of deb-src entries and private apt state: the system's sources and lists stay untouched.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
prefix=${PROUD_WASM_LIBS:-$HOME/.cache/proud-wasm}
stamp="$prefix/.built-by"
key=$(sha256sum "$here/build-wasm-libs.sh" | cut -d' ' -f1)
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then
  echo "$prefix"
  exit 0
fi
export NODE_PATH=/usr/share/nodejs
jobs=${PROUD_JOBS:-$(nproc)}
work=$(mktemp -d)
echo "build-wasm-libs: building into $prefix (about two minutes)" >&2
# The builds' output goes to a log, shown when a step fails.
exec 3>&2 2>"$work/log"
trap 'code=$?; [ $code -ne 0 ] && tail -n 40 "$work/log" >&3; rm -rf "$work"; exit $code' EXIT

# apt with deb-src twins of the machine's deb entries and its own state folders. The security
# suites are left out: their mirror here does not hold every source package.
apt_dir="$work/apt"
mkdir -p "$apt_dir/parts" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] && awk -v RS= -v ORS='\n\n' '!/security/ { sub(/Types:[^\n]*/, "Types: deb-src"); print }' "$f" \
    > "$apt_dir/parts/$(basename "$f")"
done
if [ -f /etc/apt/sources.list ]; then
  sed -n '/security/d; s/^deb /deb-src /p' /etc/apt/sources.list > "$apt_dir/sources.list"
else
  : > "$apt_dir/sources.list"
fi
apt_opts=(-o "Dir::Etc::SourceList=$apt_dir/sources.list" -o "Dir::Etc::SourceParts=$apt_dir/parts"
  -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache" -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=root")
apt-get "${apt_opts[@]}" update -qq >&2
src="$work/src"
mkdir -p "$src"
(cd "$src" && apt-get "${apt_opts[@]}" source -qq pugixml zlib libzip googletest >&2)

rm -rf "$prefix"
mkdir -p "$prefix/include" "$prefix/lib"
flags="-O2 -fexceptions"

# pugixml: one source file.
pugi=$(find "$src" -maxdepth 1 -type d -name 'pugixml-*' | head -1)
em++ $flags -c "$pugi/src/pugixml.cpp" -o "$work/pugixml.o"
emar rcs "$prefix/lib/libpugixml.a" "$work/pugixml.o"
cp "$pugi/src/pugixml.hpp" "$pugi/src/pugiconfig.hpp" "$prefix/include/"

# zlib: the library sources of the top folder.
zlib=$(find "$src" -maxdepth 1 -type d -name 'zlib-*' | head -1)
objects=()
for c in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees uncompr zutil; do
  emcc $flags -DHAVE_UNISTD_H -c "$zlib/$c.c" -o "$work/z-$c.o"
  objects+=("$work/z-$c.o")
done
emar rcs "$prefix/lib/libz.a" "${objects[@]}"
cp "$zlib/zlib.h" "$zlib/zconf.h" "$prefix/include/"

# libzip: its own CMake build without the optional codecs, crypto backends and tools. The
# size check of off_t fails under emscripten, so the sizes are given.
libzip=$(find "$src" -maxdepth 1 -type d -name 'libzip-*' | head -1)
emcmake cmake -S "$libzip" -B "$work/libzip-build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DCMAKE_C_FLAGS="$flags" -DBUILD_SHARED_LIBS=OFF -DENABLE_BZIP2=OFF -DENABLE_LZMA=OFF -DENABLE_ZSTD=OFF \
  -DENABLE_COMMONCRYPTO=OFF -DENABLE_GNUTLS=OFF -DENABLE_MBEDTLS=OFF -DENABLE_OPENSSL=OFF -DENABLE_WINDOWS_CRYPTO=OFF \
  -DBUILD_TOOLS=OFF -DBUILD_REGRESS=OFF -DBUILD_EXAMPLES=OFF -DBUILD_DOC=OFF \
  -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
  -DSIZEOF_OFF_T=8 -DSIZEOF_SIZE_T=4 >&2
cmake --build "$work/libzip-build" -j "$jobs" >&2
cmake --install "$work/libzip-build" >&2

# GoogleTest and GoogleMock without threads.
gtest=$(find "$src" -maxdepth 1 -type d -name 'googletest-*' | head -1)
emcmake cmake -S "$gtest" -B "$work/gtest-build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DCMAKE_CXX_FLAGS="$flags" -Dgtest_disable_pthreads=ON -DBUILD_GMOCK=ON -DINSTALL_GTEST=ON >&2
cmake --build "$work/gtest-build" -j "$jobs" >&2
cmake --install "$work/gtest-build" >&2

# Header-only libraries: the Debian packages' headers, without the rest of /usr/include.
for dir in glm nlohmann stb; do
  ln -s "/usr/include/$dir" "$prefix/include/$dir"
done
ln -s /usr/include/tiny_gltf.h "$prefix/include/tiny_gltf.h"
# Debian's libstb holds its implementations only as a native library: one file makes them.
printf '#define STB_IMAGE_IMPLEMENTATION\n#define STB_IMAGE_WRITE_IMPLEMENTATION\n#define STB_IMAGE_RESIZE_IMPLEMENTATION\n#define STB_TRUETYPE_IMPLEMENTATION\n#include <stb/stb_image.h>\n#include <stb/stb_image_write.h>\n#include <stb/stb_image_resize.h>\n#include <stb/stb_truetype.h>\n' > "$work/stb.c"
emcc $flags -I"$prefix/include" -c "$work/stb.c" -o "$work/stb.o"
emar rcs "$prefix/lib/libstb.a" "$work/stb.o"

echo "$key" > "$stamp"
echo "$prefix"
